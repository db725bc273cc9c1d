#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
struct EditCase {
  const char* name;
  std::string before;
  std::function<void(ConfigFileReader&)> edit;
  std::string after;  // the saved file
};

TEST(ConfigEdits, SavedFilesHoldExactlyTheEdits) {
  const EditCase cases[] = {
      {"present keys keep their line and spacing",
       "; c\r\nresX=1024\r\n\twindowed 1\r\nlangdir = \"english\"\r\n",
       [](ConfigFileReader& r) {
         EXPECT_EQ(r.SetInt("resX", 800), kOk);
         EXPECT_EQ(r.SetInt("WINDOWED", 0), kOk);
         EXPECT_EQ(r.SetString("LangDir", "german"), kOk);
       },
       "; c\r\nresX=800\r\n\twindowed 0\r\nlangdir = \"german\"\r\n"},
      {"a number replaces the whole numeric token", "a=-1.5e+3 ; note\nb=12abc\n",
       [](ConfigFileReader& r) {
         EXPECT_EQ(r.SetInt("a", 7), kOk);
         EXPECT_EQ(r.SetInt("b", -3), kOk);
       },
       "a=7 ; note\nb=-3abc\n"},
      {"SetInt of a quoted value goes before the quote", "name=\"quoted\"\n",
       [](ConfigFileReader& r) { EXPECT_EQ(r.SetInt("name", 5), kOk); }, "name=5\"quoted\"\n"},
      {"missing keys after a final break leave an empty line", "a=1\r\n",
       [](ConfigFileReader& r) {
         EXPECT_EQ(r.SetInt("Width", 640), kOk);
         EXPECT_EQ(r.SetString("lang", "fr"), kOk);
       },
       "a=1\r\n\r\nWidth=640\r\nlang=\"fr\""},
      {"missing key without a final break", "a=1",
       [](ConfigFileReader& r) { EXPECT_EQ(r.SetInt("b", 2), kOk); }, "a=1\r\nb=2"},
      {"a second SetString of an added key replaces it", "a=1\n",
       [](ConfigFileReader& r) {
         EXPECT_EQ(r.SetString("langdir", "french"), kOk);
         EXPECT_EQ(r.SetString("langdir", "es"), kOk);
         EXPECT_EQ(r.SetInt("n", 1), kOk);
         EXPECT_EQ(r.SetInt("N", 22), kOk);
       },
       "a=1\n\r\nlangdir=\"es\"\r\nn=22"},
      {"commented keys are added anew", ";a=1\n",
       [](ConfigFileReader& r) { EXPECT_EQ(r.SetInt("a", 2), kOk); }, ";a=1\n\r\na=2"},
      // A key without a value gets one, so that the player's choice is written.
      {"SetInt after nothing but the separators", "windowed=\nvsync= \r\nhvproc\t=",
       [](ConfigFileReader& r) {
         EXPECT_EQ(r.SetInt("windowed", 1), kOk);
         EXPECT_EQ(r.SetInt("vsync", 1), kOk);
         EXPECT_EQ(r.SetInt("hvproc", 2), kOk);
       },
       "windowed=1\nvsync= 1\r\nhvproc\t=2"},
      {"SetString without a pair of quotes replaces the rest of the line",
       "langdir=\nb = german\nc\t\"open\r\nd = x\"",
       [](ConfigFileReader& r) {
         EXPECT_EQ(r.SetString("langdir", "english"), kOk);
         EXPECT_EQ(r.SetString("b", "english"), kOk);
         EXPECT_EQ(r.SetString("c", "x y"), kOk);
         EXPECT_EQ(r.SetString("d", ""), kOk);
       },
       "langdir=\"english\"\nb = \"english\"\nc\t\"x y\"\r\nd = \"\""},
      {"a value with a quote or a line break is refused", "langdir=\"english\"\n",
       [](ConfigFileReader& r) {
         for (const char* value : {"a\"b", "a\rb", "a\nb", "\"", "\r\n"}) {
           EXPECT_EQ(r.SetString("langdir", value), kValueNotQuotable) << value;
           EXPECT_EQ(r.SetString("missing", value), kValueNotQuotable) << value;
         }
       },
       "langdir=\"english\"\n"},
      {"a string into an empty pair of quotes", "s=\"\" rest\n",
       [](ConfigFileReader& r) { EXPECT_EQ(r.SetString("s", "full"), kOk); }, "s=\"full\" rest\n"},
      {"empty file", "", [](ConfigFileReader& r) { EXPECT_EQ(r.SetInt("a", 1), kOk); }, "\r\na=1"},
  };
  FreshFolder("edits");
  for (const EditCase& c : cases) {
    WriteBytes("edits/game.cfg", c.before);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("edits\\game.cfg"), kOk) << c.name;
    c.edit(reader);
    ASSERT_EQ(reader.Save(reader.m_FileName.GetText()), kOk) << c.name;
    EXPECT_EQ(ReadBytes("edits/game.cfg"), c.after) << c.name;
  }
}

