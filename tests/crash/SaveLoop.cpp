// save_loop - saves cfg\game.cfg again and again, switching between two versions of different
// sizes, so that a test can kill it at any moment and look at what is left on the disk.
//
//   save_loop <folder> prepare   cfg\game.cfg as version A, and both versions in the folder expected
//   save_loop <folder> loop      saves B, A, B, ... until killed
//   save_loop <folder> once      one save of the version the file is not in now
//   save_loop <folder> load      one load, which undoes a save into the file cut short
// Exit code 0, or 3 when a load or a save fails (the reader's text on stderr).
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/System.h"
#include "textfiles/ConfigFileReader.h"

namespace {
const char kConfig[] = "cfg\\game.cfg";
const int kPadKeys = 8;

// Version 'A' pads each key with 16000 bytes, version 'B' with 7000: a file cut short, or one
// mixed from both, matches neither.
bool SetVersion(ConfigFileReader& reader, char version) {
  const std::string pad(version == 'A' ? 16000 : 7000, version == 'A' ? 'a' : 'b');
  if (reader.SetString("state", version == 'A' ? "A" : "B") != kOk) return false;
  for (int i = 0; i < kPadKeys; ++i) {
    std::string key = "pad" + std::to_string(i);
    if (reader.SetString(key.c_str(), pad.c_str()) != kOk) return false;
  }
  return true;
}

int Fail(const ConfigFileReader& reader) {
  fprintf(stderr, "save_loop: %s\n", reader.m_ErrorText);
  return 3;
}

char VersionOf(ConfigFileReader& reader) {
  char state[4] = "";
  reader.GetString("state", state, sizeof state);
  return state[0];
}

int Prepare() {
  ConfigFileReader reader;
  if (reader.Load(kConfig) != kOk) return Fail(reader);
  for (char version : {'B', 'A'}) {
    std::string expected = std::string("expected\\") + version + ".cfg";
    if (!SetVersion(reader, version) || reader.Save(expected.c_str()) != kOk) return Fail(reader);
  }
  return reader.Save(kConfig) == kOk ? 0 : Fail(reader);
}

int SaveLoop(bool forever) {
  ConfigFileReader reader;
  if (reader.Load(kConfig) != kOk) return Fail(reader);
  char version = VersionOf(reader);
  do {
    version = version == 'A' ? 'B' : 'A';
    if (!SetVersion(reader, version) || reader.Save(kConfig) != kOk) return Fail(reader);
  } while (forever);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || !SystemSetCurrentDirectory(argv[1])) {
    fprintf(stderr, "usage: save_loop <folder> prepare|loop|once|load\n");
    return 2;
  }
  try {
    if (strcmp(argv[2], "prepare") == 0) return Prepare();
    if (strcmp(argv[2], "loop") == 0) return SaveLoop(true);
    if (strcmp(argv[2], "once") == 0) return SaveLoop(false);
    if (strcmp(argv[2], "load") == 0) {
      ConfigFileReader reader;
      return reader.Load(kConfig) == kOk ? 0 : Fail(reader);
    }
  } catch (const ErrorMsg& error) {
    fprintf(stderr, "save_loop: %s\n", error.message);
    return 3;
  }
  fprintf(stderr, "save_loop: unknown mode %s\n", argv[2]);
  return 2;
}
