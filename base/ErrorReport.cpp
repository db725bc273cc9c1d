#include "base/ErrorReport.h"

#include <cstring>

#include "base/ErrorClass.h"
#include "base/Log.h"
#include "platform/CRuntime.h"

namespace {

void FormatLastError(const char* name, int bound, const char* format, va_list args) {
  if (FormatCutV(LastErrorText, bound, format, args) < 0) LastErrorText[0] = 0;
  std::snprintf(LastErrorName, sizeof(LastErrorName), "%s", name);
}

void ComposeLine(char* line, int size, const char* kind) {
  std::snprintf(line, static_cast<size_t>(size), "%s:%s: %s", kind, LastErrorName, LastErrorText);
}

}  // namespace

void LogError(const char* name, int bound, const char* format, va_list args) {
  FormatLastError(name, bound, format, args);
  char line[8192];
  ComposeLine(line, sizeof(line), "Error");
  LogMessage("%s", line);
}

void ThrowLastError() {
  ErrorMsg msg;
  std::memcpy(msg.name, LastErrorName, sizeof(msg.name));
  std::memcpy(msg.message, LastErrorText, sizeof(msg.message));
  throw msg;
}

void ReportWarning(const char* name, int bound, const char* format, va_list args) {
  if (WarningCount >= kMaxWarningCount) return;
  FormatLastError(name, bound, format, args);
  char line[2048];
  ComposeLine(line, sizeof(line), "Warning");

  if (std::strcmp(line, LastWarning) == 0) {
    if (WarningRepeatCount < kMaxWarningRepeatCount) ++WarningRepeatCount;
    return;
  }
  size_t kept = std::strlen(line);
  if (kept > sizeof(LastWarning) - 2) kept = sizeof(LastWarning) - 2;  // at most 254 characters
  std::memcpy(LastWarning, line, kept);
  LastWarning[kept] = 0;
  // The first warning of the process is never taken for a repeat.
  if (WarningCount == 0) LastWarning[0] = 0;
  if (WarningRepeatCount != 0) {
    LogMessage(WarningRepeatCount == kMaxWarningRepeatCount ? "Warning Repeat: >%i" : "Warning Repeat: %i",
               static_cast<int>(WarningRepeatCount));
  }
  ++WarningCount;
  WarningRepeatCount = 0;
  LogMessage("%s", line);
  if (WarningCount == kMaxWarningCount) LogMessage("ErrorClass: Maximum number of warnings reached!");
}
