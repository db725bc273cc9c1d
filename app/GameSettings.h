// GameSettings.h - the keys of cfg\game.cfg that the options dialog edits, as a plain record.
//
// Classes: GameSettings, SettingsWriteFailure.
// A record holds each key's value as the game reads it; a new record holds every key's default,
// the value an absent key stands for. ReadGameSettings fills it from g_ConfigReader in the read
// order and WriteGameSettings sets it there in the write order, which differ in "refresh" and
// "bpp" (the key table of GameSettingsKeys.h holds both). The dialog only moves
// values between its controls and the record, through the entry numbers and conversions below.
#pragma once

#include <optional>

#include "base/String.h"
#include "platform/D3D9.h"
#include "textfiles/ConfigFileReader.h"

// The entries of the dialog's fixed combo boxes, in the order they are inserted.
enum ShadowEntry { kShadowsAuto, kShadowsNone, kShadowsLess, kShadowsAll };
enum EffectEntry { kEffectsAuto, kEffectsLow, kEffectsMedium, kEffectsHigh };
enum VertexProcessingEntry { kVertexSoftware, kVertexMixed, kVertexHardware };
enum FixedFunctionEntry {
  kFixedFunctionNoEmulation,
  kFixedFunctionEmulateIfNeeded,
  kFixedFunctionAlwaysEmulate
};
enum SoundEntry { kSoundNone, kSoundSoftware, kSoundHardware };

// One member per key of the key table (GameSettingsKeys.h), named after it. Numbers are read
// truncated toward zero and held to the int range. A key without a value (std::nullopt) is left
// as the file has it by a write; a read always gives it a value.
struct GameSettings {
  std::optional<String> langDir = String();  // the selected language's directory
  int adapter = 0;
  int resX = -1;  // -1: the "*Default" mode
  int resY = -1;
  int refresh = 0;
  int bpp = 16;  // 32, anything else means 16-bit colour
  int windowed = 0;
  int vsync = 0;
  std::optional<int> shadowDetails = 10;  // -1 auto, 0 none, 5 less, 10 all
  std::optional<int> effectDetails = -1;  // -1 auto, 0 low, 50 medium, 100 high
  int noPRShader = 0;
  int hvproc = 1;                  // a VertexProcessingEntry
  int useFixedFunctionShader = 1;  // a FixedFunctionEntry
  int subtitles = 1;
  std::optional<int> noSound = 0;
  std::optional<int> softwareSoundDevice = 1;
  int joyMouseMappingX = -1;  // an axis number, -1 none
  int joyMouseMappingY = -1;
  int joyMouseMappingXInv = 0;
  int joyMouseMappingYInv = 0;
  int disableVideos = 0;
};

// The key whose setter failed first and its answer; result kOk: every key was set.
struct SettingsWriteFailure {
  const char* key = "";
  ConfigSetResult result = kOk;
};

// A number key of reader as the record holds it: stored as decimal text and read as floating
// point, truncated toward zero and held to the int range. False (value unchanged) when absent.
bool ReadConfigInt(ConfigFileReader& reader, const char* key, int& value);

// Reads every key of the record from g_ConfigReader (already loaded), in the read order, into
// settings, which keeps its defaults for absent keys. "SoftwareSoundDevice" is read only when
// "NoSound" is 0.
void ReadGameSettings(GameSettings& settings);
// Sets every key that has a value in g_ConfigReader's text, in the write order, appending the
// missing ones. Stops at the first setter that fails: the save will not happen then.
SettingsWriteFailure WriteGameSettings(const GameSettings& settings);

// Value to entry and back. An entry number outside the list selects nothing; a list with
// nothing selected (-1) leaves its keys as they are.
int ShadowEntryOf(int shadowDetails);  // above 10: the value itself, which selects no entry
std::optional<int> ShadowDetailsOf(int entry);
int EffectEntryOf(int effectDetails);
std::optional<int> EffectDetailsOf(int entry);
int SoundEntryOf(const GameSettings& settings);
void SetSoundEntry(GameSettings& settings, int entry);

// The display mode "resX", "resY", "refresh" and "bpp" name, and the keys a mode is saved as.
// A width other than -1 below 1024 is raised to it; a height other than -1 below
// kLowestKeptHeight becomes 768 unless it is the height of `screen`'s own resolution (the
// adapter's desktop mode, when known); a negative refresh rate is 0.
D3DDISPLAYMODE DisplayModeOf(const GameSettings& settings, const D3DDISPLAYMODE* screen = nullptr);
void SetDisplayMode(GameSettings& settings, const D3DDISPLAYMODE& mode);

// An axis number the dialog keeps: -1 for values below -1 or at or above axisCount.
int JoyAxisOf(int value, int axisCount);
