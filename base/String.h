// String.h - owning 8-bit and 16-bit strings.
//
// Classes: StringBase<T>, String (8-bit units), wString (16-bit units on
// every build, WChar). Each string owns one C-heap block holding the text and
// a terminator, or no block at all when empty; copies are deep. GetText never
// returns null. 8-bit text is widened byte by byte (Latin-1), never through a
// code page.
#pragma once

#include "platform/WideChar.h"

template <class T>
class StringBase {
 public:
  constexpr StringBase() : m_Str(nullptr), m_Length(0) {}
  explicit StringBase(const T* text);  // null gives the empty string
  StringBase(const StringBase& other);
  StringBase& operator=(const StringBase& other) {
    Assign(other);
    return *this;
  }
  virtual ~StringBase();

  // Text primitives of the character type; they work on their arguments only.
  virtual int StrLen(const T* text) const = 0;
  virtual int StrCmp(const T* a, const T* b) const = 0;   // ordinal, exactly -1, 0 or +1
  virtual int StrICmp(const T* a, const T* b) const = 0;  // ASCII case folded, sign only
  virtual int StrNCmp(const T* a, const T* b, int n) const = 0;
  virtual int StrNICmp(const T* a, const T* b, int n) const = 0;
  virtual void StrCpy(T* dest, int destSize, const T* src) const = 0;  // destSize in units
  virtual const T* StrStr(const T* text, const T* part) const = 0;     // null when absent
  // Case conversion of the own text; nothing when the block is absent.
  virtual void StrUpr() = 0;
  virtual void StrLwr() = 0;

  void Assign(const StringBase& other);
  void Assign(const T* text);  // null or empty text releases the block
  void Alloc(int n);           // fresh block of n + 1 units, unit 0 terminated; n < 0 empties
  void Resize(int n);          // keeps the leading text, terminates at n; n <= 0 empties
  // Writable block of at least n + 1 units; the length becomes n when it was
  // smaller. Fill it, then Resize to the real length. Never shrinks.
  T* GetBuffer(int n);
  const T* GetText() const { return m_Str ? m_Str : kEmptyText; }
  int GetLength() const { return m_Length; }
  bool IsAbsent() const { return m_Str == nullptr; }
  int CompareNoCase(const StringBase& other) const;  // 0 when equal ignoring ASCII case

 protected:
  void Release();
  void Adopt(T* block, int length);  // frees the own block, takes over another
  // Takes over a block that a formatter printed `printed` units into, shrunk
  // to fit; a result of 0 or less frees it and leaves the string absent.
  void AdoptPrinted(T* block, int printed);

  T* m_Str;
  int m_Length;

 private:
  static const T kEmptyText[1];
};

extern template class StringBase<char>;
extern template class StringBase<WChar>;

class String : public StringBase<char> {
 public:
  constexpr String() {}
  String(const char* text) : StringBase<char>(text) {}
  String(const String& other) = default;
  String& operator=(const String& other) {
    Assign(other);
    return *this;
  }
  String& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  int StrLen(const char* text) const override;
  int StrCmp(const char* a, const char* b) const override;
  int StrICmp(const char* a, const char* b) const override;
  int StrNCmp(const char* a, const char* b, int n) const override;
  int StrNICmp(const char* a, const char* b, int n) const override;
  void StrCpy(char* dest, int destSize, const char* src) const override;
  const char* StrStr(const char* text, const char* part) const override;
  void StrUpr() override;
  void StrLwr() override;

  // printf-style into the string; output is cut to 4094 characters. An empty
  // result or a format failure leaves the string absent.
  void Format(const char* format, ...);
};

class wString : public StringBase<WChar> {
 public:
  constexpr wString() {}
  wString(const WChar* text) : StringBase<WChar>(text) {}
  wString(const wString& other) = default;
  wString& operator=(const wString& other) {
    Assign(other);
    return *this;
  }
  wString& operator=(const WChar* text) {
    Assign(text);
    return *this;
  }

  using StringBase<WChar>::Assign;
  void Assign(const char* text);    // widened byte by byte; empty text gives a one-unit block
  void Assign(const String& text);  // the same from a String
  // text's bytes read as UTF-8 (above U+FFFF a surrogate pair); a byte that starts no complete,
  // shortest-form sequence of a code point becomes U+FFFD.
  void AssignUtf8(const String& text);

  int StrLen(const WChar* text) const override;
  int StrCmp(const WChar* a, const WChar* b) const override;
  int StrICmp(const WChar* a, const WChar* b) const override;
  int StrNCmp(const WChar* a, const WChar* b, int n) const override;
  int StrNICmp(const WChar* a, const WChar* b, int n) const override;
  void StrCpy(WChar* dest, int destSize, const WChar* src) const override;
  const WChar* StrStr(const WChar* text, const WChar* part) const override;
  void StrUpr() override;
  void StrLwr() override;

  // 16-bit format, MS conventions: %s is a 16-bit text, %S an 8-bit one.
  // Output is cut to 4094 units; an empty result leaves the string absent.
  void Format(const WChar* format, ...);
  // 8-bit format (here %S is a 16-bit text), printed, then widened.
  void FormatNarrow(const char* format, ...);

 private:
  void Widen(const char* bytes, int length);  // length units of bytes, each byte one unit
};
