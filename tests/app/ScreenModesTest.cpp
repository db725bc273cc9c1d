// The resolution list against the screen: a saved mode the adapter lacks stays an entry, the
// desktop's own mode is offered and marked, and two monitors of one card are told apart.
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"

#include "resources/resource.h"

namespace {
const D3DFORMAT k32 = D3DFMT_X8R8G8B8;
const D3DFORMAT k16 = D3DFMT_R5G6B5;

// Every key the dialog writes, in its write order, so that a save appends nothing.
std::string ConfigWithMode(const std::string& resX, const std::string& resY, const std::string& bpp,
                           const std::string& refresh) {
  return "; docked\r\nadapter = 0\r\nresX = " + resX + "\r\nresY = " + resY + "\r\nbpp = " + bpp +
         "\r\nrefresh = " + refresh +
         "\r\nwindowed = 0\r\nvsync = 1\r\nShadowDetails = 10\r\nEffectDetails = 50\r\nNoPRShader = 0\r\n"
         "hvproc = 1\r\nUseFixedFunctionShader = 1\r\nSubtitles = 1\r\nNoSound = 0\r\n"
         "SoftwareSoundDevice = 1\r\nJoyMouseMappingX = -1\r\nJoyMouseMappingY = -1\r\n"
         "JoyMouseMappingXInv = 0\r\nJoyMouseMappingYInv = 0\r\nDisableVideos = 0\r\n";
}

// StandardAdapter's list as the dialog shows it on its 1600x1200 desktop.
const std::vector<std::string> kStandardEntries = {"*Default",
                                                   "32Bit 1024*768 85Hz",
                                                   "32Bit 1280*1024 75Hz",
                                                   "32Bit 1600*1200 60Hz (this screen)",
                                                   "16Bit 1024*768 60Hz",
                                                   "16Bit 1280*720 60Hz"};

std::vector<std::string> WithSavedEntry(const std::string& entry) {
  std::vector<std::string> entries = kStandardEntries;
  entries.insert(entries.begin() + 1, entry);
  return entries;
}

}  // namespace

