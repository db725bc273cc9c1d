#include "platform/native/FormatEngine.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Collects output, storing what fits and counting all of it.
template <class C>
class Sink {
 public:
  Sink(C* buf, size_t size) : m_Buf(buf), m_Size(size) {}
  void Put(unsigned int unit) {
    if (m_Buf && m_Total + 1 < m_Size) m_Buf[m_Total] = static_cast<C>(unit);
    ++m_Total;
  }
  void Pad(long long count) {
    for (; count > 0; --count) Put(' ');
  }
  long long Finish() {
    if (m_Buf && m_Size > 0) m_Buf[m_Total < m_Size ? m_Total : m_Size - 1] = 0;
    return static_cast<long long>(m_Total);
  }

 private:
  C* m_Buf;
  size_t m_Size;
  size_t m_Total = 0;
};

// A unit handed from one width of text to the other: 8-bit bytes widen as
// Latin-1, 16-bit units above 255 have no 8-bit form and become '?'.
template <class C>
unsigned int ConvertUnit(unsigned int unit) {
  if (sizeof(C) == 1 && unit > 0xFF) return '?';
  return unit;
}

struct Field {
  std::string flags;
  bool left = false;
  long long width = -1;
  long long precision = -1;
  std::string length;  // normalised to the host's: hh h l ll L z j t
  bool forceNarrow = false;
  bool forceWide = false;
  char conversion = 0;
};

template <class C>
bool IsUnit(C unit, char c) {
  return static_cast<unsigned int>(unit) == static_cast<unsigned char>(c);
}

const long long kMaxField = 1 << 20;  // widths beyond this are no real output

template <class C>
long long ReadNumber(const C*& p) {
  long long n = 0;
  while (*p >= '0' && *p <= '9') {
    if (n < kMaxField) n = n * 10 + (*p - '0');
    ++p;
  }
  return n;
}

// Parses the part after '%'; false for a conversion that is not understood.
template <class C>
bool ParseField(const C*& p, va_list& args, Field& field) {
  for (; *p; ++p) {
    char c = static_cast<char>(*p);
    if (static_cast<unsigned int>(*p) > 0x7F || (c != '-' && c != '+' && c != ' ' && c != '#' && c != '0'))
      break;
    if (c == '-') field.left = true;
    field.flags += c;
  }
  if (IsUnit(*p, '*')) {
    ++p;
    int w = va_arg(args, int);
    if (w < 0) {
      field.left = true;
      field.flags += '-';
      w = w == INT32_MIN ? INT32_MAX : -w;
    }
    field.width = w < kMaxField ? w : kMaxField;
  } else if (*p >= '0' && *p <= '9') {
    field.width = ReadNumber(p);
  }
  if (IsUnit(*p, '.')) {
    ++p;
    if (IsUnit(*p, '*')) {
      ++p;
      int prec = va_arg(args, int);
      field.precision = prec < 0 ? -1 : (prec < kMaxField ? prec : kMaxField);
    } else {
      field.precision = ReadNumber(p);
    }
  }
  if (IsUnit(*p, 'h')) {
    ++p;
    field.forceNarrow = true;
    field.length = "h";
    if (IsUnit(*p, 'h')) ++p, field.length = "hh";
  } else if (IsUnit(*p, 'l')) {
    ++p;
    field.forceWide = true;
    field.length = "l";
    if (IsUnit(*p, 'l')) ++p, field.length = "ll";
  } else if (IsUnit(*p, 'w')) {
    ++p;
    field.forceWide = true;
  } else if (IsUnit(*p, 'L')) {
    ++p;
    field.length = "L";
  } else if (IsUnit(*p, 'z') || IsUnit(*p, 'j') || IsUnit(*p, 't')) {
    field.length = static_cast<char>(*p++);
  } else if (IsUnit(*p, 'I')) {
    ++p;
    if (IsUnit(p[0], '6') && IsUnit(p[1], '4')) {
      p += 2;
      field.length = "ll";
    } else if (IsUnit(p[0], '3') && IsUnit(p[1], '2')) {
      p += 2;
    } else {
      field.length = "z";
    }
  }
  if (!*p || static_cast<unsigned int>(*p) > 0x7F) return false;
  field.conversion = static_cast<char>(*p++);
  return true;
}

// Formats one number through the host's snprintf and appends it.
template <class C, class V>
void PutNumber(Sink<C>& sink, const Field& field, const char* length, V value) {
  std::string f = "%" + field.flags;
  if (field.width >= 0) f += std::to_string(field.width);
  if (field.precision >= 0) f += "." + std::to_string(field.precision);
  f += length;
  f += field.conversion;
  int n = std::snprintf(nullptr, 0, f.c_str(), value);
  if (n <= 0) return;
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&out[0], out.size(), f.c_str(), value);
  for (int i = 0; i < n; ++i) sink.Put(static_cast<unsigned char>(out[i]));
}

