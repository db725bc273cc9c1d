// ResourceManager.h - reference-counted registries of resources known by file
// name, id and integer key.
//
// Classes: VRK_Resource, VRK_ImageResource, VRK_ResourceManagerBase,
// VRK_ResourceManagerTemplate<T>.
// An id is the record's object number in the manager's DynaMem: it stays valid
// for the record's life and is handed out again once the record is deleted.
// Acquire raises a record's count, Unacquire drops it and deletes the record
// when nobody holds it. A miss returns -1 so that the caller can load the
// resource and AddResource it; id -1 is accepted as "no resource" everywhere.
#pragma once

#include "base/DynaMem.h"
#include "base/String.h"
#include "framework/VRK_Base.h"

struct VRK_Resource {
  int key = 0;        // given at registration; 0 marks a record the resource objects reject
  String fileName;    // compared by Acquire(fileName), ignoring case
  String secondName;  // stored only
  int refCount = 0;
};

// A resource record with the image's properties; the manager uses only the
// four fields of VRK_Resource.
struct VRK_ImageResource : VRK_Resource {
  int width = 0;
  int height = 0;
  int format = 0;  // a D3DFORMAT
  int levelCount = 0;
};

class VRK_ResourceManagerBase : public VRK_Base {
 public:
  VRK_ResourceManagerBase();  // named "ResourceManager"

  virtual int Acquire(int id) = 0;                // id, or -1 for id -1
  virtual int AcquireByKey(int key) = 0;          // first record with the key, or -1
  virtual int Acquire(const char* fileName) = 0;  // first record with the name, or -1
  virtual int AddResource(int key, const char* fileName, const char* secondName) = 0;
  virtual int Unacquire(int id) = 0;                      // 1 when deleted (or id -1), 0 when still held
  virtual int GetKey(int id) = 0;                         // id must be valid
  virtual int IsValid(int id) = 0;                        // 1 when the id names a live record
  virtual int GetRefCount(int id) = 0;                    // 0 for ids below 1; others must be valid
  virtual VRK_Resource* GetByPosition(int position) = 0;  // position < GetCount()
  virtual int GetCount() = 0;
};

template <class T>
class VRK_ResourceManagerTemplate : public VRK_ResourceManagerBase {
 public:
  int Acquire(int id) override;
  int AcquireByKey(int key) override;
  int Acquire(const char* fileName) override;
  int AddResource(int key, const char* fileName, const char* secondName) override;
  int Unacquire(int id) override;
  int GetKey(int id) override { return m_Resources.GetByNr(id)->key; }
  int IsValid(int id) override;
  int GetRefCount(int id) override { return id < 1 ? 0 : m_Resources.GetByNr(id)->refCount; }
  T* GetByPosition(int position) override { return m_Resources.Get(position); }
  int GetCount() override { return m_Resources.GetCount(); }

 private:
  // Id of the first record in position order that `matches`, or -1.
  template <class Match>
  int FindFirst(Match matches);

  DynaMem<T, 4096, 1> m_Resources;
};

extern template class VRK_ResourceManagerTemplate<VRK_Resource>;
extern template class VRK_ResourceManagerTemplate<VRK_ImageResource>;

template <class T>
int VRK_ResourceManagerTemplate<T>::IsValid(int id) {
  return id >= 0 && id < m_Resources.GetCapacity() && m_Resources.GetByNr(id) != nullptr;
}

template <class T>
template <class Match>
int VRK_ResourceManagerTemplate<T>::FindFirst(Match matches) {
  // The store is never sorted, so its positions run in slot order: walking the
  // occupied slots visits the records by position.
  int visited = 0;
  for (int id = 0; id < m_Resources.GetCapacity() && visited < m_Resources.GetCount(); ++id) {
    T* record = m_Resources.GetByNr(id);
    if (!record) continue;
    ++visited;
    if (matches(*record)) return id;
  }
  return -1;
}

template <class T>
int VRK_ResourceManagerTemplate<T>::Acquire(int id) {
  if (id == -1) return -1;
  if (!IsValid(id)) Error("Invalid ID number in Acquire:%i", id);
  ++m_Resources.GetByNr(id)->refCount;
  return id;
}

template <class T>
int VRK_ResourceManagerTemplate<T>::AcquireByKey(int key) {
  int id = FindFirst([key](const T& record) { return record.key == key; });
  if (id >= 0) ++m_Resources.GetByNr(id)->refCount;
  return id;
}

template <class T>
int VRK_ResourceManagerTemplate<T>::Acquire(const char* fileName) {
  if (!fileName || !fileName[0]) Error("Invalid file name in Acquire!");
  const String wanted(fileName);
  int id = FindFirst([&wanted](const T& record) {
    return !record.fileName.IsAbsent() && record.fileName.GetLength() > 0 &&
           record.fileName.CompareNoCase(wanted) == 0;
  });
  if (id >= 0) ++m_Resources.GetByNr(id)->refCount;
  return id;
}

template <class T>
int VRK_ResourceManagerTemplate<T>::AddResource(int key, const char* fileName, const char* secondName) {
  int id = m_Resources.New();
  T* record = m_Resources.GetByNr(id);
  record->fileName = fileName;
  record->secondName = secondName;
  record->key = key;
  record->refCount = 1;
  return id;
}

template <class T>
int VRK_ResourceManagerTemplate<T>::Unacquire(int id) {
  if (id == -1) return 1;
  if (!IsValid(id)) Error("Invalid ID number in Unacquire");
  if (--m_Resources.GetByNr(id)->refCount >= 1) return 0;
  m_Resources.Delete(id);
  return 1;
}
