#include "engine/VRK_ResourceBase.h"

#include "framework/ResourceManager.h"

int VRK_ResourceBase::IsValid() {
  if (!m_Manager) return 0;
  return m_Manager->IsValid(m_ResourceId) && m_Manager->GetKey(m_ResourceId) ? 1 : 0;
}
