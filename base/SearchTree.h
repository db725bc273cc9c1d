// SearchTree.h - name index: a shallow character trie from names to values.
//
// Classes: SearchTree<T> (with SearchTree<T>::DataEntry); helpers AddName and
// FindConstant. The root branches on the first character (codes 32 to 127,
// ASCII letters folded to upper case) and each child keeps a short list of
// the names sharing that character, searched linearly. Names compare without
// regard to ASCII case, so names differing only in case are duplicates.
// Values live in separate heap objects: pointers returned by Insert and Find
// stay valid until Clear or destruction.
#pragma once

#include "base/DynaMem.h"
#include "base/ErrorClass.h"
#include "base/String.h"

template <class T>
class SearchTree : public ErrorClass {
 public:
  struct DataEntry {
    T data;       // default-constructed; the caller of Insert fills it
    String name;  // the full name as inserted
  };

  SearchTree();
  SearchTree(const SearchTree&) = delete;  // owns its nodes
  SearchTree& operator=(const SearchTree&) = delete;
  ~SearchTree() { Clear(); }

  // Address of the new element's value, or null when the name is present.
  // Empty names and characters outside the range are errors.
  T* Insert(const String& name);
  T* Find(const String& name);  // null when the name is not present
  void Clear();                 // removes every name and restores the default settings

 private:
  // Final, so deleting it through its own type is visibly safe.
  struct EntryList final : DynaMem<DataEntry, 8, 1> {};

  void SetDefaults();
  bool StoresHere(int length) const { return m_MaxDepth == m_Depth + 1 || length == m_Depth; }
  bool NamesEqual(const String& a, const String& b) const;
  // Signed character at this node's depth; false (after Error) when it is
  // outside the branching range.
  bool BranchChar(const String& name, int* c);
  T* FindHere(const String& name);

  SearchTree* m_Children;  // m_CharCount nodes; child i stands for m_FirstChar + i
  EntryList* m_Entries;
  int m_CaseSensitive;
  int m_FirstChar;
  int m_CharCount;
  int m_Depth;
  int m_MaxDepth;
};

// Inserts text with value; false when inserted, true for a duplicate.
bool AddName(SearchTree<int>& tree, const char* text, int value);
// Copies the value of text to *out and returns true; false (out untouched) when absent.
bool FindConstant(SearchTree<double>& table, const char* text, double* out);

template <class T>
SearchTree<T>::SearchTree() : m_Children(nullptr), m_Entries(nullptr) {
  SetName("SearchTree");
  SetDefaults();
}

template <class T>
void SearchTree<T>::SetDefaults() {
  m_CaseSensitive = 0;
  m_FirstChar = 32;
  m_CharCount = 96;
  m_Depth = 0;
  m_MaxDepth = 2;
}

template <class T>
void SearchTree<T>::Clear() {
  delete m_Entries;
  m_Entries = nullptr;
  delete[] m_Children;
  m_Children = nullptr;
  SetDefaults();
}

template <class T>
bool SearchTree<T>::NamesEqual(const String& a, const String& b) const {
  const char* ta = a.GetText() + m_Depth;
  const char* tb = b.GetText() + m_Depth;
  return (m_CaseSensitive ? a.StrCmp(ta, tb) : a.StrICmp(ta, tb)) == 0;
}

template <class T>
bool SearchTree<T>::BranchChar(const String& name, int* c) {
  *c = static_cast<signed char>(name.GetText()[m_Depth]);
  if (*c < m_FirstChar || *c >= m_FirstChar + m_CharCount) {
    Error("Character in name string out of range: %i", *c);
    return false;
  }
  return true;
}

template <class T>
T* SearchTree<T>::Insert(const String& name) {
  int length = name.GetLength();
  if (length <= 0) {
    Error("Empty name string");
    return nullptr;
  }
  if (StoresHere(length)) {
    if (!m_Entries) m_Entries = new EntryList;
    for (int pos = 0; pos < m_Entries->GetCount(); ++pos)
      if (NamesEqual(name, m_Entries->Get(pos)->name)) return nullptr;
    DataEntry* entry = m_Entries->GetByNr(m_Entries->New());
    entry->name = name;
    return &entry->data;
  }
  if (!m_Children) {
    m_Children = new SearchTree[m_CharCount];
    for (int i = 0; i < m_CharCount; ++i) {
      SearchTree& child = m_Children[i];
      child.m_CaseSensitive = m_CaseSensitive;
      child.m_FirstChar = m_FirstChar;
      child.m_CharCount = m_CharCount;
      child.m_MaxDepth = m_MaxDepth;
      child.m_Depth = m_Depth + 1;
    }
  }
  int c;
  if (!BranchChar(name, &c)) return nullptr;
  if (!m_CaseSensitive && c >= 'a' && c <= 'z') c -= 32;
  return m_Children[c - m_FirstChar].Insert(name);
}

template <class T>
T* SearchTree<T>::FindHere(const String& name) {
  if (!m_Entries) return nullptr;
  for (int pos = 0; pos < m_Entries->GetCount(); ++pos) {
    DataEntry* entry = m_Entries->Get(pos);
    if (NamesEqual(name, entry->name)) return &entry->data;
  }
  return nullptr;
}

template <class T>
T* SearchTree<T>::Find(const String& name) {
  int length = name.GetLength();
  if (length <= 0) {
    Error("Empty name string");
    return nullptr;
  }
  if (StoresHere(length)) return FindHere(name);
  int c;
  if (!BranchChar(name, &c)) return nullptr;
  if (!m_Children) return nullptr;
  if (m_CaseSensitive) return m_Children[c - m_FirstChar].Find(name);
  int upper = (c >= 'a' && c <= 'z') ? c - 32 : c;
  int lower = (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (T* found = m_Children[upper - m_FirstChar].Find(name)) return found;
  return m_Children[lower - m_FirstChar].Find(name);
}
