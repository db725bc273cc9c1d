// DynaMem and DynaMemSort: slots, index order, growth, sorting and misuse.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DynaMem.h"
#include "base/String.h"

namespace {

// Counts its live instances, so ownership shows.
struct Tracked {
  static int live;
  int value = 0;
  Tracked() { ++live; }
  ~Tracked() { --live; }
};
int Tracked::live = 0;

template <class List>
std::vector<int> Values(List& list) {
  std::vector<int> out;
  for (int pos = 0; pos < list.GetCount(); ++pos) out.push_back(list.Get(pos)->value);
  return out;
}

template <class List>
void Fill(List& list, int count) {
  for (int i = 0; i < count; ++i) list.GetByNr(list.New())->value = i;
}

std::string ErrorOf(void (*action)()) {
  try {
    action();
  } catch (ErrorMsg msg) {
    EXPECT_STREQ(msg.name, "ErrorClassSimple");
    return msg.message;
  }
  return "no error";
}

TEST(DynaMem, NewNumbersSlotsFromZeroAndElementsAreOwned) {
  {
    DynaMem<Tracked, 4> list;
    EXPECT_EQ(list.GetByNr(0), nullptr);  // nothing allocated yet
    EXPECT_EQ(list.New(), 0);
    EXPECT_EQ(list.New(), 1);
    EXPECT_EQ(Tracked::live, 2);
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(Tracked::live, 1);
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(DynaMem, DeletedSlotIsSkippedByTheIndexAndReusedFirst) {
  DynaMem<Tracked, 32> list;
  Fill(list, 10);
  list.Delete(3);
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(list.New(), 3);
  EXPECT_EQ(list.New(), 10);
}

TEST(DynaMem, GrowthKeepsNumbersAndElementAddresses) {
  DynaMem<Tracked, 32> list;
  Fill(list, 32);
  std::vector<Tracked*> before;
  for (int nr = 0; nr < 32; ++nr) before.push_back(list.GetByNr(nr));
  EXPECT_EQ(list.New(), 32);
  EXPECT_EQ(list.GetCapacity(), 48);
  for (int nr = 0; nr < 32; ++nr) EXPECT_EQ(list.GetByNr(nr), before[nr]);
  EXPECT_EQ(list.GetByNr(3)->value, 3);
}

TEST(DynaMem, CapacityGrowsByAQuarterPlusEight) {
  DynaMem<Tracked, 8> list;
  std::vector<int> capacities;
  for (int i = 0; i < 46; ++i) {
    list.New();
    if (capacities.empty() || capacities.back() != list.GetCapacity())
      capacities.push_back(list.GetCapacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{8, 18, 30, 45, 64}));
}

TEST(DynaMem, DeleteAllKeepsCapacityAndStartsAgainAtSlotZero) {
  DynaMem<Tracked, 4> list;
  Fill(list, 9);
  int capacity = list.GetCapacity();
  list.DeleteAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(Tracked::live, 0);
  EXPECT_EQ(list.New(), 0);
  EXPECT_EQ(list.GetCapacity(), capacity);
}

TEST(DynaMem, MisuseThrowsAndChangesNothing) {
  EXPECT_EQ(ErrorOf([] {
              DynaMem<Tracked, 4> list;
              Fill(list, 2);
              try {
                list.Delete(2);
              } catch (ErrorMsg) {
                EXPECT_EQ(list.GetCount(), 2);
                throw;
              }
            }),
            "Can not delete object nr: 2");
  EXPECT_EQ(ErrorOf([] {
              DynaMem<Tracked, 4> list;
              list.Delete(-1);
            }),
            "Can not delete object nr: -1");
  EXPECT_EQ(ErrorOf([] {
              DynaMem<Tracked, 4> list;
              list.Delete(4);
            }),
            "Can not delete object nr: 4");
  EXPECT_EQ(ErrorOf([] {
              DynaMem<Tracked, 8> list;
              Fill(list, 6);
              list.Delete(0);
              try {
                list.SetSize(5);
              } catch (ErrorMsg) {
                EXPECT_EQ(list.GetCapacity(), 8);
                EXPECT_EQ(list.GetByNr(5)->value, 5);
                throw;
              }
            }),
            "New size too small");
  EXPECT_EQ(ErrorOf([] {
              DynaMem<Tracked, 8> list;
              list.SetSize(-1);
            }),
            "New size too small");
}

TEST(DynaMem, FixedListRefusesToGrowOrResize) {
  struct FixedList : DynaMem<Tracked, 2> {
    FixedList() { m_Fixed = 1; }
  };
  EXPECT_EQ(ErrorOf([] {
              FixedList list;
              list.New();
              list.New();
              list.New();
            }),
            "Can not expand fixed list");
  EXPECT_EQ(ErrorOf([] {
              FixedList list;
              list.SetSize(8);
            }),
            "Can not SetSize() of fixed list");
}

TEST(DynaMem, SetSizeShrinksDownToTheHighestOccupiedSlot) {
  DynaMem<Tracked, 16> list;
  Fill(list, 6);
  list.Delete(1);
  list.SetSize(6);
  EXPECT_EQ(list.GetCapacity(), 6);
  EXPECT_EQ(Values(list), (std::vector<int>{0, 2, 3, 4, 5}));
  EXPECT_EQ(list.New(), 1);
  DynaMem<Tracked, 16> empty;
  empty.SetSize(0);
  EXPECT_EQ(empty.New(), 0);  // grows from nothing
}

TEST(DynaMem, HoldsStringsAndDestroysThem) {
  DynaMem<String, 8> list;
  *list.GetByNr(list.New()) = "one";
  *list.GetByNr(list.New()) = "two";
  EXPECT_STREQ(list.Get(1)->GetText(), "two");
}

}  // namespace

// A record in a namespace of its own, ordered through the customisation point.
namespace modes {
struct Mode {
  int format;
  unsigned width, height;
  int value;
};
int CompareElements(const Mode& a, const Mode& b) {
  if (a.format != b.format) return a.format < b.format ? -1 : 1;
  if (a.width != b.width) return a.width < b.width ? -1 : 1;
  if (a.height != b.height) return a.height < b.height ? -1 : 1;
  return 0;
}
}  // namespace modes

namespace {

TEST(DynaMemSort, SortOrdersTheIndexUntilTheNextChange) {
  DynaMemSort<modes::Mode, 8> list;
  modes::Mode input[] = {{22, 800, 600, 0}, {22, 640, 480, 1}, {23, 320, 200, 2}, {21, 1600, 1200, 3}};
  for (const modes::Mode& m : input) *list.GetByNr(list.New()) = m;
  list.Sort();
  EXPECT_EQ(Values(list), (std::vector<int>{3, 1, 0, 2}));
  EXPECT_EQ(list.GetByNr(0)->value, 0);  // slots do not move
  *list.GetByNr(list.New()) = {20, 1, 1, 4};
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DynaMemSort, ElementsWithoutAnOverloadSortByOperatorLess) {
  DynaMemSort<int, 8> list;
  for (int v : {5, -2, 9, 0}) *list.GetByNr(list.New()) = v;
  list.Sort();
  std::vector<int> sorted;
  for (int pos = 0; pos < list.GetCount(); ++pos) sorted.push_back(*list.Get(pos));
  EXPECT_EQ(sorted, (std::vector<int>{-2, 0, 5, 9}));
}

}  // namespace
