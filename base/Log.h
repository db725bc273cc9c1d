// Log.h - the log file "logfile.txt".
//
// One LogMessage call is one entry: the message followed directly by
// "(Time:%.2f, free sysmem:%i)" and a CR LF line end, written and closed at
// once so the log is complete after a crash. The file lives in the working
// directory of the first call; the first entry of a run replaces the old log,
// and after 500000 entries the log stays silent. Entries are stamped with the
// clock of base/Timer.h. A program that sets LogSessionLine has it written as
// the log's first line, before the first entry of each run: it names the
// program and its version. State is process-wide.
#pragma once

#include "base/String.h"

const int kMaxLogEntryCount = 500000;

extern String LogDirectory;  // working directory at the first LogMessage call
extern double LogStartTime;  // GetTime at the first entry attempt
extern int LogEntryCount;    // entries written so far
// The first line of each run's log, not counted as an entry; none while null.
extern const char* LogSessionLine;

// printf-style; writes one entry of at most 1023 bytes (longer text is cut).
// The result carries no meaning for callers.
int LogMessage(const char* format, ...);
