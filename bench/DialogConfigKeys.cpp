#include "DialogConfigKeys.h"

#include "textfiles/ConfigFileReader.h"

namespace {
// Number keys in the dialog's reading order (the sound keys both, as read when
// "NoSound" is 0), with the two values a write alternates between. The dialog
// writes "bpp" before "refresh"; the order costs nothing here.
struct NumberKey {
  const char* name;
  int values[2];
};

const NumberKey kNumberKeys[] = {
    {"adapter", {0, 1}},
    {"resX", {1280, 1600}},
    {"resY", {1024, 1200}},
    {"refresh", {0, 6}},
    {"bpp", {32, 16}},
    {"windowed", {0, 1}},
    {"vsync", {1, 0}},
    {"ShadowDetails", {5, 0}},
    {"EffectDetails", {50, 10}},
    {"NoPRShader", {0, 1}},
    {"hvproc", {1, 2}},
    {"UseFixedFunctionShader", {1, 0}},
    {"Subtitles", {1, 0}},
    {"NoSound", {0, 1}},
    {"SoftwareSoundDevice", {0, 1}},
    {"JoyMouseMappingX", {0, 1}},
    {"JoyMouseMappingY", {1, 0}},
    {"JoyMouseMappingXInv", {0, 1}},
    {"JoyMouseMappingYInv", {1, 0}},
    {"DisableVideos", {0, 1}},
};

const char* const kLanguageDirs[2] = {"German", "French"};
}  // namespace

int ReadDialogKeys(ConfigFileReader& reader) {
  int found = 0;
  char langDir[8192];
  if (reader.GetString("langdir", langDir, 8129) == kOk) ++found;
  for (const NumberKey& key : kNumberKeys) {
    double value = 0;
    if (reader.GetNumber(key.name, value) == kOk) ++found;
  }
  return found;
}

void WriteDialogKeys(ConfigFileReader& reader, int variant) {
  reader.SetString("langdir", kLanguageDirs[variant & 1]);
  for (const NumberKey& key : kNumberKeys) reader.SetInt(key.name, key.values[variant & 1]);
}

int DialogKeyCount() { return 1 + static_cast<int>(sizeof kNumberKeys / sizeof kNumberKeys[0]); }
