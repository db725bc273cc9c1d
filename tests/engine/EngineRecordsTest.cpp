#include <gtest/gtest.h>

#include "engine/DAZLoader.h"
#include "engine/MaterialState.h"
#include "engine/VRK_PrintfContainer.h"
#include "engine/VRK_ShaderEffect.h"
#include "engine/VRK_TextureCatalogue.h"
#include "framework/ResourceManager.h"
#include "tests/support/FakeD3DResources.h"

namespace {

void ExpectEffectDefaults(const VRK_ShaderEffect& e) {
  EXPECT_EQ(e.m_Effect, nullptr);
  EXPECT_EQ(e.m_Manager, nullptr);
  EXPECT_EQ(e.m_ResourceId, -1);
  EXPECT_EQ(e.m_Technique, 0);
  EXPECT_EQ(e.m_Pass, -1);
  const uint8_t flags[6] = {1, 1, 0, 1, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.m_Flags[i], flags[i]) << i;
}

EffectRecord* NewEffectRecord(IUnknown* effect) {
  EffectRecord* record = new EffectRecord{effect, new EffectParameter[2](), 2};
  record->parameters[1].buffer = new uint8_t[16];
  return record;
}

TEST(ShaderEffect, ReleaseFreesTheRecordOnlyForTheLastReference) {
  VRK_ResourceManagerTemplate<VRK_Resource> manager;
  FakeUnknown com;
  VRK_ShaderEffect effect;
  EXPECT_STREQ(effect.GetName(), "VRK_ShaderEffect");
  ExpectEffectDefaults(effect);

  int id = manager.AddResource(1, "fx", "");
  manager.Acquire(id);
  EffectRecord* shared = NewEffectRecord(&com);
  effect.m_Manager = &manager;
  effect.m_ResourceId = id;
  effect.m_Effect = shared;
  effect.m_Flags[2] = 1;
  effect.Release();  // still held elsewhere: only forgotten
  EXPECT_EQ(com.counts.releases, 0);
  ExpectEffectDefaults(effect);

  effect.m_Manager = &manager;
  effect.m_ResourceId = id;
  effect.m_Effect = shared;
  effect.Release();  // the last reference: interface, parameters and record go
  EXPECT_EQ(com.counts.releases, 1);
  EXPECT_EQ(manager.GetCount(), 0);
  ExpectEffectDefaults(effect);
}

TEST(MaterialState, DefaultsInTheMaterialOrder) {
  MaterialState m;
  const float* colours = &m.diffuse.r;
  const float expected[17] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(colours[i], expected[i]) << i;
  EXPECT_EQ(m.enabled, 1);
  for (const FloatKeyTrack& t : m.tracks) {
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.mode, 1);
  }
  EXPECT_TRUE(m.binding.name.IsAbsent());
  for (const ScalarSlot& s : m.binding.scalars) EXPECT_EQ(s.set, 0);
  for (const VectorSlot& v : m.binding.vectors) EXPECT_EQ(v.value[2], 0.0f);
  ExpectEffectDefaults(m.binding.effect);
}

