#include "app/GameSettings.h"

#include <climits>
#include <cmath>

#include "app/DialogKeys.h"
#include "app/GameSettingsKeys.h"
#include "app/ResolutionModes.h"
#include "textfiles/ConfigFileReader.h"

namespace {

bool ReadInt(const char* key, int& value) { return ReadConfigInt(g_ConfigReader, key, value); }

void ReadOptionalInt(const char* key, std::optional<int>& value) {
  int number = 0;
  if (ReadInt(key, number)) value = number;
}

// Entry k of the shadows and of the effects list stands for these key values.
const int kShadowValues[] = {-1, 0, 5, 10};
const int kEffectValues[] = {-1, 0, 50, 100};

}  // namespace

bool ReadConfigInt(ConfigFileReader& reader, const char* key, int& value) {
  double number = 0;
  if (reader.GetNumber(key, number) != kOk) return false;
  if (std::isnan(number))
    value = 0;
  else if (number >= 2147483647.0)
    value = INT_MAX;
  else if (number <= -2147483648.0)
    value = INT_MIN;
  else
    value = (int)number;
  return true;
}

void ReadGameSettings(GameSettings& settings) {
  for (int id = 0; id < kGameSettingsKeyCount; ++id) {
    const GameSettingsKey& key = kGameSettingsKeys[id];
    if (key.text) {
      String text;
      ConfigFileReader::GetLanguageDir(text);
      settings.*key.text = text;
    } else if (key.number) {
      ReadInt(key.name, settings.*key.number);
    } else if (id != kKeySoftwareSoundDevice || settings.noSound == 0) {
      ReadOptionalInt(key.name, settings.*key.optionalNumber);
    }
  }
}

SettingsWriteFailure WriteGameSettings(const GameSettings& settings) {
  return WriteDialogKeys(g_ConfigReader, DialogKeysOf(settings));
}

int ShadowEntryOf(int shadowDetails) {
  if (shadowDetails < 0) return kShadowsAuto;
  if (shadowDetails == 0) return kShadowsNone;
  if (shadowDetails <= 5) return kShadowsLess;
  if (shadowDetails <= 10) return kShadowsAll;
  return shadowDetails;
}

std::optional<int> ShadowDetailsOf(int entry) {
  if (entry < kShadowsAuto || entry > kShadowsAll) return std::nullopt;
  return kShadowValues[entry];
}

int EffectEntryOf(int effectDetails) {
  if (effectDetails < 0) return kEffectsAuto;
  if (effectDetails == 0) return kEffectsLow;
  if (effectDetails < 100) return kEffectsMedium;
  return kEffectsHigh;
}

std::optional<int> EffectDetailsOf(int entry) {
  if (entry < kEffectsAuto || entry > kEffectsHigh) return std::nullopt;
  return kEffectValues[entry];
}

int SoundEntryOf(const GameSettings& settings) {
  if (settings.noSound.value_or(0) != 0) return kSoundNone;
  if (settings.softwareSoundDevice == 0) return kSoundHardware;
  return kSoundSoftware;
}

void SetSoundEntry(GameSettings& settings, int entry) {
  settings.noSound.reset();
  settings.softwareSoundDevice.reset();
  switch (entry) {
    case kSoundNone:
      settings.noSound = 1;
      break;
    case kSoundSoftware:
      settings.noSound = 0;
      settings.softwareSoundDevice = 1;
      break;
    case kSoundHardware:
      settings.noSound = 0;
      settings.softwareSoundDevice = 0;
      break;
  }
}

D3DDISPLAYMODE DisplayModeOf(const GameSettings& settings, const D3DDISPLAYMODE* screen) {
  D3DDISPLAYMODE mode = {};
  int width = settings.resX;
  if (width != -1 && width < 1024) width = 1024;
  mode.Width = (UINT)width;
  // Heights from 720 (1280 x 720 among them) are kept in both colour depths, and so is the screen's
  // own resolution whatever its height, so that every entry the list can offer reads back as itself;
  // a lower height becomes 768.
  const bool sixteenBit = settings.bpp != 32;
  int height = settings.resY;
  const bool screensOwn = screen && width == (int)screen->Width && height == (int)screen->Height;
  if (height != -1 && height < kLowestKeptHeight && !screensOwn) height = 768;
  mode.Height = (UINT)height;
  mode.RefreshRate = (UINT)(settings.refresh < 0 ? 0 : settings.refresh);
  mode.Format = sixteenBit ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
  return mode;
}

void SetDisplayMode(GameSettings& settings, const D3DDISPLAYMODE& mode) {
  settings.resX = (int)mode.Width;
  settings.resY = (int)mode.Height;
  settings.bpp = mode.Format == D3DFMT_X8R8G8B8 ? 32 : 16;
  settings.refresh = (int)mode.RefreshRate;
}

int JoyAxisOf(int value, int axisCount) { return (value < -1 || value >= axisCount) ? -1 : value; }
