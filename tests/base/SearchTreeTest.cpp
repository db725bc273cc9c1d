// SearchTree: case-blind names, the character range, and the typed helpers.
#include <string>

#include <gtest/gtest.h>

#include "base/SearchTree.h"

namespace {

class QuietTree : public SearchTree<int> {
 public:
  QuietTree() { m_ThrowOnError = false; }
};

std::string ErrorOf(SearchTree<int>& tree, const String& name, bool insert) {
  try {
    insert ? tree.Insert(name) : tree.Find(name);
  } catch (ErrorMsg msg) {
    EXPECT_STREQ(msg.name, "SearchTree");
    return msg.message;
  }
  return "no error";
}

TEST(SearchTree, InsertedValuesAreFoundIgnoringCase) {
  SearchTree<int> tree;
  const char* names[] = {"Width", "window", "a", " spaced", "W", "wi"};
  for (int i = 0; i < 6; ++i) *tree.Insert(names[i]) = i;
  struct Case {
    const char* name;
    int expected;  // -1: not found
  } cases[] = {{"WIDTH", 0},   {"width", 0}, {"Window", 1}, {"A", 2},     {"a", 2},
               {" SPACED", 3}, {"w", 4},     {"WI", 5},     {"Widt", -1}, {"b", -1}};
  for (const Case& c : cases) {
    int* found = tree.Find(c.name);
    if (c.expected < 0)
      EXPECT_EQ(found, nullptr) << c.name;
    else
      EXPECT_TRUE(found && *found == c.expected) << c.name;
  }
}

TEST(SearchTree, NameDifferingOnlyInCaseIsADuplicate) {
  SearchTree<int> tree;
  int* first = tree.Insert("Resolution");
  ASSERT_NE(first, nullptr);
  *first = 7;
  EXPECT_EQ(tree.Insert("RESOLUTION"), nullptr);
  EXPECT_EQ(tree.Insert("resolution"), nullptr);
  EXPECT_EQ(*tree.Find("resolution"), 7);
}

TEST(SearchTree, ValueAddressesSurviveFurtherInserts) {
  SearchTree<int> tree;
  int* kept = tree.Insert("k0");
  *kept = 42;
  for (int i = 1; i < 100; ++i) *tree.Insert(String(("k" + std::to_string(i)).c_str())) = i;
  EXPECT_EQ(tree.Find("K0"), kept);
  EXPECT_EQ(*kept, 42);
}

TEST(SearchTree, EmptyNamesAndCharactersOutsideTheRangeAreErrors) {
  SearchTree<int> tree;
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"", "Empty name string"},
      {"\tTab", "Character in name string out of range: 9"},
      {"\xE4rger", "Character in name string out of range: -28"},
      {"\x1F", "Character in name string out of range: 31"},
      {"\x80", "Character in name string out of range: -128"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(tree, c.name, true), c.message);
    EXPECT_EQ(ErrorOf(tree, c.name, false), c.message);
  }
  EXPECT_EQ(ErrorOf(tree, String(), false), "Empty name string");
  *tree.Insert("x\xE4") = 1;  // only the branching character is range-checked
  EXPECT_EQ(*tree.Find("X\xE4"), 1);
}

TEST(SearchTree, ErrorsWithThrowingOffReturnNull) {
  QuietTree tree;
  EXPECT_EQ(tree.Insert("\tTab"), nullptr);
  EXPECT_EQ(tree.Find(""), nullptr);
  EXPECT_TRUE(tree.ErrorOccurred());
}

TEST(SearchTree, EmptyTreeFindsNothingWithoutErrors) {
  SearchTree<int> tree;
  EXPECT_EQ(tree.Find("anything"), nullptr);
  EXPECT_FALSE(tree.ErrorOccurred());
}

TEST(SearchTree, ClearForgetsAllNames) {
  SearchTree<int> tree;
  *tree.Insert("Language") = 1;
  tree.Clear();
  EXPECT_EQ(tree.Find("Language"), nullptr);
  ASSERT_NE(tree.Insert("Language"), nullptr);
}

TEST(SearchTree, AddNameReportsDuplicatesAndFindConstantCopiesValues) {
  SearchTree<int> names;
  EXPECT_FALSE(AddName(names, "Shadows", 3));
  EXPECT_TRUE(AddName(names, "SHADOWS", 4));
  EXPECT_EQ(*names.Find("shadows"), 3);

  SearchTree<double> constants;
  *constants.Insert("PI") = 3.25;
  double out = -1;
  EXPECT_TRUE(FindConstant(constants, "pi", &out));
  EXPECT_EQ(out, 3.25);
  out = -1;
  EXPECT_FALSE(FindConstant(constants, "tau", &out));
  EXPECT_EQ(out, -1);
}

}  // namespace
