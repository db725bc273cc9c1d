// LogMessage and the log's process-wide state.
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/StartupOrder.h"
#include "base/Timer.h"
#include "platform/CRuntime.h"
#include "platform/System.h"

// The last object of the error family may log while it is destroyed at exit,
// so the directory is set up before, and thus destroyed after, every other
// object with static storage.
String LogDirectory HALVO_STARTUP_ORDER(HALVO_ORDER_LOG_DIRECTORY);
double LogStartTime = 0;
int LogEntryCount = 0;
const char* LogSessionLine = nullptr;

namespace {

const int kEntrySize = 1024;
const int kDirectorySize = 256;
// Room for the working directory that is restored after the open: more than
// the log's own directory needs, since the program may have moved deeper.
const int kRestoreSize = 4096;

#ifdef _WIN32
// Text mode stores each "\n" as CR LF.
const char kReplaceMode[] = "w+t";
const char kAppendMode[] = "a+t";

void WriteEntry(FILE* file, const char* text) { std::fprintf(file, "%s", text); }
#else
// No text mode here: every "\n" is written as CR LF by hand, line breaks inside
// a message included, so the file's bytes match the Windows build's.
const char kReplaceMode[] = "w+b";
const char kAppendMode[] = "a+b";

void WriteEntry(FILE* file, const char* text) {
  for (; *text; ++text) {
    if (*text == '\n') std::fputc('\r', file);
    std::fputc(*text, file);
  }
}
#endif
const char kLineEnd[] = "\n";

void RememberLogDirectory() {
  char* buffer = LogDirectory.GetBuffer(kDirectorySize);
  LogDirectory.Resize(SystemGetCurrentDirectory(buffer, kDirectorySize - 1));
}

// Opens the log in LogDirectory and restores the working directory in every
// case: a working directory that cannot be read back is never left, and the
// log then opens where the program is.
FILE* OpenLogFile() {
  char current[kRestoreSize];
  bool switched = LogDirectory.GetLength() > 0 && SystemGetCurrentDirectory(current, kRestoreSize) > 0 &&
                  SystemSetCurrentDirectory(LogDirectory.GetText());
  FILE* file = std::fopen("logfile.txt", LogEntryCount == 0 ? kReplaceMode : kAppendMode);
  if (switched) SystemSetCurrentDirectory(current);
  return file;
}

}  // namespace

int LogMessage(const char* format, ...) {
  if (LogEntryCount >= kMaxLogEntryCount) return 0;
  if (LogEntryCount == 0) LogStartTime = GetTime();
  unsigned int availablePhys = SystemAvailablePhysicalMemory();
  if (LogDirectory.GetLength() == 0) RememberLogDirectory();

  char entry[kEntrySize];
  va_list args;
  va_start(args, format);
  int length = FormatCutV(entry, kEntrySize, format, args);
  va_end(args);
  if (length < 0) length = 0;

  FILE* file = OpenLogFile();
  if (!file) return 0;
  ++LogEntryCount;

  String tail;
  tail.Format("(Time:%.2f, free sysmem:%i)%s", GetTime() - LogStartTime,
              static_cast<int>((availablePhys + 524288u) >> 20), kLineEnd);
  if (LogEntryCount == kMaxLogEntryCount) {
    String notice;
    notice.Format("%sMaximum number of log entries reached!%s", tail.GetText(), kLineEnd);
    tail = notice;
  }
  // An over-long message is cut so that the suffix always ends the entry.
  int room = kEntrySize - 1 - tail.GetLength();
  if (length > room) length = room;
  std::memcpy(entry + length, tail.GetText(), static_cast<size_t>(tail.GetLength()) + 1);

  if (LogEntryCount == 1 && LogSessionLine) {
    WriteEntry(file, LogSessionLine);
    WriteEntry(file, kLineEnd);
  }
  WriteEntry(file, entry);
  std::fclose(file);
  return 1;
}
