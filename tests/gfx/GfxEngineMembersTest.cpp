// The engine's members of the graphics device object: their places, their
// share of construction and their release order at shutdown.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "base/ErrorClass.h"
#include "gfx/VRK_Gfx.h"
#include "tests/support/D3D9StandIn.h"
#include "tests/support/FakeD3DResources.h"

struct VRK_GfxEngineAccess {
  // Engine members with some of the device object's own ones between them,
  // in the order of declaration (and so of construction).
  static std::vector<const void*> MembersInOrder(const VRK_Gfx& g) {
    return {&g.m_Material,
            &g.m_IntSettings,
            &g.m_Texture,
            &g.m_Text,
            &g.m_Surface,
            &g.m_ImageManagers[1],
            &g.m_ResourceManagers[2],
            &g.m_ModelLoader,
            &g.m_ListFloats,
            &g.m_Colours,
            &g.m_TLVertexLists[0],
            &g.m_TLVertexLists[1],
            &g.m_LVertexLists[0],
            &g.m_LVertexLists[1],
            &g.m_PosTexVertexList,
            &g.m_PointVertexList,
            &g.m_StateColour,
            &g.m_PrintfContainer,
            &g.m_TextureCatalogue};
  }
  static MaterialState& Material(VRK_Gfx& g) { return g.m_Material; }
  static VRK_Texture& Texture(VRK_Gfx& g) { return g.m_Texture; }
  static VRK_PrintfContainer& Printf(VRK_Gfx& g) { return g.m_PrintfContainer; }
  static VRK_TextureCatalogue& Catalogue(VRK_Gfx& g) { return g.m_TextureCatalogue; }
  static DAZLoader& ModelLoader(VRK_Gfx& g) { return g.m_ModelLoader; }
  static std::vector<VRK_VertexList*> ListsInMemberOrder(VRK_Gfx& g) {
    return {&g.m_TLVertexLists[0], &g.m_TLVertexLists[1], &g.m_LVertexLists[0],
            &g.m_LVertexLists[1],  &g.m_PosTexVertexList, &g.m_PointVertexList};
  }
  // Interfaces of the device state, released before and after the engine members.
  static IDirect3DSurface9*& BackBuffer(VRK_Gfx& g) { return g.m_BackBuffer; }
  static IDirect3DSurface9*& DepthStencil(VRK_Gfx& g) { return g.m_DepthStencil; }
  static IDirect3DBaseTexture9*& StageTexture(VRK_Gfx& g, int stage) { return g.m_StageTextures[stage]; }
};

