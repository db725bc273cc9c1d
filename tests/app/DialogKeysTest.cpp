// The dialog's keys of one file compared with another's, key by key, and the changed settings
// named as the dialog shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DialogKeys.h"
#include "app/RestoreOffer.h"
#include "platform/WideText.h"
#include "tests/support/OptionsDialogFixture.h"

namespace {

// The dialog's keys of a file holding text.
DialogKeys KeysOf(const std::string& text) {
  std::filesystem::create_directories("keys");
  std::ofstream("keys/file.cfg", std::ios::binary | std::ios::trunc) << text;
  ConfigFileReader reader;
  EXPECT_EQ(reader.Load("keys\\file.cfg"), kOk);
  return ReadDialogKeys(reader);
}

std::vector<std::string> Names(const std::vector<GameSettingsKeyId>& ids) {
  std::vector<std::string> names;
  for (GameSettingsKeyId id : ids) names.push_back(kGameSettingsKeys[id].name);
  return names;
}

std::vector<std::string> Lines(const std::vector<wString>& texts) {
  std::vector<std::string> lines;
  for (const wString& text : texts) lines.push_back(WideToUtf8(text.GetText(), text.GetLength()));
  return lines;
}

TEST(DialogKeys, ChangedKeysAreThoseBothFilesHoldWithOtherValues) {
  const std::string lastGood =
      "langdir = \"german\"\r\nresX = 1920\r\nresY = 1080\r\nwindowed = 0\r\nvsync = 1\r\n";
  const struct {
    const char* name;
    const char* now;
    std::vector<std::string> changed;
  } cases[] = {
      {"unchanged",
       "langdir = \"german\"\r\nresX = 1920\r\nresY = 1080\r\nwindowed = 0\r\nvsync = 1\r\n",
       {}},
      {"one value",
       "langdir = \"german\"\r\nresX = 1920\r\nresY = 1080\r\nwindowed = 1\r\nvsync = 1\r\n",
       {"windowed"}},
      {"two values, in the read order",
       "vsync = 0\r\nresX = 2560\r\nresY = 1080\r\nwindowed = 0\r\n",
       {"resX", "vsync"}},
      {"a key the game's file lacks", "resX = 1920\r\nresY = 1080\r\nwindowed = 0\r\n", {}},
      {"a key only the game's file has", "resX = 1920\r\nresY = 1080\r\nwindowed = 0\r\nadapter = 1\r\n", {}},
      {"a language directory in other letter case", "langdir = \"GERMAN\"\r\n", {}},
      {"another language", "langdir = \"english\"\r\n", {"langdir"}},
      {"a number written otherwise", "resX = 1920.7\r\nvsync=1\r\n", {}},
      {"keys in other entries and comments", "; resX = 800\r\n#Entry\r\nresX = 1920\r\n", {}},
  };
  const DialogKeys before = KeysOf(lastGood);
  for (const auto& c : cases) EXPECT_EQ(Names(ChangedKeys(KeysOf(c.now), before)), c.changed) << c.name;
}

TEST(DialogKeys, TextHoldsTheKeysAloneInTheWriteOrder) {
  const DialogKeys keys = KeysOf(
      "; a comment\r\nrefresh = 60\r\nbpp = 32\r\nlangdir = \"german\"\r\nunknown = 4\r\nShadowDetails = "
      "5.9\r\n");
  EXPECT_EQ(DialogKeysText(keys), "langdir=\"german\"\r\nbpp=32\r\nrefresh=60\r\nShadowDetails=5\r\n");
  EXPECT_TRUE(KeysOf("; nothing\r\n").Empty());
  EXPECT_EQ(DialogKeysText(KeysOf("; nothing\r\n")), "");
}

// A missing key is appended as a save appends it, after the line break the file ends with.
TEST(DialogKeys, WritingKeysChangesThoseAloneAndKeepsEveryOtherLine) {
  std::filesystem::create_directories("keys");
  std::ofstream("keys/game.cfg", std::ios::binary | std::ios::trunc)
      << "; mine\r\nwindowed = 1\r\nunknown = 3\r\n";
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("keys\\game.cfg"), kOk);
  EXPECT_EQ(WriteDialogKeys(reader, KeysOf("windowed=0\r\nvsync=1\r\n")).result, kOk);
  EXPECT_EQ(std::string(reader.m_Text, reader.m_TextSize),
            "; mine\r\nwindowed = 0\r\nunknown = 3\r\n\r\nvsync=1");
}

class ChangeTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::memory::Reset();
    ui::memory::SetLanguage(ui::memory::Language::English);
    RegisterStringTable();
    std::filesystem::remove_all("lang");
    std::filesystem::create_directories("lang");
    std::ofstream("lang/languages.cfg", std::ios::binary | std::ios::trunc)
        << "\"English\" \"english\"\r\n\"Deutsch\" \"german\"\r\n";
  }
};

TEST_F(ChangeTexts, EachChangedSettingIsNamedWithItsNewAndOldValue) {
  const DialogKeys before = KeysOf(
      "langdir=\"english\"\r\nresX=1920\r\nresY=1080\r\nrefresh=60\r\nbpp=32\r\nwindowed=0\r\n"
      "ShadowDetails=10\r\nNoSound=0\r\nSoftwareSoundDevice=1\r\nJoyMouseMappingX=-1\r\n");
  const DialogKeys now = KeysOf(
      "langdir=\"german\"\r\nresX=2560\r\nresY=1440\r\nrefresh=60\r\nbpp=32\r\nwindowed=1\r\n"
      "ShadowDetails=0\r\nNoSound=0\r\nSoftwareSoundDevice=0\r\nJoyMouseMappingX=2\r\n");
  EXPECT_EQ(Lines(DescribeChanges(now, before)),
            (std::vector<std::string>{
                "Language: Deutsch, before English",
                "Resolution: 32Bit 2560*1440 60Hz, before 32Bit 1920*1080 60Hz",
                "Windowed: on, before off",
                "Shadows: No shadows, before All shadows",
                "Sound: *Hardware, before Software",
                "Mouse X axis: Axis 2, before *None",
            }));
}

TEST_F(ChangeTexts, TextsAreInTheInterfaceLanguage) {
  ui::memory::SetLanguage(ui::memory::Language::German);
  EXPECT_EQ(Lines(DescribeChanges(KeysOf("windowed=1\r\nresX=-1\r\nresY=-1\r\n"),
                                  KeysOf("windowed=0\r\nresX=1024\r\nresY=768\r\n"))),
            (std::vector<std::string>{"Aufl\u00f6sung: *Standard, vorher 16Bit 1024*768 0Hz",
                                      "Im Fenster: an, vorher aus"}));
}

// Keys that differ but that the dialog shows alike name nothing: with "NoSound" set the device
// key does not count, and values above 1 tick a box as 1 does.
TEST_F(ChangeTexts, KeysThatReadTheSameNameNothing) {
  EXPECT_TRUE(DescribeChanges(KeysOf("NoSound=1\r\nSoftwareSoundDevice=0\r\nwindowed=2\r\n"),
                              KeysOf("NoSound=1\r\nSoftwareSoundDevice=1\r\nwindowed=1\r\n"))
                  .empty());
}

}  // namespace