// However long the number in the file, the value written replaces all of it and reads back
// as written, after a save and a new load too; a shorter number's line keeps every other byte.
TEST(ConfigEdits, NumbersOfAnyLengthReadBackAsWritten) {
  const struct {
    const char* name;
    std::string number;
    int value;
  } cases[] = {
      {"short", "3", 1},
      {"30 characters", std::string(30, '9'), 7},
      {"31 characters", std::string(31, '9'), 7},
      {"50. and 33 zeros", "50." + std::string(33, '0'), 50},
      {"34 digits of value 1", std::string(33, '0') + "1", 1},
      {"longer than a number is read", "1" + std::string(200, '0'), -12},
  };
  FreshFolder("numbers");
  for (const auto& c : cases) {
    WriteBytes("numbers/game.cfg", "; c\r\nEffectDetails = " + c.number + " ; note\r\nnext=2\r\n");
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("numbers\\game.cfg"), kOk) << c.name;
    ASSERT_EQ(reader.SetInt("EffectDetails", c.value), kOk) << c.name;
    double inMemory = 0;
    EXPECT_EQ(reader.GetNumber("EffectDetails", inMemory), kOk) << c.name;
    EXPECT_EQ(inMemory, c.value) << c.name;
    ASSERT_EQ(reader.Save(reader.m_FileName.GetText()), kOk) << c.name;
    EXPECT_EQ(ReadBytes("numbers/game.cfg"),
              "; c\r\nEffectDetails = " + std::to_string(c.value) + " ; note\r\nnext=2\r\n")
        << c.name;
    ConfigFileReader again;
    ASSERT_EQ(again.Load("numbers\\game.cfg"), kOk) << c.name;
    double saved = 0;
    EXPECT_EQ(again.GetNumber("EffectDetails", saved), kOk) << c.name;
    EXPECT_EQ(saved, c.value) << c.name;
  }
}

TEST(ConfigEdits, AddedKeysAreFoundWithoutReloading) {
  WriteBytes("added.cfg", "a=1\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("added.cfg"), kOk);
  ASSERT_EQ(reader.SetInt("count", 42), kOk);
  ASSERT_EQ(reader.SetString("dir", "german"), kOk);
  double number = 0;
  EXPECT_EQ(reader.GetNumber("count", number), kOk);
  EXPECT_EQ(number, 42);
  char text[16];
  EXPECT_EQ(reader.GetString("dir", text, sizeof text), kOk);
  EXPECT_STREQ(text, "german");
  // Values that grew in place shift the lines after them.
  ASSERT_EQ(reader.SetString("dir", "a much longer value"), kOk);
  ASSERT_EQ(reader.SetInt("a", 123456), kOk);
  EXPECT_EQ(reader.GetNumber("count", number), kOk);
  EXPECT_EQ(number, 42);
}
}  // namespace
