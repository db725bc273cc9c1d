#include "engine/VRK_PrintfContainer.h"

void PrintfPage::Clear() {
  lines.DeleteAll();
  currentLine = -1;
  cursorX = 0;
  cursorY = 0;
  minWidth = 9.0e9f;
  minHeight = 9.0e9f;
  selection = -1;
  selectionStart = 0;
  selectionEnd = 0;
  marks[0] = marks[1] = marks[2] = -1;
}

VRK_PrintfContainer::VRK_PrintfContainer()
    : m_Gfx(nullptr),
      m_TextureCount(0),
      m_CurrentTexture(0),
      m_CharWidth(0.0f),
      m_CharHeight(0.0f),
      m_CharCount(0),
      m_VertexCount(0),
      m_Area{0.0f, 0.0f, 0.0f, 0.0f},
      m_Colors{0xFF000000, 0xFF000000},
      m_OptionIndex(0),
      m_OptionCount(0),
      m_Clip{0.0f, 0.0f, 0.0f, 0.0f},
      m_Dirty(0) {
  SetName("VRK_PrintfContainer");
}

// The members then die in reverse order: options, page, vertex list,
// textures, the owned block and the string.
VRK_PrintfContainer::~VRK_PrintfContainer() { Clear(); }

void VRK_PrintfContainer::Clear() {
  m_Textures.DeleteAll();
  m_Page.Clear();
  m_TextureCount = 0;
  m_CurrentTexture = 0;
  m_CharCount = 0;
  m_VertexCount = 0;
  m_OptionIndex = 0;
  m_OptionCount = 0;
  m_Dirty = 0;
}
