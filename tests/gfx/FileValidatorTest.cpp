#include "gfx/FileValidator.h"

#include <gtest/gtest.h>

#include "base/ErrorClass.h"

namespace {

// The record holds its directory list and nothing else: one foundation
// object, empty, given back when the record dies.
TEST(FileValidator, HoldsOneEmptyDirectoryList) {
  const int before = LiveObjectCount;
  {
    CFileValidator validator;
    EXPECT_EQ(LiveObjectCount, before + 1);
    EXPECT_EQ(validator.m_Directories.GetCount(), 0);
    EXPECT_EQ(sizeof(validator), sizeof(validator.m_Directories)) << "nothing beside the list";
  }
  EXPECT_EQ(LiveObjectCount, before);
}

}  // namespace
