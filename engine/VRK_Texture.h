// VRK_Texture.h - up to four Direct3D 9 texture layers, an optional sequence
// of frame textures and one further interface, as a framework resource object.
//
// Layer and frame textures belong to the resource manager's records and are
// released only when the manager reports the last reference gone; the further
// interface (m_AuxInterface) is the texture's own and always released.
#pragma once

#include <cstdint>

#include "engine/LayerParams.h"
#include "engine/VRK_SurfaceBase.h"

// Layer textures alive in the process that are counted (not external).
extern int LiveLayerTextureCount;

struct TextureLayer {
  int resourceId = -1;
  IDirect3DTexture9* texture = nullptr;
  int external = 0;  // set for a texture that LiveLayerTextureCount does not count
  LayerParams params;
  uint8_t enabled = 1;
  String name;
  int value = -1;
};

struct FrameSequence {
  int frameCount = 0;
  float frameTime = 0.0f;
  float frameDuration = 0.2f;
  int* frameIds = nullptr;  // owned, frameCount resource ids
  int currentFrame = -1;
  int counters[2] = {0, 0};
  IDirect3DTexture9** frames = nullptr;  // owned array, frameCount textures

  // Frees both arrays and restores the defaults.
  void Reset();
};

struct TexCoord {
  float u;
  float v;
};

class VRK_Texture final : public VRK_SurfaceBase {
 public:
  VRK_Texture();
  ~VRK_Texture() { Release(); }
  VRK_Texture(const VRK_Texture&) = delete;
  VRK_Texture& operator=(const VRK_Texture&) = delete;

  // 0 without a manager; a current layer without a resource (a negative id)
  // counts as valid, otherwise the manager's record must be live with a key.
  int IsValid() override;
  // The manager record's second name for the current layer's resource; empty
  // without a manager or a live resource.
  String GetName() override;
  int Lock(const RECT* area, DWORD flags) override;  // level m_LockLevel of m_Texture
  int Unlock() override;
  RECT GetRect() override;  // the texture-coordinate frame in pixels
  SurfaceSize GetSize() override;
  int QuerySize(SurfaceSize& size) override;  // size of level m_LockLevel, at least 1 x 1
  int IsCreated() override { return m_Texture ? 1 : 0; }

  int Release();
  void Reset();

  TextureLayer m_Layers[4];
  FrameSequence m_Frames;
  int m_Width;
  int m_Height;
  int m_LockLevel;
  TexCoord m_TexOrigin;
  TexCoord m_TexAxisU;
  TexCoord m_TexAxisV;
  IDirect3DTexture9* m_Texture;
  int m_CurrentLayer;
  IUnknown* m_AuxInterface;
};
