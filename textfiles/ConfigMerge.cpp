// A save over a file that another program changed while this reader held it (a sync client,
// a mod manager, an editor, a launcher in another Wine prefix): the file is read again and the
// values set since the load are set once more in what it holds now, so the save writes over
// nothing it has not seen.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "files/FileHeader.h"
#include "platform/FileSystem.h"
#include "textfiles/ByteOrderMarks.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/SaveSteps.h"

namespace {
// The fingerprint of the bytes stored in the file at path, read in pieces without the heap and
// without the file layer's fault hooks (a check must not take a fault meant for the save): 0,
// or the error number of the open or the read. compressed tells that they start with the
// compressed-file header, whose text is what decoding them gives; the reading stops there.
int FingerprintOfStoredBytes(const char* path, TextFingerprint& fingerprint, bool& compressed) {
  errno = 0;
  FILE* stream = OpenFile(path, "rb");
  if (!stream) return FailureCode();
  char piece[4096];
  fingerprint = FingerprintOf(piece, 0);
  compressed = false;
  int error = 0;
  for (bool first = true;; first = false) {
    size_t got = fread(piece, 1, sizeof piece, stream);
    if (got < sizeof piece && ferror(stream)) {
      error = FailureCode();
      break;
    }
    if (first && CompressionInHeader(reinterpret_cast<unsigned char*>(piece), static_cast<int>(got)) != 0) {
      compressed = true;
      break;
    }
    fingerprint = FingerprintFollowedBy(fingerprint, piece, static_cast<int>(got));
    if (got < sizeof piece) break;
  }
  fclose(stream);
  return error;
}
}  // namespace

SaveResult ConfigFileReader::RefuseSave(const char* fileName, SaveFailure cause, SaveResult result,
                                        const std::string& reason) {
  SetErrorText("Can not save file %s: %s", fileName, reason.c_str());
  m_SaveFailure = cause;
  return result;
}

SaveResult ConfigFileReader::TakeInChangesOnDisk(const char* fileName) {
  // A text that was never read from the file (made in memory and loaded as it stands) has
  // nothing to compare with: it is written whole.
  if (!m_Loaded || m_TextOnDisk.size < 0 || strcmp(fileName, m_FileName.GetText()) != 0 ||
      !FileExists(fileName))
    return kOk;
  TextFingerprint stored;
  bool compressed = false;
  int error = RetryWhileHeld([&] { return FingerprintOfStoredBytes(fileName, stored, compressed); });
  if (error == EBUSY)
    return RefuseSave(fileName, kSaveHeld, kNotReplaced, "could not read it (another program holds it)");
  // The save's own steps refuse a file they cannot read, with the reason.
  if (error != 0) return kOk;
  if (!compressed && stored == m_TextOnDisk) return kOk;
  ConfigFileReader current;
  current.m_FileName.Assign(fileName);
  // A step of reading the new text; one that fails refuses the save with its reason.
  auto read = [&](const std::function<LoadResult()>& step) -> SaveResult {
    LoadResult result = kOk;
    std::string reason;
    try {
      result = step();
      reason = current.m_ErrorText;
    } catch (const ErrorMsg& failed) {
      result = kCannotOpen;
      reason = failed.message;
    }
    if (result == kOk) return kOk;
    return RefuseSave(fileName, kSaveOtherFailure, result == kTooBig ? kNotWritten : kNotReplaced,
                      "it changed since it was read and cannot be read again (" + reason + ")");
  };
  SaveResult refused = read([&] { return LoadResult(current.ReadWholeFile()); });
  if (refused != kOk) return refused;
  if (current.m_TextOnDisk == m_TextOnDisk) return kOk;
  if (StartsWithUtf16Mark(current.m_Text, current.m_TextSize))
    return RefuseSave(fileName, kSaveUtf16Text, kNotReplaced,
                      "it changed since it was read and is now UTF-16 text");
  refused = read([&] { return current.IndexLoadedText(); });
  if (refused != kOk) return refused;
  const KeyEdit* failedEdit = nullptr;
  ConfigSetResult applied = ApplyEditsTo(current, failedEdit);
  if (applied != kOk)
    return RefuseSave(fileName, kSaveAgainstRules, kNotWritten,
                      "it changed since it was read, and the value of \"" + failedEdit->key +
                          "\" cannot be set in its new text (code " + std::to_string(applied.code()) + ")");
  TakeTextOf(current);
  LogMessage("%s: File %s changed since it was read: the values set since were applied to its new text",
             m_Name, fileName);
  return kOk;
}

ConfigSetResult ConfigFileReader::ApplyEditsTo(ConfigFileReader& other, const KeyEdit*& failed) const {
  for (const KeyEdit& edit : m_Edits) {
    ConfigSetResult result = edit.isText ? other.SetString(edit.key.c_str(), edit.text.c_str())
                                         : other.SetInt(edit.key.c_str(), edit.number);
    if (result != kOk) {
      failed = &edit;
      return result;
    }
  }
  return kOk;
}

void ConfigFileReader::TakeTextOf(ConfigFileReader& other) {
  std::swap(m_Text, other.m_Text);
  std::swap(m_TextSize, other.m_TextSize);
  std::swap(m_LineCount, other.m_LineCount);
  std::swap(m_LineStart, other.m_LineStart);
  std::swap(m_LineLength, other.m_LineLength);
  std::swap(m_EntryInfo, other.m_EntryInfo);
  std::swap(m_EntryCount, other.m_EntryCount);
  std::swap(m_BlockDepth, other.m_BlockDepth);
  m_FileTime = other.m_FileTime;
  m_TextOnDisk = other.m_TextOnDisk;
  BuildDescIndex();
}
