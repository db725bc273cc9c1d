// VRK_PrintfContainer.h - the text output container: textures, a vertex
// list, a page of lines made of text entities, and output options.
//
// The container owns everything it lists. Its owner pointer names the
// graphics device object and is set by that object once Direct3D exists.
#pragma once

#include <cstdint>

#include "base/DynaMem.h"
#include "base/String.h"
#include "engine/VRK_Texture.h"
#include "engine/VRK_VertexList.h"
#include "framework/VRK_Base.h"

class VRK_Gfx;

// A heap block freed when its holder dies, so that it goes at its place in
// the container's member order.
struct OwnedBytes {
  OwnedBytes() = default;
  OwnedBytes(const OwnedBytes&) = delete;
  OwnedBytes& operator=(const OwnedBytes&) = delete;
  ~OwnedBytes() { delete[] data; }
  uint8_t* data = nullptr;
};

struct PrintfEntity final {
  PrintfEntity() = default;
  PrintfEntity(const PrintfEntity&) = delete;
  PrintfEntity& operator=(const PrintfEntity&) = delete;
  ~PrintfEntity() { delete[] buffer; }

  int32_t kind = 0;
  int32_t start = 0;
  int32_t length = 0;
  char* buffer = nullptr;  // owned
};

struct PrintfLine final {
  DynaMem<PrintfEntity, 32, 1> entities;
};

struct VRK_PrintfOptions final {
  uint32_t color = 0xFF000000;
  float scale = 1.0f;
  int32_t flags = 0;
};

struct PrintfPage {
  PrintfPage() = default;
  PrintfPage(const PrintfPage&) = delete;
  PrintfPage& operator=(const PrintfPage&) = delete;

  // Empties the line list and restores the fields that a new page starts from.
  void Clear();

  DynaMem<PrintfLine, 256, 1> lines;
  int32_t lineHeight = 0;
  uint8_t wrap = 0;
  float indent = 0.0f;
  uint8_t visible = 1;
  int32_t margins[4] = {0, 0, 0, 0};
  uint8_t cursorShown = 0;
  uint8_t cursorChar = '_';
  int32_t cursorLine = -1;
  uint8_t autoScroll = 1;
  int32_t currentLine = -1;
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  float minWidth = 9.0e9f;
  float minHeight = 9.0e9f;
  int32_t selection = -1;
  int32_t selectionStart = 0;
  int32_t selectionEnd = 0;
  int32_t marks[3] = {-1, -1, -1};
};

class VRK_PrintfContainer : public VRK_Base {
 public:
  VRK_PrintfContainer();
  ~VRK_PrintfContainer();
  VRK_PrintfContainer(const VRK_PrintfContainer&) = delete;
  VRK_PrintfContainer& operator=(const VRK_PrintfContainer&) = delete;

  // Destroys the textures and the page's lines and restores the per-page
  // counters; the vertex list, options and owner stay.
  void Clear();

  VRK_Gfx* m_Gfx;
  String m_FontName;
  OwnedBytes m_FontData;
  DynaMem<VRK_Texture, 128, 1> m_Textures;
  int32_t m_TextureCount;
  int32_t m_CurrentTexture;
  VRK_VertexListTemp<VRK_TLVertex> m_VertexList;
  float m_CharWidth;
  float m_CharHeight;
  int32_t m_CharCount;
  PrintfPage m_Page;
  int32_t m_VertexCount;
  float m_Area[4];
  uint32_t m_Colors[2];
  DynaMem<VRK_PrintfOptions, 8, 1> m_Options;
  int32_t m_OptionIndex;
  int32_t m_OptionCount;
  float m_Clip[4];
  uint8_t m_Dirty;
};
