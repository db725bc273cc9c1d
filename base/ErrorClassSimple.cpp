#include "base/ErrorClass.h"
#include "base/ErrorReport.h"

namespace {
// Simple objects format one character less than ErrorClass objects.
const int kSimpleBound = 1023;
}  // namespace

ErrorClassSimple::ErrorClassSimple() { ++LiveObjectCount; }

ErrorClassSimple::ErrorClassSimple(const ErrorClassSimple&) { ++LiveObjectCount; }

ErrorClassSimple::~ErrorClassSimple() {
  --LiveObjectCount;
  if (LiveObjectCount <= 0) FoundationWarnings().FlushRepeats();
}

void ErrorClassSimple::Error(const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogError("ErrorClassSimple", kSimpleBound, format, args);
  va_end(args);
  ThrowLastError();
}

void ErrorClassSimple::Warning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ReportWarning("ErrorClassSimple", kSimpleBound, format, args);
  va_end(args);
}
