// SaveTemporaries.h - the temporary files a save writes beside its target:
// "<target>.<process id>-<stamp>.tmp" for a new text, "....old" for the copy
// of the old text that a save into the file itself keeps, where the stamp (the performance
// counter) differs from one run to the next, so that names left by saves cut
// short never run out, not even for a process id that comes back every run.
#pragma once

#include <cstdio>
#include <string>

// Files of this pattern older than this are left over from a save that was
// cut short; no save takes that long.
const int kStaleTemporarySeconds = 10 * 60;

// Creates a new temporary file beside target exclusively, so that no existing
// file is ever overwritten; name holds it. Null with errno on failure.
FILE* CreateTemporaryBeside(const char* target, std::string& name);

// The same for the copy of the old text a save into the file itself keeps
// while it writes. The clean-up never removes these: one that is left holds
// the only whole old text.
FILE* CreateKeptCopyBeside(const char* target, std::string& name);

// Removes the temporary files of target's pattern beside it that are older
// than kStaleTemporarySeconds and that no other program has open.
void RemoveStaleTemporaries(const char* target);
