// The adapter and resolution combo boxes and the modes behind them.
#include "tests/support/OptionsDialogFixture.h"

#include "resources/resource.h"

namespace {
const D3DFORMAT k32 = D3DFMT_X8R8G8B8;
const D3DFORMAT k16 = D3DFMT_R5G6B5;
}  // namespace

TEST_F(OptionsDialogTest, ResolutionListHoldsDefaultThen32ThenEach16BitModeAscending) {
  Run();
  EXPECT_EQ(opened[IDC_RESOLUTION].entries,
            (std::vector<std::string>{"*Default", "32Bit 1024*768 85Hz", "32Bit 1280*1024 75Hz",
                                      "32Bit 1600*1200 60Hz (this screen)", "16Bit 1024*768 60Hz",
                                      "16Bit 1280*720 60Hz"}));
}

TEST_F(OptionsDialogTest, SettingsSelectTheMatchingResolutionEntry) {
  struct Case {
    const char* config;
    const char* selected;
  };
  const Case cases[] = {
      {"resX=1024\r\nresY=768\r\nrefresh=85\r\nbpp=32", "32Bit 1024*768 85Hz"},
      {"resX=1024\r\nresY=768\r\nrefresh=0\r\nbpp=32", "32Bit 1024*768 85Hz"},
      // The list has 85 Hz only: the saved mode stays an entry of its own.
      {"resX=1024\r\nresY=768\r\nrefresh=60\r\nbpp=32", "32Bit 1024*768 60Hz (not on this screen)"},
      {"resX=800\r\nresY=600\r\nbpp=32", "32Bit 1024*768 85Hz"},
      {"resX=1024\r\nresY=768\r\nbpp=24", "16Bit 1024*768 60Hz"},
      // Heights from 720 are read as they stand; below, away from the screen's own, as 768.
      {"resX=1280\r\nresY=720\r\nrefresh=60\r\nbpp=16", "16Bit 1280*720 60Hz"},
      {"resX=1024\r\nresY=719\r\nbpp=16", "16Bit 1024*768 60Hz"},
      {"resX=1024\r\nresY=719\r\nbpp=32", "32Bit 1024*768 85Hz"},
      {"resX=1280\r\nresY=720\r\nbpp=32", "32Bit 1280*720 0Hz (not on this screen)"},
      {"resX=-1\r\nresY=-1\r\nbpp=32", "*Default"},
      {"resX=1024\r\nresY=-1\r\nbpp=32", "*Default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    WriteConfig(c.config);
    Run();
    EXPECT_EQ(opened.Selected(IDC_RESOLUTION), c.selected);
  }
}

TEST_F(OptionsDialogTest, ChosenResolutionIsSaved) {
  Run([](DialogSession& session) {
    session.Choose(IDC_RESOLUTION, 5);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(SavedValue("resX"), "1280");
  EXPECT_EQ(SavedValue("resY"), "720");
  EXPECT_EQ(SavedValue("refresh"), "60");
  EXPECT_EQ(SavedValue("bpp"), "16");
}

// Whatever entry the player saves, the next start selects it again and an untouched save keeps it.
TEST_F(OptionsDialogTest, EverySavedResolutionEntryReadsBackAsItself) {
  Run();
  const std::vector<std::string> entries = opened[IDC_RESOLUTION].entries;
  for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
    SCOPED_TRACE(entries[entry]);
    Run([entry](DialogSession& session) {
      session.Choose(IDC_RESOLUTION, entry);
      session.Click(IDC_SAVE_AND_QUIT);
    });
    const std::string saved = ReadConfig();
    Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
    EXPECT_EQ(opened.Selected(IDC_RESOLUTION), entries[entry]);
    EXPECT_EQ(ReadConfig(), saved);
  }
}

TEST_F(OptionsDialogTest, TwoAdaptersAreListedWithOnlyTheFirstMarked) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), StandardAdapter("GeForce")};
  Run();
  EXPECT_EQ(opened[IDC_ADAPTER].entries, (std::vector<std::string>{"*Radeon", "GeForce"}));
}

