#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
std::vector<int> ParentsOf(const ConfigFileReader& reader) {
  std::vector<int> parents;
  for (int i = 0; i < reader.m_EntryCount; ++i) parents.push_back(reader.m_EntryInfo[i].parent);
  return parents;
}

TEST(ConfigEntries, SubEntriesBelongToTheNearestTopLevelEntry) {
  const struct {
    const char* file;
    std::vector<int> parents;
  } cases[] = {
      {"#a\n##b\n##c\n#d\n##e", {-1, 0, 0, -1, 3}},
      {"##a\n##b\n#c\n##d", {-1, 0, -1, 2}},  // a leading sub-entry acts as top-level
      {"x=1\n  #a\n\t##b text", {-1, 0}},
      {"a=1\n;#b\nc#d\n", {}},
  };
  for (const auto& c : cases) {
    WriteBytes("parents.cfg", c.file);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("parents.cfg"), kOk);
    EXPECT_EQ(ParentsOf(reader), c.parents) << c.file;
  }
}

TEST(ConfigEntries, EntriesRunToTheNextHashLine) {
  WriteBytes("spans.cfg", "x=1\n#a\nk=1\n\n##b\n#c\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("spans.cfg"), kOk);
  ASSERT_EQ(reader.m_EntryCount, 3);
  const int expected[3][2] = {{1, 3}, {4, 1}, {5, 2}};  // first line, line count
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reader.m_EntryInfo[i].firstLine, expected[i][0]) << i;
    EXPECT_EQ(reader.m_EntryInfo[i].lineCount, expected[i][1]) << i;
  }
}

TEST(ConfigEntries, MalformedBlocksRaiseTheirMessage) {
  const struct {
    const char* name;
    const char* file;
    const char* message;
  } cases[] = {
      {"close at depth 0", "#e\nx=1\n}\n", "Invalid '}' in file 'blocks.cfg' at line 2"},
      {"open and close on one line", "#e\n{ }\n", "Invalid block start/end in file 'blocks.cfg' at line 1"},
      {"text after a brace", "#e\nitems {x\n}\n", "Invalid block start/end in file 'blocks.cfg' at line 1"},
      {"last entry left open", "#e\n{\n}\n#f\nitems {\n", "Unfinished block in file 'blocks.cfg'"},
      {"earlier entry left open", "#e\n{\n#f\nx=1\n", "(nothing thrown)"},
      {"braces before the first entry", "}\n{\n#e\n", "(nothing thrown)"},
      {"blanks and high bytes after a brace", "#e\nitems {\t \xE9\x01\n }\n", "(nothing thrown)"},
      {"nested blocks", "#e\na {\nb {\n}\n}\n", "(nothing thrown)"},
  };
  for (const auto& c : cases) {
    WriteBytes("blocks.cfg", c.file);
    ConfigFileReader reader;
    EXPECT_EQ(ThrownMessage([&] { reader.Load("blocks.cfg"); }), c.message) << c.name;
    EXPECT_EQ(reader.m_Loaded, std::string(c.message) == "(nothing thrown)") << c.name;
  }
}

TEST(ConfigEntries, WithoutThrowingEveryBlockErrorIsLoggedAndLoadCompletes) {
  WriteBytes("all_errors.cfg", "#e\n}\n{}\n#f\n{\n");
  NonThrowing<ConfigFileReader> reader;
  EXPECT_EQ(reader.Load("all_errors.cfg"), kOk);
  EXPECT_EQ(reader.m_Loaded, 1);
  std::string log = LogText();
  for (const char* message : {"Invalid '}' in file 'all_errors.cfg' at line 1",
                              "Invalid block start/end in file 'all_errors.cfg' at line 2",
                              "Unfinished block in file 'all_errors.cfg'"})
    EXPECT_NE(log.find(std::string("Error:ConfigFileReader: ") + message), std::string::npos) << message;
}

TEST(ConfigEntries, DepthsRestartAtEachEntry) {
  WriteBytes("depths.cfg", "#a\n{\n{\nx\n#b\ny\n{\n}\n");
  NonThrowing<ConfigFileReader> reader;
  ASSERT_EQ(reader.Load("depths.cfg"), kOk);
  const int depths[] = {0, 0, 1, 2, 0, 0, 0, 1, 0};
  ASSERT_EQ(reader.m_LineCount, 9);
  for (int line = 0; line < 9; ++line) EXPECT_EQ(reader.m_BlockDepth[line], depths[line]) << line;
}

TEST(ConfigEntries, DescriptionIndexIsOffWithoutADescriptionKey) {
  WriteBytes("no_desc.cfg", "#a\ndesc=\"A\"\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("no_desc.cfg"), kOk);
  EXPECT_EQ(reader.m_DescIndex.Find(String("A")), nullptr);
}

TEST(ConfigEntries, DescriptionIndexMapsValuesToEntries) {
  WriteBytes("desc.cfg", "#a\ndesc=\"Alpha\"\n#b\n##c\n#d\ndesc=\"alpha\"\n#e\ndesc=\"E\"\n");
  ConfigFileReader reader;
  reader.m_DescKey = "desc";
  ASSERT_EQ(reader.Load("desc.cfg"), kOk);
  ASSERT_NE(reader.m_DescIndex.Find(String("ALPHA")), nullptr);
  EXPECT_EQ(*reader.m_DescIndex.Find(String("ALPHA")), 0);
  EXPECT_EQ(*reader.m_DescIndex.Find(String("e")), 4);
  std::string log = LogText();
  for (const char* message :
       {"No 'desc' entry in entry 1 in file 'desc.cfg'", "No 'desc' entry in entry 2 in file 'desc.cfg'",
        "'desc' entry in 'desc.cfg' (3) not unique: 'alpha'"})
    EXPECT_NE(log.find(message), std::string::npos) << message;
}
}  // namespace
