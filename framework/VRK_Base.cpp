#include "framework/VRK_Base.h"

#include <cstdarg>
#include <cstdio>

#include "base/Log.h"
#include "base/PrefixedMessage.h"

char VRK_LastErrorName[32];
char VRK_LastErrorText[1024];
char VRK_LastWarning[1024];
int VRK_WarningCount = 0;
int VRK_WarningRepeatCount = 0;
int VRK_LiveObjectCount = 0;

namespace {
// Copies `text` into `dest` of `size` bytes, cut to fit and always terminated.
void CopyCut(char* dest, size_t size, const char* text) { std::snprintf(dest, size, "%s", text); }

// Remembers the report and builds its log line "<kind>:<name>: <text>" in
// `line`; texts too long for the 1024-byte buffers are cut.
void RememberReport(const char* kind, const char* name, const char* text, char (&line)[1024]) {
  CopyCut(VRK_LastErrorText, sizeof(VRK_LastErrorText), text);
  CopyCut(VRK_LastErrorName, sizeof(VRK_LastErrorName), name);
  FormatReportLine(line, sizeof(line), kind, VRK_LastErrorName, VRK_LastErrorText);
}

// The family's warning rule over its own state above.
WarningFilter<int> FrameworkWarnings() {
  return WarningFilter<int>(VRK_LastWarning, sizeof(VRK_LastWarning) - 1, VRK_WarningCount,
                            VRK_WarningRepeatCount, "VRK_Base: Maximum number of warnings reached!");
}
}  // namespace

// m_LastResult starts as S_OK so that a copy or an early GetLastResult never
// reads an undefined value.
VRK_Base::VRK_Base() : m_LastResult(S_OK), m_ErrorOccurred(0) {
  ++VRK_LiveObjectCount;
  SetName("Undefined");
}

VRK_Base::VRK_Base(const VRK_Base& other)
    : m_LastResult(other.m_LastResult), m_ErrorOccurred(other.m_ErrorOccurred) {
  ++VRK_LiveObjectCount;
  SetName(other.m_Name);
}

VRK_Base::~VRK_Base() {
  --VRK_LiveObjectCount;
  if (VRK_LiveObjectCount <= 0) FrameworkWarnings().FlushRepeats();
}

void VRK_Base::SetName(const char* name) {
  size_t length = 0;
  while (length < sizeof(m_Name) - 1 && name[length]) {
    m_Name[length] = name[length];
    ++length;
  }
  m_Name[length] = 0;
}

void VRK_Base::Error(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  RaiseError(text);
}

void VRK_Base::Warning(const char* format, ...) {
  if (FrameworkWarnings().Exhausted()) return;
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  ReportWarning(text);
}

void VRK_Base::RaiseError(const char* text) {
  char line[1024];
  m_ErrorOccurred = 1;
  RememberReport("Error", m_Name, text, line);
  LogMessage("%s", line);

  VRK_Error error;
  CopyCut(error.name, sizeof(error.name), VRK_LastErrorName);
  CopyCut(error.message, sizeof(error.message), VRK_LastErrorText);
  throw error;
}

void VRK_Base::ReportWarning(const char* text) {
  WarningFilter<int> warnings = FrameworkWarnings();
  if (warnings.Exhausted()) return;
  char line[1024];
  RememberReport("Warning", m_Name, text, line);
  warnings.Report(line);
}
