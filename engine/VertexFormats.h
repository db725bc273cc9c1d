// VertexFormats.h - the four vertex formats of the engine's vertex lists,
// with their flexible-vertex-format codes.
#pragma once

#include <cstdint>

// Position and one texture coordinate pair (D3DFVF_XYZ | D3DFVF_TEX1).
struct VRK_VertexPosTex {
  float x, y, z;
  float u, v;
  static constexpr uint32_t kFvf = 0x002 | 0x100;
};

// Lit vertex: position, diffuse colour, texture coordinates
// (D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1).
struct VRK_LVertex {
  float x, y, z;
  uint32_t diffuse;
  float u, v;
  static constexpr uint32_t kFvf = 0x002 | 0x040 | 0x100;
};

// Point sprite: position, point size, diffuse colour
// (D3DFVF_XYZ | D3DFVF_PSIZE | D3DFVF_DIFFUSE).
struct VRK_PointVertex {
  float x, y, z;
  float size;
  uint32_t diffuse;
  static constexpr uint32_t kFvf = 0x002 | 0x020 | 0x040;
};

// Transformed and lit vertex in screen space
// (D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1).
struct VRK_TLVertex {
  float x, y, z, rhw;
  uint32_t diffuse;
  float u, v;
  static constexpr uint32_t kFvf = 0x004 | 0x040 | 0x100;
};