template <class C>
void PutSigned(Sink<C>& sink, const Field& field, va_list& args) {
  const std::string& l = field.length;
  long long v;
  if (l == "hh")
    v = static_cast<signed char>(va_arg(args, int));
  else if (l == "h")
    v = static_cast<short>(va_arg(args, int));
  else if (l == "l")
    v = va_arg(args, long);
  else if (l == "ll")
    v = va_arg(args, long long);
  else if (l == "z")
    v = static_cast<long long>(va_arg(args, size_t));
  else if (l == "j")
    v = va_arg(args, intmax_t);
  else if (l == "t")
    v = va_arg(args, ptrdiff_t);
  else
    v = va_arg(args, int);
  PutNumber(sink, field, "ll", v);
}

template <class C>
void PutUnsigned(Sink<C>& sink, const Field& field, va_list& args) {
  const std::string& l = field.length;
  unsigned long long v;
  if (l == "hh")
    v = static_cast<unsigned char>(va_arg(args, unsigned int));
  else if (l == "h")
    v = static_cast<unsigned short>(va_arg(args, unsigned int));
  else if (l == "l")
    v = va_arg(args, unsigned long);
  else if (l == "ll")
    v = va_arg(args, unsigned long long);
  else if (l == "z")
    v = va_arg(args, size_t);
  else if (l == "j")
    v = va_arg(args, uintmax_t);
  else if (l == "t")
    v = static_cast<unsigned long long>(va_arg(args, ptrdiff_t));
  else
    v = va_arg(args, unsigned int);
  PutNumber(sink, field, "ll", v);
}

// Appends a text of either width, honouring precision (units) and width.
template <class C, class S>
void PutText(Sink<C>& sink, const Field& field, const S* text) {
  static const S kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
  if (!text) text = kNull;
  long long n = 0;
  while (text[n] && (field.precision < 0 || n < field.precision)) ++n;
  long long pad = field.width > n ? field.width - n : 0;
  if (!field.left) sink.Pad(pad);
  for (long long i = 0; i < n; ++i) sink.Put(ConvertUnit<C>(static_cast<unsigned int>(text[i])));
  if (field.left) sink.Pad(pad);
}

template <class C>
long long Format(C* buf, size_t size, const C* format, va_list args) {
  const bool wideFormat = sizeof(C) == 2;
  Sink<C> sink(buf, size);
  va_list ap;
  va_copy(ap, args);
  bool ok = true;
  for (const C* p = format; *p && ok;) {
    if (!IsUnit(*p, '%')) {
      sink.Put(static_cast<unsigned int>(*p++));
      continue;
    }
    ++p;
    if (IsUnit(*p, '%')) {
      sink.Put('%');
      ++p;
      continue;
    }
    Field field;
    if (!ParseField(p, ap, field)) {
      ok = false;
      break;
    }
    char c = field.conversion;
    // Which width a text or character argument has, by the CRT's rules.
    bool upper = c == 'S' || c == 'C';
    bool wideArg = field.forceWide || (!field.forceNarrow && (wideFormat != upper));
    switch (c) {
      case 'd':
      case 'i':
        PutSigned(sink, field, ap);
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        PutUnsigned(sink, field, ap);
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (field.length == "L")
          PutNumber(sink, field, "L", va_arg(ap, long double));
        else
          PutNumber(sink, field, "", va_arg(ap, double));
        break;
      case 'c':
      case 'C': {
        unsigned int unit = va_arg(ap, unsigned int);
        unit = wideArg ? (unit & 0xFFFF) : (unit & 0xFF);
        if (wideArg) {
          WChar text[2] = {static_cast<WChar>(unit), 0};
          PutText(sink, field, text);
        } else {
          unsigned char text[2] = {static_cast<unsigned char>(unit), 0};
          PutText(sink, field, text);
        }
        break;
      }
      case 's':
      case 'S':
        if (wideArg)
          PutText(sink, field, va_arg(ap, const WChar*));
        else
          PutText(sink, field, reinterpret_cast<const unsigned char*>(va_arg(ap, const char*)));
        break;
      case 'p': {
        Field hex = field;
        hex.flags = "0";
        hex.width = 2 * sizeof(void*);
        hex.precision = -1;
        hex.conversion = 'X';
        PutNumber(sink, hex, "ll",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(ap, void*))));
        break;
      }
      default:  // %n and unknown conversions
        ok = false;
        break;
    }
  }
  va_end(ap);
  long long total = sink.Finish();
  if (!ok) {
    if (buf && size > 0) buf[0] = 0;
    return -1;
  }
  return total;
}

}  // namespace

long long FormatNarrowEngine(char* buf, size_t size, const char* format, va_list args) {
  return Format(buf, size, format, args);
}

long long FormatWideEngine(WChar* buf, size_t size, const WChar* format, va_list args) {
  return Format(buf, size, format, args);
}
