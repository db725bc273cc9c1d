// GameSettingsKeys.h - the keys of cfg\game.cfg that the options dialog reads and writes, in one table.
//
// Each key names the GameSettings member that holds its value. The ids, the table (in the read
// order) and kGameSettingsWriteOrder (the write order, in which a save appends missing keys) all
// come from the one list in GameSettingsKeys.def. Header only, so that the benchmark and the
// fuzzer use the same table without linking the application.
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
#define HALVO_GAME_SETTINGS_KEY(id, key, member, writePlace) kKey##id,
#include "app/GameSettingsKeys.def"
#undef HALVO_GAME_SETTINGS_KEY
  kGameSettingsKeyCount
};

inline constexpr GameSettingsKey kGameSettingsKeys[kGameSettingsKeyCount] = {
#define HALVO_GAME_SETTINGS_KEY(id, key, member, writePlace) {key, &GameSettings::member},
#include "app/GameSettingsKeys.def"
#undef HALVO_GAME_SETTINGS_KEY
};

namespace game_settings_keys_detail {
inline constexpr int kWritePlaces[kGameSettingsKeyCount] = {
#define HALVO_GAME_SETTINGS_KEY(id, key, member, writePlace) writePlace,
#include "app/GameSettingsKeys.def"
#undef HALVO_GAME_SETTINGS_KEY
};

struct WriteOrder {
  GameSettingsKeyId keys[kGameSettingsKeyCount] = {};
  bool complete = true;  // every place given to exactly one key
};

constexpr WriteOrder MakeWriteOrder() {
  WriteOrder order;
  bool taken[kGameSettingsKeyCount] = {};
  for (int key = 0; key < kGameSettingsKeyCount; ++key) {
    const int place = kWritePlaces[key];
    if (place < 0 || place >= kGameSettingsKeyCount || taken[place]) {
      order.complete = false;
      continue;
    }
    taken[place] = true;
    order.keys[place] = static_cast<GameSettingsKeyId>(key);
  }
  return order;
}

inline constexpr WriteOrder kWriteOrder = MakeWriteOrder();
static_assert(kWriteOrder.complete, "every write place of GameSettingsKeys.def is given to exactly one key");
}  // namespace game_settings_keys_detail

// The keys in the write order.
inline constexpr const GameSettingsKeyId (&kGameSettingsWriteOrder)[kGameSettingsKeyCount] =
    game_settings_keys_detail::kWriteOrder.keys;
