#include "base/ErrorClass.h"

#include <cstring>

#include "base/ErrorReport.h"

namespace {
const int kBound = 1024;
}  // namespace

ErrorClass::ErrorClass() : m_ErrorOccurred(false), m_ThrowOnError(true) { SetName("Undefined"); }

void ErrorClass::SetName(const char* name) {
  std::strncpy(m_Name, name, sizeof(m_Name));
  m_Name[sizeof(m_Name) - 1] = 0;
}

void ErrorClass::Error(const char* format, ...) {
  m_ErrorOccurred = true;
  va_list args;
  va_start(args, format);
  LogError(m_Name, kBound, format, args);
  va_end(args);
  if (m_ThrowOnError) ThrowLastError();
}

void ErrorClass::Warning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ReportWarning(m_Name, kBound, format, args);
  va_end(args);
}
