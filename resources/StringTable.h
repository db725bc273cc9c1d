// StringTable.h - the dialog's string resources as an in-memory table.
//
// The same texts as the STRINGTABLEs of the resource script: both are expanded
// from resources/Strings.def. Lets the in-memory dialog backend load strings
// without the Win32 resource loader. The table is static and never changes.
#pragma once

#include "platform/WideChar.h"

struct StringResource {
  int id;
  const WChar* english;  // language 1033
  const WChar* german;   // language 7 (German, neutral: every German region)
};

// The entry of a string id, or null when the table has no such id.
const StringResource* FindStringResource(int id);

// Every entry, in ascending id order; count receives their number.
const StringResource* AllStringResources(int& count);
