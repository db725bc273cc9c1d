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
}  // namespace

VRK_Gfx::VRK_Gfx() {
  for (int i = 0; i < 256; ++i) {
    WORD level = static_cast<WORD>(i * 257);  // i * 65535 / 255
    m_GammaRamp.red[i] = m_GammaRamp.green[i] = m_GammaRamp.blue[i] = level;
  }
  SetName("VRK_Gfx");
  // (engine: the texture catalogue's buffer)
  ResetState();
  CheckDirectXPresent();
  CreateDirect3D();
  // (engine: the text output container's owner pointer)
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
  // (engine: the texture catalogue's buffer)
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

void VRK_Gfx::CheckDirectXPresent() {
  if (!LibraryPresent(kDirect3DLibrary)) Error("At least DirectX 9.0 required!");
  if (!LibraryPresent(kD3DXLibrary))
    Error("Your DirectX 9.0 runtime is too old (d3dx9_30.dll not found).\n"
          "Please download and install latest DirectX");
}

void VRK_Gfx::CreateDirect3D() {
  m_D3D9Library = DynamicLibrary::Load(kDirect3DLibrary);
  Direct3DCreate9Function create = reinterpret_cast<Direct3DCreate9Function>(
      DynamicLibrary::FindExport(m_D3D9Library, "Direct3DCreate9"));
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
  // (engine: the vertex lists, the texture, the text output container and the
  // texture catalogue release here, in that order)
  for (IDirect3DBaseTexture9*& texture : m_StageTextures) ReleaseInterface(texture);
  ReleaseInterface(m_Device);
  ReleaseInterface(m_D3D);
  DynamicLibrary::Free(m_D3D9Library);
  m_D3D9Library = nullptr;
}
