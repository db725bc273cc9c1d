// MemStreams.h - CInStreamMem and COutStreamMem: LZMA driver streams over
// caller-owned memory blocks.
//
// Neither stream owns or allocates its block; both are created with NewObject
// (platform/Memory.h, so a test can refuse them) and die through Release. The
// output stream never writes past its capacity: a write that does not fit
// stores what fits, sets the overflow flag and fails.
#pragma once

#include <cstdint>

#include "files/SequentialStreams.h"

class CInStreamMem final : public ISequentialInStream, public CMyUnknownImp {
 public:
  CInStreamMem(const void* data, uint32_t size) : m_Data(static_cast<const uint8_t*>(data)), m_Size(size) {}

  HRESULT QueryInterface(const void* interfaceId, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT Read(void* data, uint32_t size, uint32_t* processedSize) override;

  const uint8_t* m_Data;
  uint32_t m_Size;
  uint32_t m_Position = 0;
};

class COutStreamMem final : public ISequentialOutStream, public CMyUnknownImp {
 public:
  COutStreamMem(void* buffer, uint64_t capacity)
      : m_Capacity(capacity), m_Buffer(static_cast<uint8_t*>(buffer)) {}

  HRESULT QueryInterface(const void* interfaceId, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT Write(const void* data, uint32_t size, uint32_t* processedSize) override;

  uint64_t m_Capacity;
  uint8_t* m_Buffer;
  uint32_t m_Position = 0;
  bool m_Overflow = false;
};
