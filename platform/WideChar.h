// WideChar.h - the 16-bit text unit of wString on every build.
//
// Windows: wchar_t (16-bit), so wide texts go straight to the W functions.
// Native: char16_t, since wchar_t is 32-bit on Linux; the native layer has its
// own few wide-text functions (platform/WideText.h).
#pragma once

#ifdef _WIN32
typedef wchar_t WChar;
#define W(text) L##text
#else
typedef char16_t WChar;
#define W(text) u##text
#endif

static_assert(sizeof(WChar) == 2, "wide text units are 16-bit on every build");
