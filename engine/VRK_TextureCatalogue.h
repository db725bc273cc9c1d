// VRK_TextureCatalogue.h - a name index of textures, with a work buffer that
// the graphics device object owns and lends it.
#pragma once

#include <cstdint>

#include "base/SearchTree.h"
#include "framework/VRK_Base.h"

class VRK_TextureCatalogue : public VRK_Base {
 public:
  struct TextureData {
    int32_t resourceId = -1;
    int32_t width = 0;
    int32_t height = 0;
  };

  static const int kBufferSize = 65536;

  VRK_TextureCatalogue();
  ~VRK_TextureCatalogue() { m_Catalogue.Clear(); }
  VRK_TextureCatalogue(const VRK_TextureCatalogue&) = delete;
  VRK_TextureCatalogue& operator=(const VRK_TextureCatalogue&) = delete;

  void Release() { m_Catalogue.Clear(); }

  int32_t m_Count;
  SearchTree<TextureData> m_Catalogue;
  uint8_t* m_Buffer;  // kBufferSize bytes, not owned
};
