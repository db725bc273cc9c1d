#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ErrorClass.h"
#include "tests/support/LogWatch.h"

namespace {

template <class T>
class ResourceManager : public ::testing::Test {
 protected:
  VRK_ResourceManagerTemplate<T> manager;

  // Runs `call`, which must raise `message`, and checks that the registry was
  // left as it was.
  template <class Call>
  void ExpectError(Call call, const std::string& message) {
    const int count = manager.GetCount();
    LogWatch log;
    try {
      call();
      ADD_FAILURE() << "no error for " << message;
    } catch (const VRK_Error& error) {
      EXPECT_STREQ(error.name, "ResourceManager");
      EXPECT_EQ(error.message, message);
    }
    EXPECT_EQ(log.NewEntries(), std::vector<std::string>{"Error:ResourceManager: " + message});
    EXPECT_EQ(manager.GetCount(), count);
  }
};

using RecordTypes = ::testing::Types<VRK_Resource, VRK_ImageResource>;
TYPED_TEST_SUITE(ResourceManager, RecordTypes);

}  // namespace

TYPED_TEST(ResourceManager, IdMinusOneIsNoResource) {
  auto& manager = this->manager;
  manager.AddResource(1, "a.dds", "a");
  LogWatch log;
  EXPECT_EQ(manager.Acquire(-1), -1);
  EXPECT_EQ(manager.Unacquire(-1), 1);
  EXPECT_EQ(manager.IsValid(-1), 0);
  EXPECT_EQ(manager.GetRefCount(-1), 0);
  EXPECT_TRUE(log.NewEntries().empty());
  EXPECT_EQ(manager.GetRefCount(0), 0) << "ids below 1 answer 0";
  EXPECT_EQ(manager.GetCount(), 1);
}

TYPED_TEST(ResourceManager, RegistersAndFindsByNameIgnoringCase) {
  auto& manager = this->manager;
  const int first = manager.AddResource(7, "textures\\wall.dds", "wall");
  const int second = manager.AddResource(8, "textures\\floor.dds", "floor");
  EXPECT_EQ(manager.GetCount(), 2);
  EXPECT_EQ(manager.GetRefCount(second), 1);

  EXPECT_EQ(manager.Acquire("TEXTURES\\FLOOR.DDS"), second);
  EXPECT_EQ(manager.GetRefCount(second), 2);
  EXPECT_EQ(manager.Acquire("textures\\roof.dds"), -1);

  EXPECT_EQ(manager.GetKey(first), 7);
  VRK_Resource* record = manager.GetByPosition(1);
  EXPECT_STREQ(record->fileName.GetText(), "textures\\floor.dds");
  EXPECT_STREQ(record->secondName.GetText(), "floor");
  EXPECT_EQ(record->key, 8);
}

TYPED_TEST(ResourceManager, LastUnacquireDeletesAndTheIdIsReused) {
  auto& manager = this->manager;
  manager.AddResource(1, "keep.dds", "");
  const int id = manager.AddResource(2, "cycle.dds", "");
  EXPECT_EQ(manager.Acquire(id), id);
  EXPECT_EQ(manager.Unacquire(id), 0);
  EXPECT_EQ(manager.IsValid(id), 1);
  EXPECT_EQ(manager.Unacquire(id), 1);
  EXPECT_EQ(manager.IsValid(id), 0);
  EXPECT_EQ(manager.GetCount(), 1);
  EXPECT_EQ(manager.Acquire("cycle.dds"), -1);
  EXPECT_EQ(manager.AddResource(3, "next.dds", ""), id);
}

TYPED_TEST(ResourceManager, UnknownIdsAndEmptyNamesAreErrors) {
  auto& manager = this->manager;
  const int deleted = manager.AddResource(1, "gone.dds", "");
  manager.AddResource(2, "here.dds", "");
  manager.Unacquire(deleted);

  for (int id : {deleted, -2, 5, 4096}) {
    SCOPED_TRACE(id);
    this->ExpectError([&] { manager.Acquire(id); }, "Invalid ID number in Acquire:" + std::to_string(id));
    this->ExpectError([&] { manager.Unacquire(id); }, "Invalid ID number in Unacquire");
  }
  this->ExpectError([&] { manager.Acquire(""); }, "Invalid file name in Acquire!");
  EXPECT_EQ(manager.GetRefCount(1), 1);
}

TYPED_TEST(ResourceManager, DuplicatesResolveToTheLowerPosition) {
  auto& manager = this->manager;
  manager.AddResource(9, "filler.dds", "");  // keeps the pair off id 0, whose count reads 0
  const int first = manager.AddResource(3, "same.dds", "first");
  const int second = manager.AddResource(3, "SAME.dds", "second");
  EXPECT_EQ(manager.AcquireByKey(3), first);
  EXPECT_EQ(manager.Acquire("same.dds"), first);
  EXPECT_EQ(manager.GetRefCount(first), 3);
  EXPECT_EQ(manager.GetRefCount(second), 1);
  EXPECT_EQ(manager.AcquireByKey(4), -1);

  manager.Unacquire(first);
  manager.Unacquire(first);
  manager.Unacquire(first);
  EXPECT_EQ(manager.AcquireByKey(3), second);
}

TYPED_TEST(ResourceManager, EmptyManagerFindsNothing) {
  auto& manager = this->manager;
  EXPECT_STREQ(manager.GetName(), "ResourceManager");
  EXPECT_EQ(manager.GetCount(), 0);
  EXPECT_EQ(manager.AcquireByKey(0), -1);
  EXPECT_EQ(manager.Acquire("a.dds"), -1);
  EXPECT_EQ(manager.IsValid(0), 0);
}

TEST(ResourceManagerLiveObjects, CountsOnceInEachFamily) {
  const int framework = VRK_LiveObjectCount;
  const int foundation = LiveObjectCount;
  {
    VRK_ResourceManagerTemplate<VRK_ImageResource> manager;
    EXPECT_EQ(VRK_LiveObjectCount, framework + 1);
    EXPECT_EQ(LiveObjectCount, foundation + 1);
  }
  EXPECT_EQ(VRK_LiveObjectCount, framework);
  EXPECT_EQ(LiveObjectCount, foundation);
}
