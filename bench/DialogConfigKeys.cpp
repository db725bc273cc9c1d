#include "DialogConfigKeys.h"

#include "app/GameSettingsKeys.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// The number keys of the dialog's key table in the read order (the sound keys both, as read when
// "NoSound" is 0), with the two values a write alternates between. The dialog writes "bpp" before
// "refresh"; the order costs nothing here.
struct NumberKey {
  GameSettingsKeyId id;
  int values[2];
};

const NumberKey kNumberKeys[] = {
    {kKeyAdapter, {0, 1}},
    {kKeyResX, {1280, 1600}},
    {kKeyResY, {1024, 1200}},
    {kKeyRefresh, {0, 6}},
    {kKeyBpp, {32, 16}},
    {kKeyWindowed, {0, 1}},
    {kKeyVsync, {1, 0}},
    {kKeyShadowDetails, {5, 0}},
    {kKeyEffectDetails, {50, 10}},
    {kKeyNoPRShader, {0, 1}},
    {kKeyHvproc, {1, 2}},
    {kKeyUseFixedFunctionShader, {1, 0}},
    {kKeySubtitles, {1, 0}},
    {kKeyNoSound, {0, 1}},
    {kKeySoftwareSoundDevice, {0, 1}},
    {kKeyJoyMouseMappingX, {0, 1}},
    {kKeyJoyMouseMappingY, {1, 0}},
    {kKeyJoyMouseMappingXInv, {0, 1}},
    {kKeyJoyMouseMappingYInv, {1, 0}},
    {kKeyDisableVideos, {0, 1}},
};

const char* NameOf(GameSettingsKeyId id) { return kGameSettingsKeys[id].name; }

const char* const kLanguageDirs[2] = {"German", "French"};
}  // namespace

int ReadDialogKeys(ConfigFileReader& reader) {
  int found = 0;
  char langDir[8192];
  if (reader.GetString(NameOf(kKeyLangDir), langDir, 8129) == kOk) ++found;
  for (const NumberKey& key : kNumberKeys) {
    double value = 0;
    if (reader.GetNumber(NameOf(key.id), value) == kOk) ++found;
  }
  return found;
}

void WriteDialogKeys(ConfigFileReader& reader, int variant) {
  reader.SetString(NameOf(kKeyLangDir), kLanguageDirs[variant & 1]);
  for (const NumberKey& key : kNumberKeys) reader.SetInt(NameOf(key.id), key.values[variant & 1]);
}

int DialogKeyCount() { return 1 + static_cast<int>(sizeof kNumberKeys / sizeof kNumberKeys[0]); }
