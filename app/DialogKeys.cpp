#include "app/DialogKeys.h"

#include <vector>

namespace {

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool SameValue(GameSettingsKeyId id, const DialogKeyValue& a, const DialogKeyValue& b) {
  return kGameSettingsKeys[id].text ? SameText(a.text, b.text) : a.number == b.number;
}

}  // namespace

bool DialogKeys::Empty() const {
  for (const DialogKeyValue& value : values)
    if (value.present) return false;
  return true;
}

DialogKeys ReadDialogKeys(ConfigFileReader& reader) {
  DialogKeys keys;
  for (int id = 0; id < kGameSettingsKeyCount; ++id) {
    const GameSettingsKey& key = kGameSettingsKeys[id];
    DialogKeyValue& value = keys.values[id];
    if (key.text) {
      std::vector<char> buffer(8192);
      value.present = reader.GetString(key.name, buffer.data(), 8129) == kOk;
      if (value.present) value.text = buffer.data();
    } else {
      value.present = ReadConfigInt(reader, key.name, value.number);
    }
  }
  return keys;
}

SettingsWriteFailure WriteDialogKeys(ConfigFileReader& reader, const DialogKeys& keys) {
  SettingsWriteFailure failure;
  for (GameSettingsKeyId id : kGameSettingsWriteOrder) {
    const DialogKeyValue& value = keys[id];
    if (!value.present) continue;
    const char* name = kGameSettingsKeys[id].name;
    ConfigSetResult result = kGameSettingsKeys[id].text ? reader.SetString(name, value.text.c_str())
                                                        : reader.SetInt(name, value.number);
    if (result != kOk) {
      failure.key = name;
      failure.result = result;
      break;
    }
  }
  return failure;
}

std::string DialogKeysText(const DialogKeys& keys) {
  std::string text;
  for (GameSettingsKeyId id : kGameSettingsWriteOrder) {
    const DialogKeyValue& value = keys[id];
    if (!value.present) continue;
    text += kGameSettingsKeys[id].name;
    text += kGameSettingsKeys[id].text ? "=\"" + value.text + "\"" : "=" + std::to_string(value.number);
    text += "\r\n";
  }
  return text;
}

std::vector<GameSettingsKeyId> ChangedKeys(const DialogKeys& now, const DialogKeys& before) {
  std::vector<GameSettingsKeyId> changed;
  for (int i = 0; i < kGameSettingsKeyCount; ++i) {
    const GameSettingsKeyId id = static_cast<GameSettingsKeyId>(i);
    if (now[id].present && before[id].present && !SameValue(id, now[id], before[id])) changed.push_back(id);
  }
  return changed;
}

GameSettings SettingsOf(const DialogKeys& keys) {
  GameSettings settings;
  for (int id = 0; id < kGameSettingsKeyCount; ++id) {
    const GameSettingsKey& key = kGameSettingsKeys[id];
    const DialogKeyValue& value = keys.values[id];
    if (!value.present) continue;
    if (key.text)
      settings.*key.text = String(value.text.c_str());
    else if (key.number)
      settings.*key.number = value.number;
    else
      settings.*key.optionalNumber = value.number;
  }
  return settings;
}
