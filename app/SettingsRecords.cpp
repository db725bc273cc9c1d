#include "app/SettingsRecords.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/ErrorClass.h"
#include "base/Log.h"
#include "platform/FileSystem.h"

const char kLastGoodSettingsFile[] = "cfg\\game.cfg.good";
const char kFailedSettingsFile[] = "cfg\\game.cfg.failed";

namespace {

void LogIgnored(const char* fileName, const char* why) {
  LogMessage("Settings record %s ignored: %s", fileName, why);
}

}  // namespace

bool LoadSettingsRecord(const char* fileName, DialogKeys& keys) {
  if (!FileExists(fileName)) return false;
  ConfigFileReader record;
  record.SetName("SettingsRecord");
  try {
    if (record.Load(fileName) != kOk) {
      LogIgnored(fileName, record.m_ErrorText);
      return false;
    }
  } catch (ErrorMsg error) {
    // A broken block: the reader has logged it as an error already.
    LogIgnored(fileName, error.message);
    return false;
  }
  DialogKeys read = ReadDialogKeys(record);
  if (read.Empty()) {
    LogIgnored(fileName, "it holds none of the dialog's keys");
    return false;
  }
  // Written by this program alone, a record holds nothing else: other lines, a value that is no
  // number, a cut-off line mean damage, and its settings are not to be trusted.
  if (DialogKeysText(read) != std::string(record.m_Text, record.m_TextSize)) {
    LogIgnored(fileName, "it holds more than the dialog's keys as this program writes them");
    return false;
  }
  keys = read;
  return true;
}

bool SaveSettingsRecord(const char* fileName, const DialogKeys& keys) {
  const std::string text = DialogKeysText(keys);
  ConfigFileReader record;
  record.SetName("SettingsRecord");
  record.m_FileName.Assign(fileName);
  record.m_Text = static_cast<char*>(std::malloc(text.size() + 1));
  if (!record.m_Text) return false;
  std::memcpy(record.m_Text, text.data(), text.size());
  record.m_TextSize = static_cast<int>(text.size());
  if (record.IndexLines() != kOk || record.IndexEntries() != kOk) return false;
  record.m_Loaded = 1;
  return record.Save(fileName) == kOk;
}

bool RemoveSettingsRecord(const char* fileName) { return DeleteFilePath(fileName) || !FileExists(fileName); }
