// LanguageEntries.h - one language after another from an opened lang\languages.cfg.
#pragma once

#include "base/String.h"
#include "textfiles/TextDataFileReader.h"

// Reads the next language of an opened list: its name as shown (UTF-8 or one character a byte,
// as the file holds it) and its directory, then moves to the next line. False at the list's end.
bool ReadLanguageEntry(TextDataFileReader& list, wString& displayName, String& langDir);
