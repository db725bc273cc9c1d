#include "files/MemStreams.h"

#include <cstring>

HRESULT CInStreamMem::QueryInterface(const void*, void** object) {
  if (object) *object = nullptr;
  return E_NOINTERFACE;
}

ULONG CInStreamMem::AddRef() { return ++m_RefCount; }

ULONG CInStreamMem::Release() {
  if (--m_RefCount != 0) return m_RefCount;
  delete this;
  return 0;
}

HRESULT CInStreamMem::Read(void* data, uint32_t size, uint32_t* processedSize) {
  uint32_t left = m_Size - m_Position;
  uint32_t count = size < left ? size : left;
  if (count > 0) memcpy(data, m_Data + m_Position, count);
  m_Position += count;
  if (processedSize) *processedSize = count;
  return S_OK;
}

HRESULT COutStreamMem::QueryInterface(const void*, void** object) {
  if (object) *object = nullptr;
  return E_NOINTERFACE;
}

ULONG COutStreamMem::AddRef() { return ++m_RefCount; }

ULONG COutStreamMem::Release() {
  if (--m_RefCount != 0) return m_RefCount;
  delete this;
  return 0;
}

HRESULT COutStreamMem::Write(const void* data, uint32_t size, uint32_t* processedSize) {
  uint64_t room = m_Position < m_Capacity ? m_Capacity - m_Position : 0;
  uint32_t count = room < size ? static_cast<uint32_t>(room) : size;
  if (count > 0) memcpy(m_Buffer + m_Position, data, count);
  m_Position += count;
  if (processedSize) *processedSize = count;
  if (count < size) {
    m_Overflow = true;
    return E_FAIL;
  }
  return S_OK;
}