TEST_F(OptionsDialogTest, SwitchingAdaptersKeepsTheChosenModeOnlyWhereItIsOffered) {
  StandInAdapter second = MakeAdapter("GeForce", {{1024, 768, 85, k32}, {1280, 1024, 60, k32}}, {});
  directX.d3d.adapters = {StandardAdapter("Radeon"), second};
  struct Case {
    int chosen;  // entry on adapter 0
    const char* onSecond;
  };
  const Case cases[] = {
      {1, "32Bit 1024*768 85Hz"},  // same width, height, format and refresh
      // A chosen mode that adapter 1 lacks is no saved mode: no entry of its own there.
      {2, "*Default"},  // 1280x1024 at 75 Hz: adapter 1 has 60 Hz only
      {4, "*Default"},  // 16-bit: adapter 1 has none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    std::vector<std::string> entriesOnSecond;
    std::string selectedOnSecond, selectedBack;
    Run([&](DialogSession& session) {
      session.Choose(IDC_RESOLUTION, c.chosen);
      session.Choose(IDC_ADAPTER, 1);
      DialogState state = CaptureState(session);
      entriesOnSecond = state[IDC_RESOLUTION].entries;
      selectedOnSecond = state.Selected(IDC_RESOLUTION);
      session.Choose(IDC_ADAPTER, 0);
      selectedBack = CaptureState(session).Selected(IDC_RESOLUTION);
    });
    EXPECT_EQ(entriesOnSecond,
              (std::vector<std::string>{"*Default", "32Bit 1024*768 85Hz", "32Bit 1280*1024 60Hz"}));
    EXPECT_EQ(selectedOnSecond, c.onSecond);
    EXPECT_EQ(selectedBack, opened[IDC_RESOLUTION].entries[c.chosen]);
  }
}

TEST_F(OptionsDialogTest, ChosenRefreshOfZeroMatchesAnyRefreshOnTheOtherAdapter) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), MakeAdapter("GeForce", {{1280, 1024, 60, k32}}, {})};
  WriteConfig("resX=1280\r\nresY=1024\r\nrefresh=0\r\nbpp=32");
  std::string selectedOnSecond;
  Run([&](DialogSession& session) {
    session.Choose(IDC_ADAPTER, 1);
    selectedOnSecond = CaptureState(session).Selected(IDC_RESOLUTION);
  });
  EXPECT_EQ(selectedOnSecond, "32Bit 1280*1024 60Hz");
}

TEST_F(OptionsDialogTest, AdapterWithout32BitModesListsOnly16BitModesAndSaves16BitDefault) {
  directX.d3d.adapters = {
      MakeAdapter("Old", {{800, 600, 60, k32}}, {{1024, 768, 60, k16}, {1280, 720, 60, k16}})};
  WriteConfig("bpp=32");
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  EXPECT_EQ(opened[IDC_RESOLUTION].entries,
            (std::vector<std::string>{"*Default", "16Bit 1024*768 60Hz", "16Bit 1280*720 60Hz"}));
  EXPECT_EQ(opened.Selected(IDC_RESOLUTION), "*Default");
  EXPECT_EQ(SavedValue("bpp"), "16");
}

TEST_F(OptionsDialogTest, NoAdapterSelectsNoneAndListsOnlyTheDefaultEntry) {
  directX.d3d.adapters = {};
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  EXPECT_EQ(opened[IDC_ADAPTER].entries, std::vector<std::string>{"*"});  // the default adapter's entry
  EXPECT_EQ(opened[IDC_ADAPTER].selection, -1);
  EXPECT_EQ(opened[IDC_RESOLUTION].entries, std::vector<std::string>{"*Default"});
  EXPECT_EQ(SavedValue("adapter"), "-1");
  EXPECT_EQ(SavedValue("bpp"), "16");
}
