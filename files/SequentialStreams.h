// SequentialStreams.h - the reference-counted stream interfaces that the LZMA
// driver codes through, and the counting mixin of their implementations.
//
// Modelled on COM: AddRef/Release count references and the object deletes
// itself when the count drops to 0. No interface is answered by
// QueryInterface. Needs platform/Win32Types.h for HRESULT and ULONG.
#pragma once

#include <cstdint>

#include "platform/Win32Types.h"

class ISequentialInStream {
 public:
  virtual HRESULT QueryInterface(const void* interfaceId, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Copies at most size bytes into data; *processedSize (if given) gets the count.
  virtual HRESULT Read(void* data, uint32_t size, uint32_t* processedSize) = 0;

 protected:
  ~ISequentialInStream() = default;
};

class ISequentialOutStream {
 public:
  virtual HRESULT QueryInterface(const void* interfaceId, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Stores size bytes; fails when not all of them could be stored.
  virtual HRESULT Write(const void* data, uint32_t size, uint32_t* processedSize) = 0;

 protected:
  ~ISequentialOutStream() = default;
};

// The reference count shared by the stream implementations.
class CMyUnknownImp {
 public:
  ULONG m_RefCount = 0;
};
