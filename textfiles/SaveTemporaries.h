// SaveTemporaries.h - the files a save writes beside its target:
// "<target>.<process id>-<stamp>.tmp" for a new text, and for a save into the
// file itself the kept copy of the old text, "....<journal>.old", and, after a
// save cut short that left a mix, the mix, "....mixed". The stamp (the
// performance counter) differs from one run to the next, so that names left by
// saves cut short never run out, not even for a process id that comes back
// every run. A target whose name leaves no room for these within a file name's
// limit lends them a shortened stem ("<first part of the name>~").
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Files of this pattern older than this are left over from a save that was
// cut short; no save takes that long.
const int kStaleTemporarySeconds = 10 * 60;

// The longest file name (bytes) the file systems take; the room the save's
// own part of a name needs at most.
const size_t kMaxFileNameLength = 255;
const size_t kLeftoverNameRoom = 80;

// What a kept copy's name records of the save that made it, so that what the
// file holds after a save cut short can be told: the old text (the copy's
// own bytes), the new one, or a mix of both. Sums are CRC-32.
struct SaveJournal {
  int oldSize = 0;
  unsigned oldSum = 0;
  int newSize = 0;
  unsigned newSum = 0;
};

// The CRC-32 of size bytes.
unsigned TextChecksum(const char* bytes, long size);

// The stem of the names beside a file named targetName: the name itself, or
// its first part and "~" where the name leaves too little room.
std::string LeftoverStem(const std::string& targetName);

// Creates a new temporary file beside target exclusively, so that no existing
// file is ever overwritten; name holds it. Null with errno on failure.
FILE* CreateTemporaryBeside(const char* target, std::string& name);

// The same for the copy of the old text a save into the file itself keeps
// while it writes, its name recording journal. rightsKept says whether the copy
// got the target's owner and access rights. The clean-up never removes these:
// one that is left is resolved by the next load.
FILE* CreateKeptCopyBeside(const char* target, const SaveJournal& journal, std::string& name,
                           bool& rightsKept);

// The same for the mix a save cut short left, kept for the player.
FILE* CreateMixedTextBeside(const char* target, std::string& name);

struct KeptCopy {
  std::string path;
  SaveJournal journal;
};

// The kept copies beside target that record a journal in their names.
std::vector<KeptCopy> KeptCopiesOf(const char* target);

// Removes the temporary files of target's pattern beside it that are older
// than kStaleTemporarySeconds and that no other program has open.
void RemoveStaleTemporaries(const char* target);
