// SettingsRecords.h - the two files beside cfg\game.cfg that keep the dialog's keys alone: the
// settings the game last ran on for the whole watch time, and those it failed on right after a
// change, which the next start offers to undo.
//
// Both hold one key a line as cfg\game.cfg does (DialogKeysText) and are written through the
// configuration file's save: a temporary file of its own beside, flushed to the disk, then put
// in the old one's place, so a failure leaves the old record whole.
#pragma once

#include "app/DialogKeys.h"

extern const char kLastGoodSettingsFile[];  // "cfg\game.cfg.good"
extern const char kFailedSettingsFile[];    // "cfg\game.cfg.failed"

// The keys a record holds. False when there is no such file, and, with a log line naming the
// file and why it is ignored, when it cannot be read, breaks the file format, holds none of the
// dialog's keys, or holds anything else than those keys as SaveSettingsRecord writes them.
bool LoadSettingsRecord(const char* fileName, DialogKeys& keys);
// Writes keys as the record's whole text; false when the save failed (it logs why).
bool SaveSettingsRecord(const char* fileName, const DialogKeys& keys);
// Removes the record; true when it is gone.
bool RemoveSettingsRecord(const char* fileName);
