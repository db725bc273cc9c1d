// WideText.h - the 16-bit text functions on both builds.
//
// WChar is wchar_t on Windows and char16_t natively. The text primitives are
// our own on both builds, so they behave the same everywhere; the formatter
// is the C runtime's on Windows and our own engine natively. Case conversion
// folds ASCII letters only, as the C runtime's "C" locale does.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/WideChar.h"

int WideLength(const WChar* text);
int WideCompare(const WChar* a, const WChar* b);              // wcscmp: sign of the first difference
int WideNCompare(const WChar* a, const WChar* b, int n);      // wcsncmp
const WChar* WideFind(const WChar* text, const WChar* part);  // wcsstr: first occurrence or null
WChar WideToUpper(WChar c);                                   // ASCII letters only
WChar WideToLower(WChar c);

// UTF-8 of the first length units (each unit taken as a code point; no
// surrogate pairs occur in the texts this serves: paths, captions, entries).
std::string WideToUtf8(const WChar* text, int length);

// Bounded formatter for 16-bit formats with the C runtime's conventions: %s
// and %c take 16-bit text, %S and %C 8-bit text (%hs, %ls and %ws force either).
// Writes at most size - 1 units and a terminator, cutting longer output.
// Returns the number of units stored; a bad format stores nothing and gives 0 or -1.
int WideFormatCutV(WChar* buf, int size, const WChar* format, va_list args);