TEST(PrintfContainer, ClearEmptiesListsAndRestoresThePageCounters) {
  VRK_PrintfContainer c;
  EXPECT_STREQ(c.GetName(), "VRK_PrintfContainer");
  EXPECT_EQ(c.m_Gfx, nullptr);
  EXPECT_EQ(c.m_Colors[0], 0xFF000000u);
  EXPECT_EQ(c.m_Page.cursorChar, '_');
  EXPECT_EQ(c.m_Page.minWidth, 9.0e9f);
  EXPECT_STREQ(c.m_VertexList.GetName(), "VRK_ListBase");

  c.m_Textures.New();
  int line = c.m_Page.lines.New();
  PrintfLine* l = c.m_Page.lines.GetByNr(line);
  l->entities.GetByNr(l->entities.New())->buffer = new char[8];
  c.m_Options.New();
  c.m_CharCount = 5;
  c.m_Dirty = 1;
  c.m_CharWidth = 8.0f;
  c.m_Page.lineHeight = 12;
  c.m_Page.currentLine = 3;
  c.m_Page.marks[1] = 4;
  c.m_Page.minHeight = 1.0f;
  c.Clear();
  EXPECT_EQ(c.m_Textures.GetCount(), 0);
  EXPECT_EQ(c.m_Page.lines.GetCount(), 0);
  EXPECT_EQ(c.m_Options.GetCount(), 1);  // kept
  EXPECT_EQ(c.m_CharCount, 0);
  EXPECT_EQ(c.m_Dirty, 0);
  EXPECT_EQ(c.m_CharWidth, 8.0f);      // kept
  EXPECT_EQ(c.m_Page.lineHeight, 12);  // kept
  EXPECT_EQ(c.m_Page.currentLine, -1);
  EXPECT_EQ(c.m_Page.marks[1], -1);
  EXPECT_EQ(c.m_Page.minHeight, 9.0e9f);
}

TEST(TextureCatalogue, ReleaseClearsTheIndex) {
  VRK_TextureCatalogue catalogue;
  EXPECT_STREQ(catalogue.GetName(), "VRK_TextureCatalogue");
  EXPECT_EQ(catalogue.m_Count, 0);
  EXPECT_EQ(catalogue.m_Buffer, nullptr);
  catalogue.m_Catalogue.Insert(String("Wall"))->resourceId = 3;
  EXPECT_NE(catalogue.m_Catalogue.Find(String("WALL")), nullptr);
  catalogue.Release();
  EXPECT_EQ(catalogue.m_Catalogue.Find(String("Wall")), nullptr);
}

TEST(DAZLoader, DefaultsAndReset) {
  int liveBefore = VRK_LiveObjectCount;
  {
    DAZLoader loader;
    EXPECT_STREQ(loader.GetName(), "DAZLoader");
    EXPECT_STREQ(loader.m_FileName.GetText(), "*nofile*");
    EXPECT_EQ(loader.m_State, 0);
    EXPECT_EQ(loader.m_Pass, 1);
    EXPECT_EQ(loader.m_TimeScale, 0.1f);
    EXPECT_EQ(loader.m_Rotation[3], 1.0f);
    EXPECT_EQ(loader.m_BufferSizes[7], -1);
    EXPECT_EQ(loader.m_Version, 5);
    EXPECT_EQ(loader.m_Scale.y, 1.0f);
    EXPECT_EQ(loader.m_BaseScale.y, 0.0f);

    // Records that the loader collects, with contents of their own.
    DAZ_MaterialInfo* m = loader.m_Materials.GetByNr(loader.m_Materials.New());
    m->name = "steel";
    DAZ_MapInfo* map = m->maps.GetByNr(m->maps.New());
    map->data[0] = new uint8_t[4];
    map->params.tracks[1].count = 1;
    map->params.tracks[1].keys = new FloatKey[1]();
    m->subMaterials.GetByNr(m->subMaterials.New())->name = "rust";
    loader.m_EulerKeys[2].New();
    loader.m_Meshes.Insert(String("hull"))->vertexCount = 9;
    loader.m_Buffers[3] = new uint8_t[32];

    loader.m_State = 4;
    loader.m_Version = 2;
    loader.m_FileName = "ship.daz";
    loader.Reset();
    EXPECT_EQ(loader.m_State, 0);
    EXPECT_EQ(loader.m_Version, 5);
    EXPECT_EQ(loader.m_Buffers[3], nullptr);
    EXPECT_STREQ(loader.m_FileName.GetText(), "*nofile*");
    EXPECT_EQ(loader.m_Materials.GetCount(), 1);  // the lists stay
    EXPECT_NE(loader.m_Meshes.Find(String("HULL")), nullptr);
  }
  // Every framework object inside the materials is gone again.
  EXPECT_EQ(VRK_LiveObjectCount, liveBefore);
}

}  // namespace
