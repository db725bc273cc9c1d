// The keys of cfg\game.cfg: how each value sets its control, and what a save writes back.
#include "tests/support/OptionsDialogFixture.h"

#include "resources/resource.h"

namespace {

struct ReadCase {
  const char* config;
  int control;
  int selection;  // for combo boxes; -2 for check boxes
  int check;
};

const int kCheckBox = -2;

const ReadCase kReadCases[] = {
    {"windowed=1", IDC_WINDOWED, kCheckBox, 1},
    {"windowed=7", IDC_WINDOWED, kCheckBox, 1},
    {"windowed=-3", IDC_WINDOWED, kCheckBox, 0},
    {"windowed=99999999999", IDC_WINDOWED, kCheckBox, 1},  // beyond int: held to the range
    {"windowed=-99999999999", IDC_WINDOWED, kCheckBox, 0},
    {"vsync=1", IDC_VSYNC, kCheckBox, 1},
    {"ShadowDetails=-1", IDC_SHADOWS, 0, 0},
    {"ShadowDetails=0", IDC_SHADOWS, 1, 0},
    {"ShadowDetails=1", IDC_SHADOWS, 2, 0},
    {"ShadowDetails=5.9", IDC_SHADOWS, 2, 0},
    {"ShadowDetails=6", IDC_SHADOWS, 3, 0},
    {"ShadowDetails=10", IDC_SHADOWS, 3, 0},
    {"ShadowDetails=11", IDC_SHADOWS, -1, 0},
    {"ShadowDetails=", IDC_SHADOWS, 3, 0},
    {"EffectDetails=-1", IDC_EFFECTS, 0, 0},
    {"EffectDetails=0", IDC_EFFECTS, 1, 0},
    {"EffectDetails=99", IDC_EFFECTS, 2, 0},
    {"EffectDetails=100", IDC_EFFECTS, 3, 0},
    {"EffectDetails=5000", IDC_EFFECTS, 3, 0},
    {"NoPRShader=-1", IDC_NO_POST_RENDER_EFFECT, kCheckBox, 0},
    {"NoPRShader=5", IDC_NO_POST_RENDER_EFFECT, kCheckBox, 1},
    {"hvproc=-2", IDC_VERTEX_PROCESSING, 0, 0},
    {"hvproc=2", IDC_VERTEX_PROCESSING, 2, 0},
    {"hvproc=9", IDC_VERTEX_PROCESSING, 2, 0},
    {"UseFixedFunctionShader=0", IDC_FF_PIPELINE, 0, 0},
    {"UseFixedFunctionShader=3", IDC_FF_PIPELINE, 2, 0},
    {"Subtitles=0", IDC_SUBTITLES, kCheckBox, 0},
    {"Subtitles=-4", IDC_SUBTITLES, kCheckBox, 0},
    {"Subtitles=4", IDC_SUBTITLES, kCheckBox, 1},
    {"NoSound=1\r\nSoftwareSoundDevice=0", IDC_SOUND, 0, 0},
    {"NoSound=0\r\nSoftwareSoundDevice=0", IDC_SOUND, 2, 0},
    {"SoftwareSoundDevice=0", IDC_SOUND, 2, 0},
    {"NoSound=0\r\nSoftwareSoundDevice=1", IDC_SOUND, 1, 0},
    {"SoftwareSoundDevice=", IDC_SOUND, 1, 0},
    {"DisableVideos=-1", IDC_DISABLE_VIDEOS, kCheckBox, 1},
    {"DisableVideos=0", IDC_DISABLE_VIDEOS, kCheckBox, 0},
};

// Each config is saved without touching the dialog; the value left under key.
struct WriteCase {
  const char* config;
  const char* key;
  const char* saved;
};

const WriteCase kWriteCases[] = {
    {"ShadowDetails=11", "ShadowDetails", "11"},  // no entry selected: the old value stays
    {"ShadowDetails=5.9", "ShadowDetails", "5"},
    {"ShadowDetails=-7", "ShadowDetails", "-1"},
    {"ShadowDetails=7", "ShadowDetails", "10"},
    {"EffectDetails=-9", "EffectDetails", "-1"},
    {"EffectDetails=42", "EffectDetails", "50"},
    {"EffectDetails=5000", "EffectDetails", "100"},
    {"resX=1024\r\nresY=768\r\nbpp=24", "bpp", "16"},
    {"resX=1024\r\nresY=768\r\nbpp=32", "bpp", "32"},
    {"bpp=16", "bpp", "32"},  // the default entry of an adapter with 32-bit modes
    {"NoSound=1\r\nSoftwareSoundDevice=0", "NoSound", "1"},
    {"NoSound=1\r\nSoftwareSoundDevice=0", "SoftwareSoundDevice", "0"},  // left as it was
    {"NoSound=1", "SoftwareSoundDevice", "<absent>"},
    {"SoftwareSoundDevice=0", "NoSound", "0"},
    {"JoyMouseMappingX=3", "JoyMouseMappingX", "-1"},
    {"JoyMouseMappingX=3", "JoyMouseMappingY", "-1"},
    {"JoyMouseMappingX=3\r\nJoyMouseMappingY=7", "JoyMouseMappingX", "3"},
    {"JoyMouseMappingX=3\r\nJoyMouseMappingY=7", "JoyMouseMappingY", "7"},
    {"JoyMouseMappingX=3\r\nJoyMouseMappingY=8", "JoyMouseMappingX", "-1"},  // 8 axes: 0 to 7
    {"JoyMouseMappingX=-2\r\nJoyMouseMappingY=1", "JoyMouseMappingY", "-1"},
    {"JoyMouseMappingXInv=2", "JoyMouseMappingXInv", "1"},
    {"JoyMouseMappingYInv=-1", "JoyMouseMappingYInv", "1"},
    {"windowed=7", "windowed", "1"},
    {"refresh=-5", "refresh", "0"},
    {"resX=-1\r\nresY=-1", "resX", "-1"},
    {"langdir=\"nowhere\"", "langdir", "\"nowhere\""},  // no language matches: the old value stays
};

}  // namespace

