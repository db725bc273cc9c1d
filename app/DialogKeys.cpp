#include "app/DialogKeys.h"

#include <vector>

#include "base/String.h"

namespace {

// "langdir" ignores ASCII case, as the dialog's choice of language does.
bool SameValue(GameSettingsKeyId id, const DialogKeyValue& a, const DialogKeyValue& b) {
  return kGameSettingsKeys[id].text ? String().StrICmp(a.text.c_str(), b.text.c_str()) == 0
                                    : a.number == b.number;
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

DialogKeys DialogKeysOf(const GameSettings& settings) {
  DialogKeys keys;
  for (int id = 0; id < kGameSettingsKeyCount; ++id) {
    const GameSettingsKey& key = kGameSettingsKeys[id];
    DialogKeyValue& value = keys.values[id];
    if (key.text) {
      const std::optional<String>& text = settings.*key.text;
      value.present = text.has_value();
      if (value.present) value.text = text->GetText() ? text->GetText() : "";
    } else if (key.number) {
      value.present = true;
      value.number = settings.*key.number;
    } else {
      const std::optional<int>& number = settings.*key.optionalNumber;
      value.present = number.has_value();
      value.number = number.value_or(0);
    }
  }
  return keys;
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
