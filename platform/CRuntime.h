// CRuntime.h - the C runtime's bounded string and formatting functions.
//
// On Windows these are the real CRT functions. Natively the same names are
// our own small versions with the CRT's conventions: the wide forms take
// 16-bit WChar text, and %S in an 8-bit format is a 16-bit text. Natively a
// too small destination empties it and returns ERANGE instead of aborting.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/WideChar.h"

#ifndef _WIN32
typedef int errno_t;
#define _TRUNCATE ((size_t)-1)

errno_t strcpy_s(char* dest, size_t size, const char* src);
errno_t strcat_s(char* dest, size_t size, const char* src);
errno_t wcscpy_s(WChar* dest, size_t size, const WChar* src);

int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t n);
int _wcsicmp(const WChar* a, const WChar* b);
int _wcsnicmp(const WChar* a, const WChar* b, size_t n);

errno_t _strupr_s(char* text, size_t size);
errno_t _strlwr_s(char* text, size_t size);
errno_t _wcsupr_s(WChar* text, size_t size);
errno_t _wcslwr_s(WChar* text, size_t size);

// count: at most this many characters, or _TRUNCATE to cut at size - 1.
// Returns the characters written, or -1 when the output was cut or failed.
int vsnprintf_s(char* buf, size_t size, size_t count, const char* format, va_list args);
int _vsnprintf_s(char* buf, size_t size, size_t count, const char* format, va_list args);
int _snprintf_s(char* buf, size_t size, size_t count, const char* format, ...);
int vsprintf_s(char* buf, size_t size, const char* format, va_list args);
int sprintf_s(char* buf, size_t size, const char* format, ...);
int _vsnwprintf_s(WChar* buf, size_t size, size_t count, const WChar* format, va_list args);
int _snwprintf_s(WChar* buf, size_t size, size_t count, const WChar* format, ...);
#endif

// Bounded 8-bit formatting that cuts: at most size - 1 characters and a
// terminator. Returns the characters stored; a bad format stores nothing and
// gives 0 or -1. The wide form is WideFormatCutV (platform/WideText.h).
int FormatCutV(char* buf, int size, const char* format, va_list args);
