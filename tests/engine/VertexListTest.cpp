#include <gtest/gtest.h>

#include "engine/VRK_VertexList.h"
#include "tests/support/FakeD3DResources.h"

namespace {

TEST(VertexList, FreshListState) {
  VRK_VertexListTemp<VRK_TLVertex> list;
  EXPECT_EQ(list.m_PrimitiveType, 1);
  EXPECT_EQ(list.m_VertexCount, 0);
  EXPECT_EQ(list.m_PrimitiveCount, 0);
  EXPECT_EQ(list.m_Buffer, nullptr);
  EXPECT_STREQ(list.GetName(), "VRK_ListBase");
  EXPECT_EQ(list.m_ListParams[3], 64.0f);
  EXPECT_EQ(list.m_Dirty, 1);
  EXPECT_STREQ(list.m_ObjectName.GetText(), "*undefined*");
}

TEST(VertexList, PrimitiveCountPerType) {
  struct Case {
    int type, vertices, primitives;
  } cases[] = {{1, 7, 7}, {2, 7, 3},  {3, 7, 6},  {4, 7, 2},  {5, 7, 5},
               {6, 7, 5}, {3, 0, -1}, {5, 0, -2}, {6, 0, -2}, {2, 1, 0}};
  VRK_VertexListTemp<VRK_LVertex> list;
  for (const Case& c : cases) {
    list.m_PrimitiveType = c.type;
    list.m_VertexCount = c.vertices;
    list.UpdatePrimitiveCount();
    EXPECT_EQ(list.m_PrimitiveCount, c.primitives) << c.type << " " << c.vertices;
  }
}

TEST(VertexList, InvalidTypeRaisesAndKeepsTheCount) {
  VRK_VertexListTemp<VRK_PointVertex> list;
  list.m_ObjectName = "sparks";
  list.m_VertexCount = 7;
  list.UpdatePrimitiveCount();
  for (int type : {0, 7}) {
    list.m_PrimitiveType = type;
    try {
      list.UpdatePrimitiveCount();
      ADD_FAILURE() << type;
    } catch (const VRK_Error& e) {
      // The 3D object's Error puts the object name in front.
      EXPECT_EQ(std::string(e.message),
                "sparks: Invalid PointList mode selected! (" + std::to_string(type) + ")");
      EXPECT_STREQ(e.name, "VRK_ListBase");
    }
    EXPECT_EQ(list.m_PrimitiveCount, 7);
  }
}

TEST(VertexList, ReleaseBufferAlsoResetsTheObjectPart) {
  FakeVertexBuffer buffer;
  {
    VRK_VertexListTemp<VRK_VertexPosTex> list;
    list.m_Buffer = &buffer;
    list.m_VertexCount = 12;
    list.m_Position = {1, 2, 3};
    list.m_Dirty = 0;
    list.ReleaseBuffer();
    EXPECT_EQ(buffer.counts.releases, 1);
    EXPECT_EQ(list.m_Buffer, nullptr);
    EXPECT_EQ(list.m_VertexCount, 0);
    EXPECT_EQ(list.m_Position.x, 0.0f);
    EXPECT_EQ(list.m_Dirty, 1);
    list.m_Buffer = &buffer;
  }
  EXPECT_EQ(buffer.counts.releases, 2);  // the destructor releases it too
}

}  // namespace
