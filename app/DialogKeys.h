// DialogKeys.h - the dialog's keys as one configuration file holds them: which are there, and
// their values, apart from every other line of the file.
//
// The settings the game last ran on and those it failed on are kept this way, beside
// cfg\game.cfg, and compared key by key with what cfg\game.cfg holds. A key the file lacks is
// not there; its value is not taken for the default the dialog would show.
#pragma once

#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "app/GameSettingsKeys.h"
#include "textfiles/ConfigFileReader.h"

struct DialogKeyValue {
  bool present = false;
  int number = 0;    // a number key's value, truncated toward zero and held to the int range
  std::string text;  // the value of "langdir"
};

struct DialogKeys {
  DialogKeyValue values[kGameSettingsKeyCount];

  const DialogKeyValue& operator[](GameSettingsKeyId id) const { return values[id]; }
  DialogKeyValue& operator[](GameSettingsKeyId id) { return values[id]; }
  bool Empty() const;  // none of the keys is there
};

// The dialog's keys of a loaded reader ("langdir" at most 8128 characters).
DialogKeys ReadDialogKeys(ConfigFileReader& reader);
// Sets the keys that are there in reader's text, in the write order, appending the missing ones;
// every other line stays. Stops at the first setter that fails.
SettingsWriteFailure WriteDialogKeys(ConfigFileReader& reader, const DialogKeys& keys);
// The text of a file holding the keys that are there and nothing else, one a line in the write
// order, each as a save writes an appended key ("%s=%i", "%s=\"%s\"") with CR LF after it.
std::string DialogKeysText(const DialogKeys& keys);

// The keys, in the read order, whose values differ between now and before. A key that either
// side lacks is not compared: the dialog writes every key it has a value for, so a key that
// cfg\game.cfg lacks is one the player did not set. "langdir" ignores ASCII case, as the
// dialog's choice of language does.
std::vector<GameSettingsKeyId> ChangedKeys(const DialogKeys& now, const DialogKeys& before);

// The record the keys stand for: their values where they are there, the defaults elsewhere.
GameSettings SettingsOf(const DialogKeys& keys);
// The keys a record has values for: every number, the optional ones and the text that are set.
DialogKeys DialogKeysOf(const GameSettings& settings);