namespace {

typedef VRK_GfxEngineAccess Access;

// A fake interface that tells `note` of each AddRef and Release, to place
// the acquisitions and releases among the other events of a lifetime.
template <class Fake>
struct Recording : Fake {
  std::function<void(const char* event)> note;
  ULONG HALVO_D3DCALL AddRef() override {
    note("AddRef");
    return Fake::AddRef();
  }
  ULONG HALVO_D3DCALL Release() override {
    note("Release");
    return Fake::Release();
  }
};

TEST(GfxEngineMembers, MembersSitAtTheirPlaces) {
  StandInDirectX dx;
  VRK_Gfx gfx;
  std::vector<const void*> members = Access::MembersInOrder(gfx);
  for (size_t i = 1; i < members.size(); ++i) EXPECT_LT(members[i - 1], members[i]) << "member " << i;
}

TEST(GfxEngineMembers, ConstructionSetsUpTheEngineMembers) {
  StandInDirectX dx;
  VRK_Gfx gfx;
  EXPECT_EQ(Access::Printf(gfx).m_Gfx, &gfx);
  EXPECT_NE(Access::Catalogue(gfx).m_Buffer, nullptr);
  Access::Catalogue(gfx).m_Buffer[VRK_TextureCatalogue::kBufferSize - 1] = 1;  // all of it usable
  EXPECT_STREQ(Access::Catalogue(gfx).GetName(), "VRK_TextureCatalogue");
  EXPECT_STREQ(Access::ModelLoader(gfx).GetName(), "DAZLoader");
  EXPECT_STREQ(Access::Texture(gfx).GetName().GetText(), "");
  EXPECT_EQ(Access::Material(gfx).emissive.a, 1.0f);
  EXPECT_EQ(Access::Material(gfx).emissive.r, 0.0f);
  for (VRK_VertexList* list : Access::ListsInMemberOrder(gfx)) {
    EXPECT_STREQ(list->GetName(), "VRK_ListBase");
    EXPECT_EQ(list->m_PrimitiveType, 1);
  }
}

TEST(GfxEngineMembers, LifetimeReleasesOnlyDirect3DAndBalancesTheCounters) {
  int frameworkObjects = VRK_LiveObjectCount;
  int foundationObjects = LiveObjectCount;
  {
    StandInDirectX dx;
    {
      VRK_Gfx gfx;
      EXPECT_GT(VRK_LiveObjectCount, frameworkObjects);
      EXPECT_GT(LiveObjectCount, foundationObjects);
      EXPECT_EQ(dx.d3d.RefCount(), 1u);
    }
    EXPECT_EQ(dx.d3d.RefCount(), 0u);
  }
  EXPECT_EQ(VRK_LiveObjectCount, frameworkObjects);
  EXPECT_EQ(LiveObjectCount, foundationObjects);
}

TEST(GfxEngineMembers, FailedCheckDestroysTheEngineMembersAgain) {
  int frameworkObjects = VRK_LiveObjectCount;
  int foundationObjects = LiveObjectCount;
  for (const char* missing : {"d3d9.dll", "d3dx9_30.dll"}) {
    StandInDirectX dx;
    dx.SetPresent(missing, false);
    EXPECT_THROW(VRK_Gfx gfx, VRK_Error) << missing;
    EXPECT_EQ(VRK_LiveObjectCount, frameworkObjects) << missing;
    EXPECT_EQ(LiveObjectCount, foundationObjects) << missing;
  }
}

// Direct3D is taken once, after the object is named and the catalogue has its
// buffer and before the text container learns its owner; it is given back
// once, at the end.
TEST(GfxEngineMembers, ConstructionTakesDirect3DOnceBetweenItsNeighbours) {
  StandInDirectX dx;
  // The object's storage is known before it is built, so the events during
  // its constructor can look at its members.
  void* storage = ::operator new(sizeof(VRK_Gfx));
  VRK_Gfx* gfx = static_cast<VRK_Gfx*>(storage);
  std::vector<std::string> sequence;
  dx.d3d.onReference = [&sequence, gfx](const char* event) {
    sequence.push_back(std::string("Direct3D ") + event + " (named " + gfx->GetName() + ")" +
                       (Access::Catalogue(*gfx).m_Buffer ? " (catalogue buffer)" : "") +
                       (Access::Printf(*gfx).m_Gfx ? " (text owner)" : ""));
  };
  new (storage) VRK_Gfx;
  sequence.push_back("constructed");
  gfx->~VRK_Gfx();
  ::operator delete(storage);
  dx.d3d.onReference = nullptr;
  const std::vector<std::string> expected = {"Direct3D AddRef (named VRK_Gfx) (catalogue buffer)",
                                             "constructed", "Direct3D Release (named VRK_Gfx) (text owner)"};
  EXPECT_EQ(sequence, expected);
}

TEST(GfxEngineMembers, ShutdownReleasesInOrder) {
  StandInDirectX dx;
  std::vector<std::string> sequence;
  Recording<FakeVertexBuffer> buffers[7];
  Recording<FakeUnknown> textureAux, printfTextureAux;
  Recording<FakeSurface> backBuffer, depthStencil;
  Recording<FakeTexture> stageTextures[2];
  {
    VRK_Gfx gfx;
    VRK_TextureCatalogue* catalogue = &Access::Catalogue(gfx);
    catalogue->m_Catalogue.Insert(String("probe"));
    // Every event notes its interface and whether the catalogue is still
    // filled and its buffer already given back.
    auto note = [&sequence, catalogue](const std::string& name) {
      return [&sequence, catalogue, name](const char* event) {
        bool catalogued = catalogue->m_Catalogue.Find(String("probe")) != nullptr;
        sequence.push_back(name + " " + event + (catalogued ? "" : " (catalogue cleared)") +
                           (catalogue->m_Buffer ? " (buffer held)" : ""));
      };
    };

    const char* listNames[] = {"TL 1", "TL 2", "L 1", "L 2", "PosTex", "Point"};
    std::vector<VRK_VertexList*> lists = Access::ListsInMemberOrder(gfx);
    for (int i = 0; i < 6; ++i) {
      buffers[i].note = note(listNames[i]);
      lists[i]->m_Buffer = &buffers[i];
    }
    textureAux.note = note("texture");
    Access::Texture(gfx).m_AuxInterface = &textureAux;
    VRK_PrintfContainer& printf = Access::Printf(gfx);
    printfTextureAux.note = note("text texture");
    printf.m_Textures.GetByNr(printf.m_Textures.New())->m_AuxInterface = &printfTextureAux;
    buffers[6].note = note("text list");
    printf.m_VertexList.m_Buffer = &buffers[6];
    backBuffer.note = note("back buffer");
    Access::BackBuffer(gfx) = &backBuffer;
    depthStencil.note = note("depth stencil");
    Access::DepthStencil(gfx) = &depthStencil;
    stageTextures[0].note = note("stage 0");
    Access::StageTexture(gfx, 0) = &stageTextures[0];
    stageTextures[1].note = note("stage 7");
    Access::StageTexture(gfx, 7) = &stageTextures[1];
    dx.d3d.onReference = note("Direct3D");
  }
  dx.d3d.onReference = nullptr;
  // Two interfaces of the device state, the engine members (the catalogue
  // last), the rest of the device state and Direct3D; none is taken.
  const std::vector<std::string> expected = {"back buffer Release",
                                             "depth stencil Release",
                                             "TL 2 Release",
                                             "TL 1 Release",
                                             "L 1 Release",
                                             "L 2 Release",
                                             "PosTex Release",
                                             "Point Release",
                                             "texture Release",
                                             "text texture Release",
                                             "text list Release",
                                             "stage 0 Release (catalogue cleared)",
                                             "stage 7 Release (catalogue cleared)",
                                             "Direct3D Release (catalogue cleared)"};
  EXPECT_EQ(sequence, expected);
  for (const Recording<FakeVertexBuffer>& b : buffers) EXPECT_EQ(b.counts.releases, 1);
  EXPECT_EQ(textureAux.counts.releases, 1);
  EXPECT_EQ(printfTextureAux.counts.releases, 1);
  EXPECT_EQ(dx.d3d.RefCount(), 0u);
}

}  // namespace
