// VRK_ShaderEffect.h - a loaded shader effect as a framework resource object,
// and EffectBinding, an effect with its name and parameter slots.
//
// The effect record belongs to the resource manager's record: Release frees
// it only when the manager reports the last reference gone.
#pragma once

#include <cstdint>

#include "base/String.h"
#include "engine/VRK_ResourceBase.h"
#include "platform/D3D9.h"

struct EffectParameter {
  uint32_t handle;
  uint32_t type;
  uint8_t* buffer;  // owned
  uint32_t size;
};

struct EffectRecord {
  IUnknown* effect;             // the effect's COM interface
  EffectParameter* parameters;  // owned array
  int parameterCount;
};

class VRK_ShaderEffect final : public VRK_ResourceBase {
 public:
  VRK_ShaderEffect();
  ~VRK_ShaderEffect() { Release(); }
  VRK_ShaderEffect(const VRK_ShaderEffect&) = delete;
  VRK_ShaderEffect& operator=(const VRK_ShaderEffect&) = delete;

  int Release();

  EffectRecord* m_Effect;
  int m_Technique;
  int m_Pass;
  uint8_t m_Flags[6];  // 1, 1, 0, 1, 1, 1

 private:
  void SetDefaults();
};

struct ScalarSlot {
  uint8_t set = 0;
  uint32_t value = 0;
};

struct VectorSlot {
  float value[3] = {0.0f, 0.0f, 0.0f};
  uint8_t set = 0;
};

struct EffectBinding {
  VRK_ShaderEffect effect;
  String name;
  ScalarSlot scalars[8];
  VectorSlot vectors[8];
};