TEST_F(OptionsDialogTest, SavedModeTheListHoldsGetsNoEntryOfItsOwn) {
  struct Case {
    const char* config;
    const char* selected;
  };
  const Case cases[] = {
      {"resX=1280\r\nresY=1024\r\nrefresh=75\r\nbpp=32", "32Bit 1280*1024 75Hz"},
      {"resX=1280\r\nresY=1024\r\nrefresh=0\r\nbpp=32", "32Bit 1280*1024 75Hz"},
      {"resX=1280\r\nresY=720\r\nrefresh=60\r\nbpp=16", "16Bit 1280*720 60Hz"},
      {"resX=-1\r\nresY=-1\r\nbpp=32", "*Default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    WriteConfig(c.config);
    Run();
    EXPECT_EQ(opened[IDC_RESOLUTION].entries, kStandardEntries);
    EXPECT_EQ(opened.Selected(IDC_RESOLUTION), c.selected);
  }
}

TEST_F(OptionsDialogTest, SavedModeTheListLacksIsOneMarkedEntryWrittenBackExactly) {
  struct Case {
    std::string config;
    const char* entry;
  };
  const Case cases[] = {
      {ConfigWithMode("2560", "1440", "32", "60"), "32Bit 2560*1440 60Hz (not on this screen)"},
      {ConfigWithMode("1280", "800", "32", "75"), "32Bit 1280*800 75Hz (not on this screen)"},
      {ConfigWithMode("1280", "1024", "32", "60"),
       "32Bit 1280*1024 60Hz (not on this screen)"},  // 75 Hz listed
      {ConfigWithMode("1280", "720", "32", "60"), "32Bit 1280*720 60Hz (not on this screen)"},
      {ConfigWithMode("1600", "1200", "16", "0"), "16Bit 1600*1200 0Hz (not on this screen)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(SaveUnchanged(c.config), c.config);
    EXPECT_EQ(opened[IDC_RESOLUTION].entries, WithSavedEntry(c.entry));
    EXPECT_EQ(opened[IDC_RESOLUTION].selection, 1);
  }
}

TEST_F(OptionsDialogTest, MarksComeFromTheStringTableOfTheInterfaceLanguage) {
  ui::memory::SetLanguage(ui::memory::Language::German);
  WriteConfig("resX=2560\r\nresY=1440\r\nrefresh=60\r\nbpp=32");
  Run();
  EXPECT_EQ(opened[IDC_RESOLUTION].entries.at(1), "32Bit 2560*1440 60Hz (nicht auf diesem Bildschirm)");
  EXPECT_EQ(opened[IDC_RESOLUTION].entries.at(4), "32Bit 1600*1200 60Hz (dieser Bildschirm)");
}

TEST_F(OptionsDialogTest, ChoosingAnotherEntryDropsTheSavedMode) {
  WriteConfig("resX=2560\r\nresY=1440\r\nrefresh=60\r\nbpp=32");
  std::vector<std::string> entriesAfterSwitch;
  Run([&](DialogSession& session) {
    session.Choose(IDC_RESOLUTION, 2);
    session.Choose(IDC_ADAPTER, 0);  // rebuilds the list for the chosen mode
    entriesAfterSwitch = CaptureState(session)[IDC_RESOLUTION].entries;
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(entriesAfterSwitch, kStandardEntries);
  EXPECT_EQ(SavedValue("resX"), "1024");
  EXPECT_EQ(SavedValue("resY"), "768");
  EXPECT_EQ(SavedValue("refresh"), "85");
}

// The saved mode's entry is there on each adapter that lacks the mode, and only there.
TEST_F(OptionsDialogTest, SavedModeEntryFollowsTheAdapterThatLacksIt) {
  StandInAdapter docked = MakeAdapter("GeForce", {{2560, 1440, 60, k32}}, {});
  docked.desktop = {2560, 1440, 60, k32};
  directX.d3d.adapters = {StandardAdapter("Radeon"), docked, StandardAdapter("Intel")};
  WriteConfig("resX=2560\r\nresY=1440\r\nrefresh=60\r\nbpp=32");
  std::vector<std::string> onDocked, onThird, backOnFirst;
  Run([&](DialogSession& session) {
    session.Choose(IDC_ADAPTER, 1);
    onDocked = CaptureState(session)[IDC_RESOLUTION].entries;
    EXPECT_EQ(CaptureState(session).Selected(IDC_RESOLUTION), "32Bit 2560*1440 60Hz (this screen)");
    session.Choose(IDC_ADAPTER, 2);
    onThird = CaptureState(session)[IDC_RESOLUTION].entries;
    session.Choose(IDC_ADAPTER, 0);
    backOnFirst = CaptureState(session)[IDC_RESOLUTION].entries;
    EXPECT_EQ(CaptureState(session)[IDC_RESOLUTION].selection, 1);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(onDocked, (std::vector<std::string>{"*Default", "32Bit 2560*1440 60Hz (this screen)"}));
  EXPECT_EQ(onThird, WithSavedEntry("32Bit 2560*1440 60Hz (not on this screen)"));
  EXPECT_EQ(backOnFirst, WithSavedEntry("32Bit 2560*1440 60Hz (not on this screen)"));
  EXPECT_EQ(SavedValue("resX"), "2560");
  EXPECT_EQ(SavedValue("resY"), "1440");
  EXPECT_EQ(SavedValue("refresh"), "60");
}

TEST_F(OptionsDialogTest, DesktopModeIsOfferedBelowEachListsLimitAndNoOtherIs) {
  struct Case {
    D3DDISPLAYMODE desktop;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      // A 720p panel: its mode joins the 32-bit list, where 768 lines are the limit.
      {{1280, 720, 60, k32},
       {"*Default", "32Bit 1024*768 60Hz", "32Bit 1280*720 60Hz (this screen)", "16Bit 1024*768 60Hz",
        "16Bit 1280*720 60Hz"}},
      // A 600-line panel: below both limits, in both lists; 1152x648 stays out.
      {{1024, 600, 60, k32},
       {"*Default", "32Bit 1024*600 60Hz (this screen)", "32Bit 1024*768 60Hz", "16Bit 1024*600 60Hz",
        "16Bit 1024*768 60Hz", "16Bit 1280*720 60Hz"}},
      // A 16-bit desktop marks its 16-bit entry.
      {{1280, 720, 60, k16},
       {"*Default", "32Bit 1024*768 60Hz", "32Bit 1280*720 60Hz", "16Bit 1024*768 60Hz",
        "16Bit 1280*720 60Hz (this screen)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop.Height);
    StandInAdapter adapter = MakeAdapter(
        "Panel", {{1024, 600, 60, k32}, {1152, 648, 60, k32}, {1280, 720, 60, k32}, {1024, 768, 60, k32}},
        {{1024, 600, 60, k16}, {1152, 648, 60, k16}, {1280, 720, 60, k16}, {1024, 768, 60, k16}});
    adapter.desktop = c.desktop;
    directX.d3d.adapters = {adapter};
    Run();
    EXPECT_EQ(opened[IDC_RESOLUTION].entries, c.entries);
  }
}

// The desktop's own mode, saved, reads back as itself though it is below the lists' limits.
TEST_F(OptionsDialogTest, SavedDesktopModeBelowTheLimitsReadsBackAsItself) {
  StandInAdapter adapter = MakeAdapter("Panel", {{1024, 600, 60, k32}, {1024, 768, 60, k32}}, {});
  adapter.desktop = {1024, 600, 60, k32};
  directX.d3d.adapters = {adapter};
  const std::string config = ConfigWithMode("1024", "600", "32", "60");
  EXPECT_EQ(SaveUnchanged(config), config);
  EXPECT_EQ(opened.Selected(IDC_RESOLUTION), "32Bit 1024*600 60Hz (this screen)");
}

TEST_F(OptionsDialogTest, DesktopModeOnAnAdapterWithout32BitModesGivesTheDefaultEntry32Bits) {
  directX.d3d.adapters = {MakeAdapter("Handheld", {{1280, 720, 60, k32}}, {{1280, 720, 60, k16}})};
  directX.d3d.adapters[0].desktop = {1280, 720, 60, k32};
  WriteConfig("bpp=16");
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  EXPECT_EQ(
      opened[IDC_RESOLUTION].entries,
      (std::vector<std::string>{"*Default", "32Bit 1280*720 60Hz (this screen)", "16Bit 1280*720 60Hz"}));
  EXPECT_EQ(SavedValue("bpp"), "32");
}

TEST_F(OptionsDialogTest, UnknownDesktopModeMarksNothingAndIsLogged) {
  LogWatch log;
  // Reading the settings asks first; the list's own question is the one that fails.
  directX.d3d.FailNextCall(StandInCall::GetAdapterDisplayMode, D3DERR_NOTAVAILABLE, 1);
  Run();
  EXPECT_EQ(opened[IDC_RESOLUTION].entries.at(3), "32Bit 1600*1200 60Hz");
  EXPECT_EQ(log.NewEntries(),
            std::vector<std::string>{
                "Warning:VRK_Gfx: GetAdapterDisplayMode of adapter 0 failed: D3DERR_NOTAVAILABLE"});
}

TEST_F(OptionsDialogTest, TwoMonitorsOfOneCardAreNamedInTheAdapterList) {
  struct Case {
    const char* monitors[3];
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {{"DELL U2720Q", "LG 27GL850", ""}, {"*GeForce (DELL U2720Q)", "GeForce (LG 27GL850)", "Radeon"}},
      // Names that do not tell the monitors apart give their numbers.
      {{"Generic PnP Monitor", "Generic PnP Monitor", "Dell"},
       {"*GeForce (Monitor 1)", "GeForce (Monitor 2)", "Radeon"}},
      {{"", "LG 27GL850", ""}, {"*GeForce (Monitor 1)", "GeForce (LG 27GL850)", "Radeon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries[0]);
    directX.d3d.adapters = {StandardAdapter("GeForce"), StandardAdapter("GeForce"),
                            StandardAdapter("Radeon")};
    for (int i = 0; i < 3; ++i) directX.d3d.adapters[i].monitor = c.monitors[i];
    Run();
    EXPECT_EQ(opened[IDC_ADAPTER].entries, c.entries);
  }
  ui::memory::SetLanguage(ui::memory::Language::German);
  directX.d3d.adapters[0].monitor = directX.d3d.adapters[1].monitor = "";
  Run();
  EXPECT_EQ(opened[IDC_ADAPTER].entries,
            (std::vector<std::string>{"*GeForce (Bildschirm 1)", "GeForce (Bildschirm 2)", "Radeon"}));
}
