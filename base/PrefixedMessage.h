// PrefixedMessage.h - "<name>: <message>", the report text of objects that name
// the file or object they work on in front of every message, and the log line
// "<kind>:<name>: <message>" of every error and warning report.
#pragma once

#include <cstdarg>

// Formats "<prefix>: " followed by the printf-style message into `out` of `size`
// bytes, cut to size - 1 characters and always terminated. A message the C
// runtime cannot format leaves the prefix alone.
void FormatPrefixedV(char* out, int size, const char* prefix, const char* format, va_list args);

// Writes the log line "<kind>:<name>: <text>" of a report ("Error", "Warning")
// into `out` of `size` bytes, cut to size - 1 characters and always terminated.
void FormatReportLine(char* out, int size, const char* kind, const char* name, const char* text);
