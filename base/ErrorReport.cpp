#include "base/ErrorReport.h"

#include <cstring>

#include "base/ErrorClass.h"
#include "base/Log.h"
#include "base/PrefixedMessage.h"
#include "platform/CRuntime.h"

namespace {

void FormatLastError(const char* name, int bound, const char* format, va_list args) {
  if (FormatCutV(LastErrorText, bound, format, args) < 0) LastErrorText[0] = 0;
  std::snprintf(LastErrorName, sizeof(LastErrorName), "%s", name);
}

void ComposeLine(char* line, int size, const char* kind) {
  FormatReportLine(line, size, kind, LastErrorName, LastErrorText);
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

WarningFilter<unsigned int> FoundationWarnings() {
  return WarningFilter<unsigned int>(LastWarning, sizeof(LastWarning) - 2, WarningCount, WarningRepeatCount,
                                     "ErrorClass: Maximum number of warnings reached!");
}

void ReportWarning(const char* name, int bound, const char* format, va_list args) {
  WarningFilter<unsigned int> warnings = FoundationWarnings();
  if (warnings.Exhausted()) return;
  FormatLastError(name, bound, format, args);
  char line[2048];
  ComposeLine(line, sizeof(line), "Warning");
  warnings.Report(line);
}
