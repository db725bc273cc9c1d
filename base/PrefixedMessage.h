// PrefixedMessage.h - "<name>: <message>", the report text of objects that name
// the file or object they work on in front of every message.
#pragma once

#include <cstdarg>

// Formats "<prefix>: " followed by the printf-style message into `out` of `size`
// bytes, cut to size - 1 characters and always terminated. A message the C
// runtime cannot format leaves the prefix alone.
void FormatPrefixedV(char* out, int size, const char* prefix, const char* format, va_list args);
