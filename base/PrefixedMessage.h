// PrefixedMessage.h - "<name>: <message>", the report text of objects that name
// the file or object they work on in front of every message, the one way their
// Error and Warning are written, and the log line "<kind>:<name>: <message>" of
// every error and warning report.
#pragma once

#include <cstdarg>

// Formats "<prefix>: " followed by the printf-style message into `out` of `size`
// bytes, cut to size - 1 characters and always terminated. A message the C
// runtime cannot format leaves the prefix alone.
void FormatPrefixedV(char* out, int size, const char* prefix, const char* format, va_list args);

// Defines Class::Method(const char* format, ...), an override of Error or
// Warning that formats the message with prefix and ": " before it into the
// buffer text (at most 1023 characters, as FormatPrefixedV cuts it) and then
// runs deliver, which hands text on as the finished message, not as a format:
//   PREFIXED_REPORT(File, Error, m_FileName.GetText(), text, ErrorClass::Error("%s", text))
// The arguments are released before deliver runs, which may throw.
#define PREFIXED_REPORT(Class, Method, prefix, text, deliver) \
  void Class::Method(const char* format, ...) {               \
    char text[1024];                                          \
    va_list args;                                             \
    va_start(args, format);                                   \
    FormatPrefixedV(text, sizeof text, prefix, format, args); \
    va_end(args);                                             \
    deliver;                                                  \
  }

// Writes the log line "<kind>:<name>: <text>" of a report ("Error", "Warning")
// into `out` of `size` bytes, cut to size - 1 characters and always terminated.
void FormatReportLine(char* out, int size, const char* kind, const char* name, const char* text);
