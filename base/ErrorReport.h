// ErrorReport.h - the report steps shared by ErrorClassSimple and ErrorClass.
//
// Both classes format into LastErrorText with their own bound (1023 or 1024)
// and report under their own name; everything else is the same. These steps
// use static and stack memory only; the log entry they write opens the file
// and formats its suffix on the heap (base/Log.h).
#pragma once

#include <cstdarg>

#include "base/WarningFilter.h"

// Formats into LastErrorText, copies name to LastErrorName and logs
// "Error:<name>: <text>" as one entry.
void LogError(const char* name, int bound, const char* format, va_list args);

// Throws an ErrorMsg copied from LastErrorName and LastErrorText.
[[noreturn]] void ThrowLastError();

// The family's warning rule over its state in ErrorClass.h (LastWarning keeps
// 254 characters).
WarningFilter<unsigned int> FoundationWarnings();

// Logs "Warning:<name>: <text>" unless it repeats the last warning line, which
// is then only counted; drops everything once the warning limit was reached.
void ReportWarning(const char* name, int bound, const char* format, va_list args);
