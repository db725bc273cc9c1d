#include <gtest/gtest.h>

#include <cstring>

#include "engine/VRK_Surface.h"
#include "engine/VRK_Texture.h"
#include "framework/ResourceManager.h"
#include "tests/support/FakeD3DResources.h"

namespace {

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST(Texture, FreshTextureIsEmpty) {
  VRK_Texture texture;
  ExpectRect(texture.GetRect(), 0, 0, 0, 0);
  SurfaceSize size = {0, 0};
  EXPECT_EQ(texture.QuerySize(size), 1);
  EXPECT_EQ(size.width, 1);
  EXPECT_EQ(size.height, 1);
  EXPECT_EQ(texture.IsCreated(), 0);
  EXPECT_EQ(texture.IsValid(), 0);
  EXPECT_EQ(texture.GetName().GetLength(), 0);
  EXPECT_STREQ(texture.VRK_Base::GetName(), "VRK_Texture");
  for (const TextureLayer& layer : texture.m_Layers) {
    EXPECT_EQ(layer.resourceId, -1);
    EXPECT_EQ(layer.enabled, 1);
    EXPECT_EQ(layer.value, -1);
    EXPECT_EQ(layer.params.shortValue, -1);
    EXPECT_EQ(layer.params.tracks[4].mode, 1);
    EXPECT_EQ(layer.params.values[2], 1.0f);
  }
  EXPECT_EQ(texture.m_Frames.frameDuration, 0.2f);
  EXPECT_EQ(texture.m_Frames.currentFrame, -1);
}

TEST(Texture, QuerySizeFollowsTheLockLevel) {
  struct Case {
    int width, height, level, expectedWidth, expectedHeight;
  } cases[] = {{256, 64, 0, 256, 64}, {256, 64, 7, 2, 1}, {256, 64, 9, 1, 1}, {256, 64, 40, 1, 1}};
  for (const Case& c : cases) {
    VRK_Texture texture;
    texture.m_Width = c.width;
    texture.m_Height = c.height;
    texture.m_LockLevel = c.level;
    SurfaceSize size = texture.GetSize();
    EXPECT_EQ(size.width, c.expectedWidth) << c.level;
    EXPECT_EQ(size.height, c.expectedHeight) << c.level;
  }
}

TEST(Texture, GetRectMapsTheCoordinateFrame) {
  VRK_Texture texture;
  texture.m_Width = texture.m_Height = 256;
  ExpectRect(texture.GetRect(), 0, 0, 256, 256);
  texture.m_TexOrigin = {0.25f, 0.5f};
  texture.m_TexAxisU = {0.5f, 0.0f};
  texture.m_TexAxisV = {0.0f, 0.25f};
  ExpectRect(texture.GetRect(), 64, 128, 192, 192);
  // Halves round away from zero on both sides.
  texture.m_Width = texture.m_Height = 10;
  texture.m_TexOrigin = {-0.25f, 0.05f};
  texture.m_TexAxisU = {0.0f, 0.0f};
  texture.m_TexAxisV = {0.0f, 0.0f};
  ExpectRect(texture.GetRect(), -3, 1, -3, 1);
  // Sums are single precision on both builds: 0.49999997 + 0.5 is 1.0 in
  // float (it would stay below 1 in the x87 registers' wider format).
  texture.m_Width = texture.m_Height = 1;
  texture.m_TexOrigin = {0.49999997f, -0.49999997f};
  ExpectRect(texture.GetRect(), 1, -1, 1, -1);
}

TEST(Texture, ValidityAndNameComeFromTheManager) {
  VRK_ResourceManagerTemplate<VRK_Resource> manager;
  VRK_Texture texture;
  texture.m_Manager = &manager;
  EXPECT_EQ(texture.IsValid(), 1);  // current layer without a resource
  EXPECT_EQ(texture.GetName().GetLength(), 0);
  int id = manager.AddResource(7, "wall.dds", "Wall");
  texture.m_Layers[0].resourceId = id;
  EXPECT_EQ(texture.IsValid(), 1);
  EXPECT_STREQ(texture.GetName().GetText(), "Wall");
  texture.m_CurrentLayer = 5;
  EXPECT_EQ(texture.GetName().GetLength(), 0);
  texture.m_CurrentLayer = 0;

  // After a record below it is deleted, the name still comes from the
  // layer's own record, and a deleted id names nothing.
  int third = manager.AddResource(7, "floor.dds", "Floor");
  texture.m_Layers[0].resourceId = third;
  manager.Unacquire(id);
  EXPECT_STREQ(texture.GetName().GetText(), "Floor");
  texture.m_Layers[0].resourceId = id;
  EXPECT_EQ(texture.GetName().GetLength(), 0);
  EXPECT_EQ(texture.IsValid(), 0);
  int keyless = manager.AddResource(0, "zero.dds", "");
  texture.m_Layers[0].resourceId = keyless;
  EXPECT_EQ(texture.IsValid(), 0);
  texture.m_Layers[0].resourceId = -1;
  texture.m_Manager = nullptr;
}

TEST(Texture, ReleaseGivesBackWhatTheLastReferenceHeld) {
  VRK_ResourceManagerTemplate<VRK_Resource> manager;
  FakeTexture counted, external, shared, frame;
  FakeUnknown aux;
  VRK_Texture texture;
  texture.m_Manager = &manager;
  texture.m_Layers[0].resourceId = manager.AddResource(1, "a", "");
  texture.m_Layers[0].texture = &counted;
  texture.m_Layers[1].resourceId = manager.AddResource(1, "b", "");
  texture.m_Layers[1].texture = &external;
  texture.m_Layers[1].external = 1;
  int sharedId = manager.AddResource(1, "c", "");
  manager.Acquire(sharedId);  // someone else holds it too
  texture.m_Layers[2].resourceId = sharedId;
  texture.m_Layers[2].texture = &shared;
  texture.m_Layers[2].params.tracks[0].count = 1;
  texture.m_Layers[2].params.tracks[0].keys = new FloatKey[1]();
  texture.m_Frames.frameCount = 1;
  texture.m_Frames.frameIds = new int[1]{manager.AddResource(1, "f", "")};
  texture.m_Frames.frames = new IDirect3DTexture9* [1] { &frame };
  texture.m_AuxInterface = &aux;
  texture.m_Layers[3].name = "layer";
  int liveBefore = LiveLayerTextureCount;

  EXPECT_EQ(texture.Release(), 1);
  EXPECT_EQ(counted.counts.releases, 1);
  EXPECT_EQ(external.counts.releases, 1);
  EXPECT_EQ(shared.counts.releases, 0);
  EXPECT_EQ(frame.counts.releases, 1);
  EXPECT_EQ(aux.counts.releases, 1);
  EXPECT_EQ(LiveLayerTextureCount, liveBefore - 1);  // the external layer is not counted
  EXPECT_EQ(manager.GetCount(), 1);                  // the shared record stays
  EXPECT_EQ(texture.m_Manager, nullptr);
  EXPECT_EQ(texture.m_Layers[2].texture, nullptr);
  EXPECT_EQ(texture.m_Layers[2].params.tracks[0].keys, nullptr);
  EXPECT_TRUE(texture.m_Layers[3].name.IsAbsent());
  EXPECT_EQ(texture.m_Frames.frames, nullptr);
  EXPECT_EQ(texture.m_Frames.frameCount, 0);
}

TEST(Texture, ReleaseWithoutManagerDropsLayersButReleasesTheAuxInterface) {
  FakeTexture layer;
  FakeUnknown aux;
  VRK_Texture texture;
  texture.m_Layers[0].resourceId = 3;
  texture.m_Layers[0].texture = &layer;
  texture.m_AuxInterface = &aux;
  int liveBefore = LiveLayerTextureCount;
  texture.Release();
  EXPECT_EQ(layer.counts.releases, 0);
  EXPECT_EQ(aux.counts.releases, 1);
  EXPECT_EQ(texture.m_Layers[0].texture, nullptr);
  EXPECT_EQ(texture.m_Layers[0].resourceId, -1);
  EXPECT_EQ(LiveLayerTextureCount, liveBefore);
}

TEST(Texture, LockUsesTheLockLevelAndItsSize) {
  FakeTexture fake;
  fake.width = 256;
  fake.height = 64;
  VRK_Texture texture;
  texture.m_Texture = &fake;
  texture.m_LockLevel = 2;
  EXPECT_EQ(texture.Lock(nullptr, 0x10), 1);
  EXPECT_EQ(fake.counts.lastLevel, 2u);
  EXPECT_EQ(fake.counts.lastFlags, 0x10u);
  EXPECT_EQ(texture.m_Locked, 1);
  ExpectRect(texture.m_LockArea, 0, 0, 64, 16);
  EXPECT_EQ(texture.m_LockedRect.pBits, &fake);
  RECT area = {1, 2, 3, 4};
  texture.Lock(&area, 0);
  ExpectRect(texture.m_LockArea, 1, 2, 3, 4);
  EXPECT_EQ(texture.Unlock(), 1);
  EXPECT_EQ(texture.m_Locked, 0);
  texture.m_Texture = nullptr;
}

TEST(Surface, LockRecordsTheAreaAndReleaseNeedsTheManager) {
  FakeSurface fake;
  VRK_Surface surface;
  EXPECT_STREQ(surface.GetName().GetText(), "*unknown*");
  EXPECT_STREQ(surface.VRK_Base::GetName(), "VRK_Surface");
  surface.m_Surface = &fake;
  surface.m_Width = 640;
  surface.m_Height = 480;
  EXPECT_EQ(surface.IsCreated(), 1);
  surface.Lock(nullptr, 0);
  ExpectRect(surface.m_LockArea, 0, 0, 640, 480);
  EXPECT_EQ(surface.m_Locked, 1);
  surface.Unlock();
  EXPECT_EQ(surface.m_Locked, 0);
  SurfaceSize size = surface.GetSize();
  EXPECT_EQ(size.width, 640);

  surface.Release();  // no manager: the interface is not ours to release
  EXPECT_EQ(fake.counts.releases, 0);
  EXPECT_EQ(surface.m_Surface, nullptr);
  EXPECT_EQ(surface.m_Width, 0);

  VRK_ResourceManagerTemplate<VRK_Resource> manager;
  surface.m_Manager = &manager;
  surface.m_ResourceId = manager.AddResource(1, "s", "");
  surface.m_Surface = &fake;
  EXPECT_EQ(surface.IsValid(), 1);
  surface.Release();
  EXPECT_EQ(fake.counts.releases, 1);
  EXPECT_EQ(surface.m_ResourceId, -1);
  EXPECT_EQ(manager.GetCount(), 0);
}

TEST(SurfaceAndTexture, FailedLockAndUnlockRaiseTheResultName) {
  FakeSurface surfaceFake;
  FakeTexture textureFake;
  VRK_Surface surface;
  VRK_Texture texture;
  surface.m_Surface = &surfaceFake;
  texture.m_Texture = &textureFake;
  RECT before = {9, 9, 9, 9};
  surface.m_LockArea = before;
  surfaceFake.counts.lockResult = D3DERR_INVALIDCALL;
  textureFake.counts.lockResult = D3DERR_INVALIDCALL;
  surfaceFake.counts.unlockResult = D3DERR_INVALIDCALL;
  textureFake.counts.unlockResult = D3DERR_INVALIDCALL;

  struct Call {
    VRK_SurfaceBase* object;
    bool lock;
    const char* message;
  } calls[] = {{&surface, true, "LockRect failed: D3DERR_INVALIDCALL"},
               {&texture, true, "LockRect failed: D3DERR_INVALIDCALL"},
               {&surface, false, "UnlockRect failed: D3DERR_INVALIDCALL"},
               {&texture, false, "UnlockRect failed: D3DERR_INVALIDCALL"}};
  for (const Call& c : calls) {
    c.object->m_Locked = c.lock ? 0 : 1;
    try {
      if (c.lock)
        c.object->Lock(nullptr, 0);
      else
        c.object->Unlock();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const VRK_Error& e) {
      EXPECT_STREQ(e.message, c.message);
    }
    EXPECT_EQ(c.object->m_Locked, c.lock ? 0 : 1);  // unchanged
    EXPECT_EQ(c.object->GetLastResult(), D3DERR_INVALIDCALL);
  }
  ExpectRect(surface.m_LockArea, 9, 9, 9, 9);
  surface.m_Surface = nullptr;
  texture.m_Texture = nullptr;
}

}  // namespace
