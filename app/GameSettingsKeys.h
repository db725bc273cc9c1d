// GameSettingsKeys.h - the keys of cfg\game.cfg that the options dialog reads and writes, in one table.
//
// Each key names the GameSettings member that holds its value. The table is in the read order;
// kGameSettingsWriteOrder gives the write order, which has "bpp" before "refresh" where the read
// order has "refresh" before "bpp". Both orders are the program's own and stay as they are: a
// write appends missing keys in its order. Header only, so that the benchmark and the fuzzer use
// the same table without linking the application.
#pragma once

#include <optional>

#include "app/GameSettings.h"
#include "base/String.h"

// One key and the member that holds its value; exactly one of the member pointers is set.
struct GameSettingsKey {
  const char* name;
  std::optional<String> GameSettings::*text = nullptr;
  int GameSettings::*number = nullptr;
  std::optional<int> GameSettings::*optionalNumber = nullptr;

  constexpr GameSettingsKey(const char* keyName, std::optional<String> GameSettings::*member)
      : name(keyName), text(member) {}
  constexpr GameSettingsKey(const char* keyName, int GameSettings::*member) : name(keyName), number(member) {}
  constexpr GameSettingsKey(const char* keyName, std::optional<int> GameSettings::*member)
      : name(keyName), optionalNumber(member) {}
};

// The keys in the read order; an entry's number is its place in kGameSettingsKeys.
enum GameSettingsKeyId {
  kKeyLangDir,
  kKeyAdapter,
  kKeyResX,
  kKeyResY,
  kKeyRefresh,
  kKeyBpp,
  kKeyWindowed,
  kKeyVsync,
  kKeyShadowDetails,
  kKeyEffectDetails,
  kKeyNoPRShader,
  kKeyHvproc,
  kKeyUseFixedFunctionShader,
  kKeySubtitles,
  kKeyNoSound,
  kKeySoftwareSoundDevice,
  kKeyJoyMouseMappingX,
  kKeyJoyMouseMappingY,
  kKeyJoyMouseMappingXInv,
  kKeyJoyMouseMappingYInv,
  kKeyDisableVideos,
  kGameSettingsKeyCount
};

inline constexpr GameSettingsKey kGameSettingsKeys[kGameSettingsKeyCount] = {
    {"langdir", &GameSettings::langDir},
    {"adapter", &GameSettings::adapter},
    {"resX", &GameSettings::resX},
    {"resY", &GameSettings::resY},
    {"refresh", &GameSettings::refresh},
    {"bpp", &GameSettings::bpp},
    {"windowed", &GameSettings::windowed},
    {"vsync", &GameSettings::vsync},
    {"ShadowDetails", &GameSettings::shadowDetails},
    {"EffectDetails", &GameSettings::effectDetails},
    {"NoPRShader", &GameSettings::noPRShader},
    {"hvproc", &GameSettings::hvproc},
    {"UseFixedFunctionShader", &GameSettings::useFixedFunctionShader},
    {"Subtitles", &GameSettings::subtitles},
    {"NoSound", &GameSettings::noSound},
    {"SoftwareSoundDevice", &GameSettings::softwareSoundDevice},
    {"JoyMouseMappingX", &GameSettings::joyMouseMappingX},
    {"JoyMouseMappingY", &GameSettings::joyMouseMappingY},
    {"JoyMouseMappingXInv", &GameSettings::joyMouseMappingXInv},
    {"JoyMouseMappingYInv", &GameSettings::joyMouseMappingYInv},
    {"DisableVideos", &GameSettings::disableVideos},
};

// The keys in the write order.
inline constexpr GameSettingsKeyId kGameSettingsWriteOrder[kGameSettingsKeyCount] = {
    kKeyLangDir,
    kKeyAdapter,
    kKeyResX,
    kKeyResY,
    kKeyBpp,
    kKeyRefresh,
    kKeyWindowed,
    kKeyVsync,
    kKeyShadowDetails,
    kKeyEffectDetails,
    kKeyNoPRShader,
    kKeyHvproc,
    kKeyUseFixedFunctionShader,
    kKeySubtitles,
    kKeyNoSound,
    kKeySoftwareSoundDevice,
    kKeyJoyMouseMappingX,
    kKeyJoyMouseMappingY,
    kKeyJoyMouseMappingXInv,
    kKeyJoyMouseMappingYInv,
    kKeyDisableVideos,
};
