#include "engine/VRK_ShaderEffect.h"

#include "framework/ResourceManager.h"

VRK_ShaderEffect::VRK_ShaderEffect() {
  SetName("VRK_ShaderEffect");
  SetDefaults();
}

void VRK_ShaderEffect::SetDefaults() {
  static const uint8_t kDefaultFlags[6] = {1, 1, 0, 1, 1, 1};
  m_Effect = nullptr;
  m_Manager = nullptr;
  m_ResourceId = -1;
  m_Technique = 0;
  m_Pass = -1;
  for (int i = 0; i < 6; ++i) m_Flags[i] = kDefaultFlags[i];
}

int VRK_ShaderEffect::Release() {
  if (m_Effect && m_Manager && m_Manager->Unacquire(m_ResourceId)) {
    if (m_Effect->effect) m_Effect->effect->Release();
    for (int i = 0; i < m_Effect->parameterCount; ++i) delete[] m_Effect->parameters[i].buffer;
    delete[] m_Effect->parameters;
    delete m_Effect;
  }
  SetDefaults();
  return 1;
}
