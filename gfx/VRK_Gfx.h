// VRK_Gfx.h - the graphics device object: DirectX checks, the Direct3D 9
// interface, the adapter and mode queries, and the engine objects it owns.
//
// Construction checks that d3d9.dll and d3dx9_30.dll can be loaded and creates
// IDirect3D9 through Direct3DCreate9 taken from d3d9.dll at run time (neither
// DLL is import-linked); d3d9.dll stays loaded while m_D3D lives. A failed
// check throws VRK_Error. No rendering device is created by the options
// program, so m_Device stays null. One instance, reached through g_Gfx.
//
// Members are built in declaration order and destroyed in reverse: the
// engine objects (material, texture, surface, resource managers, model
// loader, vertex lists, text container, texture catalogue) sit between the
// object's own settings in a fixed order that the shutdown relies on.
#pragma once

#include <memory>

#include "base/DynaMem.h"
#include "base/String.h"
#include "engine/DAZLoader.h"
#include "engine/MaterialState.h"
#include "engine/VRK_PrintfContainer.h"
#include "engine/VRK_Surface.h"
#include "engine/VRK_Texture.h"
#include "engine/VRK_TextureCatalogue.h"
#include "engine/VRK_VertexList.h"
#include "framework/ResourceManager.h"
#include "framework/VRK_Base.h"
#include "gfx/DisplayModes.h"
#include "gfx/FileValidator.h"
#include "platform/D3D9.h"
#include "platform/DynamicLibrary.h"

class VRK_Gfx : public VRK_Base {
 public:
  VRK_Gfx();  // throws VRK_Error when DirectX 9 or D3DX 9 (version 30) is missing
  ~VRK_Gfx();
  VRK_Gfx(const VRK_Gfx&) = delete;
  VRK_Gfx& operator=(const VRK_Gfx&) = delete;

  // Description of adapter `adapter` (below the adapter count), widened byte by byte.
  wString GetAdapterName(int adapter);
  // Replaces `modes` with the full-screen modes of m_Adapter in `format`
  // (21 is asked as 22) that are at least 1024 wide and `minHeight` high: one
  // entry per run of equal resolutions, with the run's highest refresh rate,
  // in display-mode order. A failing query raises an error and leaves `modes` as it was.
  // A non-null `screen` also lets modes of its width and height through below `minHeight`.
  void GetDisplayModes(DisplayModeList& modes, D3DFORMAT format, unsigned minHeight,
                       const D3DDISPLAYMODE* screen = nullptr);
  // The mode the desktop of `adapter` runs in now; false (mode untouched, a warning
  // logged) when Direct3D cannot say.
  bool GetDesktopMode(int adapter, D3DDISPLAYMODE& mode);
  // The name of the monitor adapter `adapter` drives, empty when the system has none.
  wString GetAdapterMonitorName(int adapter);

  IDirect3D9* m_D3D;
  IDirect3DDevice9* m_Device;
  int m_Adapter;  // ordinal of the adapter that GetDisplayModes asks about

 private:
  friend struct VRK_GfxEngineAccess;  // the engine-members test looks at its members

  void ResetState();
  // Leaves d3d9.dll loaded in `direct3D` for the caller to free.
  void CheckDirectXPresent(DynamicLibrary::Handle& direct3D);
  void CreateDirect3D();
  // Releases every Direct3D interface held by the object and its members.
  void ReleaseAll();

  template <class Interface>
  static void ReleaseInterface(Interface*& pointer) {
    if (pointer) pointer->Release();
    pointer = nullptr;
  }

  static const int kWorkBufferSize = 65536;

  MaterialState m_Material;
  int m_IntSettings[3] = {0, 1, 1};
  float m_FloatSettings[3] = {0.0f, 1.0f, 0.5f};
  String m_SettingTexts[2];
  CFileValidator m_FileValidators[2];
  VRK_Texture m_Texture;
  String m_Text;
  VRK_Surface m_Surface;
  VRK_ResourceManagerTemplate<VRK_ImageResource> m_ImageManagers[2];
  VRK_ResourceManagerTemplate<VRK_Resource> m_ResourceManagers[3];
  DAZLoader m_ModelLoader;
  float m_ListFloats[6] = {1.0f, 0.0f, 0.0f, 64.0f, 1.0f, 4.0f};
  int m_ListInts[3] = {0, 0, 0};
  float m_FloatBlock[42] = {};  // unused here; keeps the fixed member layout of the device object
  D3DCOLOR m_Colour = 0xFF000000;
  D3DGAMMARAMP m_GammaRamp;  // the identity ramp
  D3DCOLOR m_Colours[2] = {0xFF000000, 0xFF000000};
  VRK_VertexListTemp<VRK_TLVertex> m_TLVertexLists[2];
  VRK_VertexListTemp<VRK_LVertex> m_LVertexLists[2];
  VRK_VertexListTemp<VRK_VertexPosTex> m_PosTexVertexList;
  VRK_VertexListTemp<VRK_PointVertex> m_PointVertexList;
  unsigned char m_StateBlock[320] = {};  // unused here; keeps the fixed member layout
  int m_StateInts[4] = {0, 0, 0, 0};
  float m_StateFloats[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  D3DCOLOR m_StateColour = 0xFF000000;
  VRK_PrintfContainer m_PrintfContainer;
  VRK_TextureCatalogue m_TextureCatalogue;

  // Rendering state, set by ResetState; the options program never renders.
  IDirect3DSurface9* m_BackBuffer;            // released before the engine members
  IDirect3DSurface9* m_DepthStencil;          // released before the engine members
  IDirect3DBaseTexture9* m_StageTextures[8];  // released after them
  DWORD m_RenderStates[256];
  DWORD m_TextureStageStates[8][33];
  float m_Transforms[3][16];  // world, view, projection
  D3DCOLOR m_AmbientLight;
  D3DCOLOR m_FogColour;
  float m_FogStart;
  float m_FogEnd;
  float m_FogDensity;
  int m_FrameCount;
  int m_DrawCallCount;

  DynamicLibrary::Handle m_D3D9Library = nullptr;  // keeps d3d9.dll loaded for m_D3D
  unsigned char* m_WorkBuffers[2] = {nullptr, nullptr};
  // The texture catalogue's work buffer; a holder, so that a constructor
  // that fails after allocating it does not leak it.
  std::unique_ptr<unsigned char[]> m_CatalogueBuffer;
};

extern VRK_Gfx* g_Gfx;  // the one device object, set by the options dialog

// The texts of the errors that say DirectX is missing, as the device object's constructor
// reports them: a report that shows them in another language knows them by these.
extern const char kDirectXMissingText[];  // no d3d9.dll
extern const char kD3DXMissingText[];     // no d3dx9_30.dll
