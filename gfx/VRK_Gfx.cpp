#include "gfx/VRK_Gfx.h"

#include <cstring>

namespace {
const char kDirect3DLibrary[] = "d3d9.dll";
const char kD3DXLibrary[] = "d3dx9_30.dll";
const UINT kSdkVersion = 32;  // D3D_SDK_VERSION of the DirectX 9.0c SDK

// True when the library can be loaded; it is freed again at once.
bool LibraryPresent(const char* fileName) {
  DynamicLibrary::Handle library = DynamicLibrary::Load(fileName);
  if (!library) return false;
  DynamicLibrary::Free(library);
  return true;
}

// Frees the library it holds when it goes out of scope, on every path out of the constructor.
struct HeldLibrary {
  DynamicLibrary::Handle library = nullptr;
  ~HeldLibrary() { DynamicLibrary::Free(library); }
};
}  // namespace

const char kDirectXMissingText[] = "At least DirectX 9.0 required!";
const char kD3DXMissingText[] =
    "Your DirectX 9.0 runtime is too old (d3dx9_30.dll not found).\n"
    "Please download and install latest DirectX";

VRK_Gfx::VRK_Gfx() {
  for (int i = 0; i < 256; ++i) {
    WORD level = static_cast<WORD>(i * 257);  // i * 65535 / 255
    m_GammaRamp.red[i] = m_GammaRamp.green[i] = m_GammaRamp.blue[i] = level;
  }
  SetName("VRK_Gfx");
  m_CatalogueBuffer.reset(new unsigned char[VRK_TextureCatalogue::kBufferSize]);
  m_TextureCatalogue.m_Buffer = m_CatalogueBuffer.get();
  ResetState();
  {
    // d3d9.dll stays loaded from its presence check until the load that
    // Direct3DCreate9 comes from holds it: freeing it in between would unload
    // the library and its dependencies only to load them all again.
    HeldLibrary checkedDirect3D;
    CheckDirectXPresent(checkedDirect3D.library);
    CreateDirect3D();
  }
  m_PrintfContainer.m_Gfx = this;
  try {
    for (unsigned char*& buffer : m_WorkBuffers) buffer = new unsigned char[kWorkBufferSize];
  } catch (...) {
    for (unsigned char* buffer : m_WorkBuffers) delete[] buffer;
    ReleaseAll();
    throw;
  }
}

VRK_Gfx::~VRK_Gfx() {
  for (unsigned char*& buffer : m_WorkBuffers) {
    delete[] buffer;
    buffer = nullptr;
  }
  m_TextureCatalogue.m_Buffer = nullptr;
  m_CatalogueBuffer.reset();
  ReleaseAll();
}

void VRK_Gfx::ResetState() {
  m_D3D = nullptr;
  m_Device = nullptr;
  m_Adapter = 0;
  m_BackBuffer = nullptr;
  m_DepthStencil = nullptr;
  for (IDirect3DBaseTexture9*& texture : m_StageTextures) texture = nullptr;
  // 0xFFFFFFFF is never a valid state, so the first Set of each one goes through.
  std::memset(m_RenderStates, 0xFF, sizeof(m_RenderStates));
  std::memset(m_TextureStageStates, 0xFF, sizeof(m_TextureStageStates));
  for (float(&matrix)[16] : m_Transforms) {
    for (int i = 0; i < 16; ++i) matrix[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  }
  m_AmbientLight = 0xFF000000;
  m_FogColour = 0xFF000000;
  m_FogStart = 0.0f;
  m_FogEnd = 1.0f;
  m_FogDensity = 1.0f;
  m_FrameCount = 0;
  m_DrawCallCount = 0;
}

void VRK_Gfx::CheckDirectXPresent(DynamicLibrary::Handle& direct3D) {
  direct3D = DynamicLibrary::Load(kDirect3DLibrary);
  if (!direct3D) Error("%s", kDirectXMissingText);
  if (!LibraryPresent(kD3DXLibrary)) Error("%s", kD3DXMissingText);
}

void VRK_Gfx::CreateDirect3D() {
  m_D3D9Library = DynamicLibrary::Load(kDirect3DLibrary);
  Direct3DCreate9Function create =
      reinterpret_cast<Direct3DCreate9Function>(DynamicLibrary::FindExport(m_D3D9Library, "Direct3DCreate9"));
  if (create) m_D3D = create(kSdkVersion);
  if (!m_D3D) {
    DynamicLibrary::Free(m_D3D9Library);
    m_D3D9Library = nullptr;
    Error("Direct3DCreate9 failed!");
  }
}

void VRK_Gfx::ReleaseAll() {
  ReleaseInterface(m_BackBuffer);
  ReleaseInterface(m_DepthStencil);
  VRK_VertexList* lists[] = {&m_TLVertexLists[1], &m_TLVertexLists[0], &m_LVertexLists[0],
                             &m_LVertexLists[1],  &m_PosTexVertexList, &m_PointVertexList};
  for (VRK_VertexList* list : lists) list->ReleaseBuffer();
  m_Texture.Release();
  m_PrintfContainer.Clear();
  m_PrintfContainer.m_VertexList.ReleaseBuffer();
  m_TextureCatalogue.Release();
  for (IDirect3DBaseTexture9*& texture : m_StageTextures) ReleaseInterface(texture);
  ReleaseInterface(m_Device);
  ReleaseInterface(m_D3D);
  DynamicLibrary::Free(m_D3D9Library);
  m_D3D9Library = nullptr;
}
