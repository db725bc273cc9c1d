// The operations that StringBase<T> shares between 8-bit and 16-bit text.
#include <cstdlib>
#include <cstring>

#include "base/String.h"

namespace {

// Counting units needs no virtual call, so constructors can use it.
template <class T>
int UnitCount(const T* text) {
  int n = 0;
  while (text[n]) ++n;
  return n;
}

template <class T>
T* NewBlock(int units) {
  return static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(units)));
}

}  // namespace

template <class T>
const T StringBase<T>::kEmptyText[1] = {0};

template <class T>
StringBase<T>::StringBase(const T* text) : m_Str(nullptr), m_Length(0) {
  if (!text) return;
  m_Length = UnitCount(text);
  m_Str = NewBlock<T>(m_Length + 1);
  m_Str[0] = 0;
  if (m_Length > 0) std::memcpy(m_Str, text, sizeof(T) * (m_Length + 1));
}

template <class T>
StringBase<T>::StringBase(const StringBase& other) : m_Str(nullptr), m_Length(0) {
  Assign(other);
}

template <class T>
StringBase<T>::~StringBase() {
  Release();
}

template <class T>
void StringBase<T>::Release() {
  std::free(m_Str);
  m_Str = nullptr;
  m_Length = 0;
}

template <class T>
void StringBase<T>::Adopt(T* block, int length) {
  std::free(m_Str);
  m_Str = block;
  m_Length = length;
}

template <class T>
void StringBase<T>::AdoptPrinted(T* block, int printed) {
  if (printed <= 0) {
    std::free(block);
    Release();
    return;
  }
  block = static_cast<T*>(std::realloc(block, sizeof(T) * (static_cast<size_t>(printed) + 1)));
  block[printed] = 0;
  Adopt(block, printed);
}

template <class T>
void StringBase<T>::Assign(const StringBase& other) {
  if (other.m_Str == m_Str) return;  // the same block: assignment to itself
  int length = other.m_Length;
  T* block = NewBlock<T>(length + 1);
  block[0] = 0;
  if (length > 0) std::memcpy(block, other.m_Str, sizeof(T) * (length + 1));
  Adopt(block, length);
}

template <class T>
void StringBase<T>::Assign(const T* text) {
  if (text && text == m_Str) return;
  int length = text ? UnitCount(text) : 0;
  if (length <= 0) {
    Release();
    return;
  }
  // The new block is filled before the old one is freed, so a text that
  // points into the own block is copied intact.
  T* block = NewBlock<T>(length + 1);
  std::memcpy(block, text, sizeof(T) * (length + 1));
  Adopt(block, length);
}

template <class T>
void StringBase<T>::Alloc(int n) {
  Release();
  if (n < 0) return;
  m_Str = NewBlock<T>(n + 1);
  m_Str[0] = 0;
  m_Length = n;
}

template <class T>
void StringBase<T>::Resize(int n) {
  if (n == m_Length) return;
  if (n <= 0) {
    Release();
    return;
  }
  T* block = static_cast<T*>(std::realloc(m_Str, sizeof(T) * (static_cast<size_t>(n) + 1)));
  if (m_Length < n) block[m_Length] = 0;
  block[n] = 0;
  m_Str = block;
  m_Length = n;
}

template <class T>
T* StringBase<T>::GetBuffer(int n) {
  if (!m_Str) {
    if (n < 0) return nullptr;
    m_Str = NewBlock<T>(n + 1);
    m_Str[0] = 0;
    m_Str[n] = 0;
    m_Length = n;
  } else if (m_Length < n) {
    m_Str = static_cast<T*>(std::realloc(m_Str, sizeof(T) * (static_cast<size_t>(n) + 1)));
    m_Str[n] = 0;
    m_Length = n;
  }
  return m_Str;
}

template <class T>
int StringBase<T>::CompareNoCase(const StringBase& other) const {
  return StrICmp(GetText(), other.GetText());
}

template class StringBase<char>;
template class StringBase<WChar>;
