#include "framework/VRK_Base.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/Log.h"

char VRK_LastErrorName[32];
char VRK_LastErrorText[1024];
char VRK_LastWarning[1024];
int VRK_WarningCount = 0;
int VRK_WarningRepeatCount = 0;
int VRK_LiveObjectCount = 0;

namespace {
// Copies `text` into `dest` of `size` bytes, cut to fit and always terminated.
void CopyCut(char* dest, size_t size, const char* text) {
  std::snprintf(dest, size, "%s", text);
}

// Remembers the report and builds its log line "<kind>:<name>: <text>" in
// `line`; texts too long for the 1024-byte buffers are cut.
void RememberReport(const char* kind, const char* name, const char* text, char (&line)[1024]) {
  CopyCut(VRK_LastErrorText, sizeof(VRK_LastErrorText), text);
  CopyCut(VRK_LastErrorName, sizeof(VRK_LastErrorName), name);
  size_t used = 0;
  for (const char* part : {kind, ":", static_cast<const char*>(VRK_LastErrorName), ": ",
                           static_cast<const char*>(VRK_LastErrorText)}) {
    while (*part && used < sizeof(line) - 1) line[used++] = *part++;
  }
  line[used] = 0;
}

void LogPendingRepeats() {
  if (VRK_WarningRepeatCount <= 0) return;
  if (VRK_WarningRepeatCount == kVRK_MaxWarningRepeatCount)
    LogMessage("Warning Repeat: >%i", VRK_WarningRepeatCount);
  else
    LogMessage("Warning Repeat: %i", VRK_WarningRepeatCount);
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
  if (VRK_LiveObjectCount <= 0 && VRK_WarningRepeatCount > 0) {
    LogMessage("Warning Repeat: %i", VRK_WarningRepeatCount);
    VRK_WarningRepeatCount = 0;
  }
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
  if (VRK_WarningCount >= kVRK_MaxWarningCount) return;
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
  if (VRK_WarningCount >= kVRK_MaxWarningCount) return;
  char line[1024];
  RememberReport("Warning", m_Name, text, line);

  if (std::strcmp(line, VRK_LastWarning) == 0) {
    if (VRK_WarningRepeatCount < kVRK_MaxWarningRepeatCount) ++VRK_WarningRepeatCount;
    return;
  }
  CopyCut(VRK_LastWarning, sizeof(VRK_LastWarning), line);
  // The very first warning of the process is not remembered, so a second
  // identical one is written in full as well.
  if (VRK_WarningCount == 0) VRK_LastWarning[0] = 0;
  LogPendingRepeats();
  ++VRK_WarningCount;
  VRK_WarningRepeatCount = 0;
  LogMessage("%s", line);
  if (VRK_WarningCount == kVRK_MaxWarningCount)
    LogMessage("VRK_Base: Maximum number of warnings reached!");
}