TEST_F(OptionsDialogTest, EachKeySetsItsControlByItsRule) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.config);
    WriteConfig(c.config);
    Run();
    ASSERT_TRUE(dialogOpened);
    if (c.selection == kCheckBox)
      EXPECT_EQ(opened[c.control].check, c.check);
    else
      EXPECT_EQ(opened[c.control].selection, c.selection);
  }
}

TEST_F(OptionsDialogTest, SaveWritesEachKeyByItsRule) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(std::string(c.config) + " -> " + c.key);
    SaveUnchanged(c.config);
    EXPECT_EQ(SavedValue(c.key), c.saved);
  }
}

TEST_F(OptionsDialogTest, SaveReplacesValuesInPlaceAndKeepsEverythingElse) {
  const std::string config =
      "; comment\r\n"
      "Unknown=5\r\n"
      "#entry\r\n"
      "adapter=0\r\nresX=1024\r\nresY=768\r\nbpp=32\r\nrefresh=85\r\nwindowed=1\r\nvsync=1\r\n"
      "ShadowDetails=0\r\nEffectDetails=100\r\nNoPRShader=1\r\nhvproc=2\r\nUseFixedFunctionShader=0\r\n"
      "Subtitles=0\r\nNoSound=0\r\nSoftwareSoundDevice=0\r\nJoyMouseMappingX=1\r\nJoyMouseMappingY=2\r\n"
      "JoyMouseMappingXInv=1\r\nJoyMouseMappingYInv=0\r\nDisableVideos=1\r\nlangdir=\"german\"\r\n";
  EXPECT_EQ(SaveUnchanged(config), config);
}

TEST_F(OptionsDialogTest, SettingsChangedInTheDialogAreWritten) {
  WriteConfig("vsync=1\r\nhvproc=1\r\nNoSound=0\r\nSoftwareSoundDevice=1\r\n");
  Run([](DialogSession& session) {
    session.Click(IDC_VSYNC);
    session.Click(IDC_DISABLE_VIDEOS);
    session.Choose(IDC_VERTEX_PROCESSING, 0);
    session.Choose(IDC_SOUND, 0);
    session.Choose(IDC_LANGUAGE, 1);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(SavedValue("vsync"), "0");
  EXPECT_EQ(SavedValue("DisableVideos"), "1");
  EXPECT_EQ(SavedValue("hvproc"), "0");
  EXPECT_EQ(SavedValue("NoSound"), "1");
  EXPECT_EQ(SavedValue("SoftwareSoundDevice"), "1");
  EXPECT_EQ(SavedValue("langdir"), "\"german\"");
}

TEST_F(OptionsDialogTest, AdapterValueIsHeldToTheAdapters) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), StandardAdapter("GeForce")};
  const std::pair<const char*, int> cases[] = {
      {"adapter=-4", 0}, {"adapter=1", 1}, {"adapter=9", 1}, {"; no adapter key", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    WriteConfig(c.first);
    Run();
    EXPECT_EQ(opened[IDC_ADAPTER].selection, c.second);
  }
}

TEST_F(OptionsDialogTest, MissingConfigFileIsReportedAndEndsTheProcessWithCode1) {
  std::filesystem::remove(std::filesystem::path("cfg") / "game.cfg");
  Run();
  EXPECT_EQ(exitCode, 1);
  EXPECT_FALSE(dialogOpened);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text), "Cannot open file cfg\\game.cfg\nThe file is missing.");
  EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "ERROR");
  EXPECT_EQ(MessageBoxes()[0].type, (UINT)MB_OK);
  EXPECT_TRUE(MessageBoxes()[0].hasOwner);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("cfg") / "game.cfg"));
}
