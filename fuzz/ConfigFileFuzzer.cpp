// Fuzzes cfg\game.cfg as the options dialog uses it: load into
// g_ConfigReader, read every key of the dialog, set every key, save, and
// load the saved file again. A set value must read back, the saved file must
// hold exactly the edited text, and the reloaded file must give the same values.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/GameSettingsKeys.h"
#include "base/ErrorClass.h"
#include "base/String.h"
#include "files/File.h"
#include "files/FileHeader.h"
#include "fuzz/FuzzSupport.h"
#include "textfiles/ConfigFileReader.h"

namespace {

// The number keys of the dialog's key table, in its write order.
std::vector<const char*> NumberKeysInWriteOrder() {
  std::vector<const char*> names;
  for (GameSettingsKeyId id : kGameSettingsWriteOrder)
    if (!kGameSettingsKeys[id].text) names.push_back(kGameSettingsKeys[id].name);
  return names;
}
const std::vector<const char*> kNumberKeys = NumberKeysInWriteOrder();
const char* const kLangDirKey = kGameSettingsKeys[kKeyLangDir].name;

const int kValues[] = {-1, 0, 1, 5, 10, 16, 32, 50, 60, 100, 768, 1024, 1200, 1600, INT_MIN, INT_MAX};
const char* const kLanguageDirs[] = {"english", "german", "", "a b", "x;y", "{", "}"};

const char kFileName[] = "cfg\\game.cfg";

bool BeginsWithHeader(const std::vector<unsigned char>& text) {
  return CompressionInHeader(text.data(), static_cast<int>(text.size())) != 0;
}

// The contents of the file as the readers see them (decompressed when it is compressed).
std::vector<unsigned char> ContentsThroughFile(const char* name) {
  File file;
  try {
    if (!file.Open(String(name), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kQuiet))
      FuzzFailure("the saved file cannot be opened");
  } catch (const ErrorMsg&) {
    FuzzFailure("the saved file cannot be decompressed");
  }
  return std::vector<unsigned char>(file.m_Data, file.m_Data + file.m_Size);
}

void ProbeLookups(ConfigFileReader& reader) {
  char small[4], large[512];
  const int entries[] = {-1, 0, reader.m_EntryCount - 1, reader.m_EntryCount};
  for (int entry : entries) {
    reader.GetString(kLangDirKey, small, sizeof small, entry);
    reader.GetString(kLangDirKey, large, sizeof large, entry);
    reader.FindKeyLine(entry, "resX");
    reader.FindKeyLine(entry, "#");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInputFile("cfg/game.cfg", data, size);
  ConfigFileReader& reader = g_ConfigReader;
  try {
    if (reader.Load(kFileName) != kOk) return 0;
  } catch (const ErrorMsg&) {
    return 0;  // a malformed block: reported, nothing loaded
  }

  String dir;
  ConfigFileReader::GetLanguageDir(dir);
  double ignored = 0;
  for (const char* key : kNumberKeys) reader.GetNumber(key, ignored);
  ProbeLookups(reader);

  unsigned pick = size > 0 ? data[size - 1] : 0;
  const char* langDir = kLanguageDirs[pick % (sizeof kLanguageDirs / sizeof *kLanguageDirs)];
  if (reader.SetString(kLangDirKey, langDir) == kOk) {
    String back;
    if (ConfigFileReader::GetLanguageDir(back) != kOk || strcmp(back.GetText(), langDir) != 0)
      FuzzFailure("langdir does not read back as set");
  }
  std::vector<int> written(kNumberKeys.size(), 0);
  std::vector<bool> set(written.size(), false);
  for (size_t k = 0; k < written.size(); ++k) {
    const char* key = kNumberKeys[k];
    int value = kValues[(pick + k * 7) % (sizeof kValues / sizeof *kValues)];
    if (reader.SetInt(key, value) != kOk) continue;
    double back = 0;
    if (reader.GetNumber(key, back) != kOk || back != value)
      FuzzFailure("a number does not read back as set");
    written[k] = value;
    set[k] = true;
  }
  ProbeLookups(reader);

  if (reader.Save(kFileName) != kOk) {
    // A file compressed with an encryption id cannot be written back; the save refuses it.
    if (strstr(reader.m_ErrorText, "not supported") != nullptr) return 0;
    // A value grew a line past 65535 bytes: the save refuses a file that would not load.
    if (strstr(reader.m_ErrorText, "longer than 65535 bytes") != nullptr) return 0;
    // 16-bit text is never written back, nor is a text the coder could not get memory to
    // compress (the largest dictionaries are above the fuzzer's allocation limit): the file
    // keeps its bytes.
    if (strstr(reader.m_ErrorText, "UTF-16 text") != nullptr ||
        strstr(reader.m_ErrorText, strerror(ENOMEM)) != nullptr) {
      if (ReadWholeFile("cfg/game.cfg") != std::vector<unsigned char>(data, data + size))
        FuzzFailure("a refused save changed the file");
      return 0;
    }
    // A changed quoted value moved a brace in or out of a block: the save refuses a file
    // whose block rules the next load would throw on.
    if (strstr(reader.m_ErrorText, "Invalid '}'") != nullptr ||
        strstr(reader.m_ErrorText, "Invalid block start/end") != nullptr ||
        strstr(reader.m_ErrorText, "Unfinished block") != nullptr)
      return 0;
    FuzzFailure("saving to a writable folder failed");
  }
  // The save keeps a compressed file compressed, so the file is compared as File reads it.
  // A text that itself begins with the compressed-file header and was written plain (its
  // algorithm could not be written) is read back as a compressed file: a different text.
  const std::vector<unsigned char> text(reader.m_Text, reader.m_Text + reader.m_TextSize);
  if (ReadWholeFile("cfg/game.cfg") == text && BeginsWithHeader(text)) return 0;
  if (ContentsThroughFile(kFileName) != text)
    FuzzFailure("the saved file does not read back as the edited text");

  ConfigFileReader reloaded;
  try {
    if (reloaded.Load(kFileName) != kOk) FuzzFailure("the saved file does not load again");
  } catch (const ErrorMsg&) {
    FuzzFailure("the saved file breaks a block rule that the save did not see");
  }
  for (size_t k = 0; k < written.size(); ++k) {
    double back = 0;
    if (set[k] && (reloaded.GetNumber(kNumberKeys[k], back) != kOk || back != written[k]))
      FuzzFailure("a saved number does not load again");
  }
  return 0;
}
