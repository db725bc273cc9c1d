// The Windows C runtime's bounded string functions, for the native build.
#include "platform/CRuntime.h"

#include <cerrno>
#include <type_traits>

#include "platform/WideText.h"
#include "platform/native/FormatEngine.h"

namespace {

template <class C>
size_t Length(const C* text) {
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

template <class C>
errno_t Copy(C* dest, size_t size, const C* src) {
  if (!dest || size == 0) return EINVAL;
  if (!src) {
    dest[0] = 0;
    return EINVAL;
  }
  size_t n = Length(src);
  if (n >= size) {
    dest[0] = 0;
    return ERANGE;
  }
  for (size_t i = 0; i <= n; ++i) dest[i] = src[i];
  return 0;
}

template <class C>
unsigned int Lower(C c) {
  unsigned int u = static_cast<unsigned int>(static_cast<typename std::make_unsigned<C>::type>(c));
  return (u >= 'A' && u <= 'Z') ? u + 32 : u;
}

// Case-blind comparison as the CRT does it: both sides folded to lower case.
template <class C>
int CompareNoCase(const C* a, const C* b, size_t n) {
  for (; n > 0; --n, ++a, ++b) {
    unsigned int x = Lower(*a), y = Lower(*b);
    if (x != y) return x < y ? -1 : 1;
    if (!x) break;
  }
  return 0;
}

template <class C>
errno_t ChangeCase(C* text, size_t size, bool upper) {
  if (!text) return EINVAL;
  size_t n = 0;
  while (n < size && text[n]) ++n;
  if (n == size) {  // no terminator within size
    if (size > 0) text[0] = 0;
    return EINVAL;
  }
  for (size_t i = 0; i < n; ++i) {
    C c = text[i];
    if (upper && c >= 'a' && c <= 'z') text[i] = static_cast<C>(c - 32);
    if (!upper && c >= 'A' && c <= 'Z') text[i] = static_cast<C>(c + 32);
  }
  return 0;
}

// count characters at most into size units, or all that fit with _TRUNCATE.
// A cut result is -1; output that does not fit without _TRUNCATE empties the
// buffer, as the CRT's invalid-parameter path does.
template <class C>
int BoundedFormat(long long (*engine)(C*, size_t, const C*, va_list), C* buf, size_t size, size_t count,
                  const C* format, va_list args) {
  if (!buf || size == 0 || !format) return -1;
  long long total = engine(buf, size, format, args);
  if (total < 0) return -1;
  unsigned long long length = static_cast<unsigned long long>(total);
  if (count == _TRUNCATE) return length < size ? static_cast<int>(length) : -1;
  if (length <= count) {
    if (length < size) return static_cast<int>(length);
    buf[0] = 0;
    return -1;
  }
  if (count >= size) {
    buf[0] = 0;
    return -1;
  }
  buf[count] = 0;
  return -1;
}

}  // namespace

errno_t strcpy_s(char* dest, size_t size, const char* src) { return Copy(dest, size, src); }
errno_t wcscpy_s(WChar* dest, size_t size, const WChar* src) { return Copy(dest, size, src); }

errno_t strcat_s(char* dest, size_t size, const char* src) {
  if (!dest || size == 0) return EINVAL;
  size_t used = 0;
  while (used < size && dest[used]) ++used;
  if (used == size) {
    dest[0] = 0;
    return EINVAL;
  }
  errno_t r = Copy(dest + used, size - used, src);
  if (r) dest[0] = 0;
  return r;
}

int _stricmp(const char* a, const char* b) { return CompareNoCase(a, b, static_cast<size_t>(-1)); }
int _strnicmp(const char* a, const char* b, size_t n) { return CompareNoCase(a, b, n); }
int _wcsicmp(const WChar* a, const WChar* b) { return CompareNoCase(a, b, static_cast<size_t>(-1)); }
int _wcsnicmp(const WChar* a, const WChar* b, size_t n) { return CompareNoCase(a, b, n); }

errno_t _strupr_s(char* text, size_t size) { return ChangeCase(text, size, true); }
errno_t _strlwr_s(char* text, size_t size) { return ChangeCase(text, size, false); }
errno_t _wcsupr_s(WChar* text, size_t size) { return ChangeCase(text, size, true); }
errno_t _wcslwr_s(WChar* text, size_t size) { return ChangeCase(text, size, false); }

int vsnprintf_s(char* buf, size_t size, size_t count, const char* format, va_list args) {
  return BoundedFormat(FormatNarrowEngine, buf, size, count, format, args);
}

int _vsnprintf_s(char* buf, size_t size, size_t count, const char* format, va_list args) {
  return BoundedFormat(FormatNarrowEngine, buf, size, count, format, args);
}

int _snprintf_s(char* buf, size_t size, size_t count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int r = _vsnprintf_s(buf, size, count, format, args);
  va_end(args);
  return r;
}

int vsprintf_s(char* buf, size_t size, const char* format, va_list args) {
  return BoundedFormat(FormatNarrowEngine, buf, size, size, format, args);
}

int sprintf_s(char* buf, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int r = vsprintf_s(buf, size, format, args);
  va_end(args);
  return r;
}

int _vsnwprintf_s(WChar* buf, size_t size, size_t count, const WChar* format, va_list args) {
  return BoundedFormat(FormatWideEngine, buf, size, count, format, args);
}

int _snwprintf_s(WChar* buf, size_t size, size_t count, const WChar* format, ...) {
  va_list args;
  va_start(args, format);
  int r = _vsnwprintf_s(buf, size, count, format, args);
  va_end(args);
  return r;
}

int FormatCutV(char* buf, int size, const char* format, va_list args) {
  if (!buf || size <= 0) return -1;
  return CutLength(FormatNarrowEngine(buf, static_cast<size_t>(size), format, args), size);
}
