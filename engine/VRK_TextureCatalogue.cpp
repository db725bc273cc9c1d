#include "engine/VRK_TextureCatalogue.h"

VRK_TextureCatalogue::VRK_TextureCatalogue() : m_Count(0), m_Buffer(nullptr) {
  SetName("VRK_TextureCatalogue");
}
