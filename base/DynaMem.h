// DynaMem.h - owning arrays of heap elements with stable object numbers.
//
// Classes: DynaMem<T, N, flag>, DynaMemSort<T, N, flag>.
// Every element is its own heap object and keeps its slot (object number) for
// its whole life: growth moves only the pointer array, so element pointers
// stay valid until the element is deleted. A second array, the index, lists
// the occupied slots so that Get walks the elements by position; it is rebuilt
// lazily in slot order after changes, and DynaMemSort::Sort reorders it.
// Misuse is reported through ErrorClassSimple::Error, which throws ErrorMsg.
//
// Sorting customisation point: DynaMemSort orders elements with an unqualified
// call CompareElements(const T& a, const T& b), found by argument-dependent
// lookup, returning < 0, 0 or > 0 like strcmp. The generic fallback below uses
// operator<. Declare an overload in the element type's namespace (the global
// namespace for C records such as _D3DDISPLAYMODE) before Sort is instantiated.
#pragma once

#include <algorithm>

#include "base/ErrorClass.h"

template <class T>
int CompareElements(const T& a, const T& b) {
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

// flag is 1 in every instance and changes nothing; it stays for the type's fixed spelling.
template <class T, int N, int flag = 1>
class DynaMem : public ErrorClassSimple {
 public:
  DynaMem() = default;
  DynaMem(const DynaMem&) = delete;  // owns its elements
  DynaMem& operator=(const DynaMem&) = delete;
  ~DynaMem();

  int New();                   // object number of a new default-constructed element
  bool Delete(int nr);         // destroys element nr; a free number is an error
  void DeleteAll();            // keeps the capacity
  void SetSize(int capacity);  // not below the highest occupied slot + 1
  int GetCount() const { return m_Count; }
  int GetCapacity() const { return m_Capacity; }
  T* Get(int pos);  // element at index position, 0 <= pos < GetCount()
  // Element in slot nr, null for a free slot; 0 <= nr < GetCapacity().
  T* GetByNr(int nr) const { return m_Items ? m_Items[nr] : nullptr; }
  void UpdateIndex();  // rebuilds the index in slot order when it is stale

 protected:
  void AllocArrays();
  int FindFreeSlot();

  T** m_Items = nullptr;   // one pointer per slot, null when free
  int* m_Index = nullptr;  // first m_Count entries: occupied slots in walking order
  int m_Count = 0;
  int m_FirstFree = 0;  // every slot below it is occupied
  int m_Capacity = N;
  int m_Fixed = 0;  // above 0: refuses to grow and never rebuilds its index
  int m_IndexDirty = 1;
};

template <class T, int N, int flag = 1>
class DynaMemSort : public DynaMem<T, N, flag> {
 public:
  // Orders the index by CompareElements; holds until the next New, Delete or
  // DeleteAll, after which Get walks slot order again.
  void Sort();
};

template <class T, int N, int flag>
DynaMem<T, N, flag>::~DynaMem() {
  if (m_Items && m_Index) DeleteAll();
  delete[] m_Index;
  delete[] m_Items;
}

template <class T, int N, int flag>
void DynaMem<T, N, flag>::AllocArrays() {
  if (m_Items && m_Index) return;
  delete[] m_Items;
  delete[] m_Index;
  m_Items = nullptr;
  m_Index = nullptr;
  m_Items = new T*[m_Capacity]();
  m_Index = new int[m_Capacity];
  m_IndexDirty = 1;
}

template <class T, int N, int flag>
int DynaMem<T, N, flag>::FindFreeSlot() {
  if (m_Count == m_Capacity) {
    if (m_Fixed > 0) {
      this->Error("Can not expand fixed list");
      return -1;
    }
    SetSize(m_Capacity / 4 + m_Capacity + 8);
  }
  for (int nr = m_FirstFree; nr < m_Capacity; ++nr)
    if (!m_Items[nr]) return nr;
  return -1;
}

template <class T, int N, int flag>
int DynaMem<T, N, flag>::New() {
  AllocArrays();
  int nr = FindFreeSlot();
  if (nr < 0) {
    this->Error("Maximum number of data elements reached: %i", m_Capacity);
    return -1;
  }
  m_Items[nr] = new T;
  ++m_Count;
  m_IndexDirty = 1;
  m_FirstFree = nr + 1;
  return nr;
}

template <class T, int N, int flag>
bool DynaMem<T, N, flag>::Delete(int nr) {
  AllocArrays();
  if (nr < 0 || nr >= m_Capacity || !m_Items[nr]) {
    this->Error("Can not delete object nr: %i", nr);
    return false;
  }
  delete m_Items[nr];
  m_Items[nr] = nullptr;
  if (nr < m_FirstFree) m_FirstFree = nr;
  --m_Count;
  m_IndexDirty = 1;
  return true;
}

template <class T, int N, int flag>
void DynaMem<T, N, flag>::DeleteAll() {
  if (!m_Items || !m_Index) return;
  int destroyed = 0;
  for (int nr = 0; nr < m_Capacity && destroyed < m_Count; ++nr) {
    if (!m_Items[nr]) continue;
    delete m_Items[nr];
    m_Items[nr] = nullptr;
    ++destroyed;
  }
  m_Count = 0;
  m_FirstFree = 0;
  m_IndexDirty = 1;
}

template <class T, int N, int flag>
void DynaMem<T, N, flag>::UpdateIndex() {
  if (!m_IndexDirty || m_Fixed > 0 || !m_Items) return;
  int written = 0;
  for (int nr = 0; nr < m_Capacity && written < m_Count; ++nr)
    if (m_Items[nr]) m_Index[written++] = nr;
  m_IndexDirty = 0;
}

template <class T, int N, int flag>
T* DynaMem<T, N, flag>::Get(int pos) {
  UpdateIndex();
  return m_Items[m_Index[pos]];
}

template <class T, int N, int flag>
void DynaMem<T, N, flag>::SetSize(int capacity) {
  if (m_Fixed > 0) {
    this->Error("Can not SetSize() of fixed list");
    return;
  }
  AllocArrays();
  UpdateIndex();
  int used = 0;  // 1 + the highest occupied slot
  for (int nr = m_Capacity - 1; nr >= 0; --nr) {
    if (m_Items[nr]) {
      used = nr + 1;
      break;
    }
  }
  // An empty list has used == 0, so any size fits it but a negative one,
  // which could never be allocated.
  if (capacity < used || capacity < 0) {
    this->Error("New size too small");
    return;
  }
  T** items = new T*[capacity]();
  int* index = new int[capacity];
  for (int nr = 0; nr < used; ++nr) items[nr] = m_Items[nr];
  for (int pos = 0; pos < m_Count && pos < used; ++pos) index[pos] = m_Index[pos];  // m_Count <= used
  delete[] m_Items;
  delete[] m_Index;
  m_Items = items;
  m_Index = index;
  m_Capacity = capacity;
  m_IndexDirty = 0;
}

template <class T, int N, int flag>
void DynaMemSort<T, N, flag>::Sort() {
  this->UpdateIndex();
  if (this->m_Count < 2) return;
  T** items = this->m_Items;
  std::sort(this->m_Index, this->m_Index + this->m_Count,
            [items](int a, int b) { return CompareElements(*items[a], *items[b]) < 0; });
}
