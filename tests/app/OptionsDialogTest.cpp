// The options dialog as the player sees and uses it: texts, defaults, buttons and presets.
#include "tests/support/OptionsDialogFixture.h"

#include "platform/FaultInjection.h"
#include "resources/resource.h"

namespace {

struct TextCase {
  int control;
  const char* english;
  const char* german;
};

const TextCase kControlTexts[] = {
    {IDC_LANGUAGE_LABEL, "Language", "Sprache"},
    {IDC_ADAPTER_LABEL, "Adapter:", "Graphikkarte:"},
    {IDC_RESOLUTION_LABEL, "Resolution:", "Auflösung:"},
    {IDC_WINDOWED, "Windowed", "Im Fenster"},
    {IDC_VSYNC, "*VSync", "*VSync"},
    {IDC_SHADOWS_LABEL, "Shadows:", "Schatten:"},
    {IDC_EFFECTS_LABEL, "Particeleffects:", "Partikeleffekte:"},
    {IDC_NO_POST_RENDER_EFFECT, "No PostRenderEffect", "Keine Post-Render-Effekte"},
    {IDC_VERTEX_PROCESSING_LABEL, "Vertex processing:", "Vertex Verarbeitung:"},
    {IDC_FF_PIPELINE_LABEL, "FF-Pipeline:", "FF-Pipeline:"},
    {IDC_SOUND_LABEL, "Sound:", "Sound:"},
    {IDC_SUBTITLES, "Video subtitles", "Video Untertitel"},
    {IDC_DISABLE_VIDEOS, "Disable videos", "Videos abschalten"},
    {IDOK, "Save && &Play", "Speichern && &Spielen"},
    {IDC_SAVE_AND_QUIT, "Save && &Quit", "Speichern && &Beenden"},
    {IDCANCEL, "&Cancel", "&Abbrechen"},
    {IDC_HIGHEST_QUALITY, "Highest Quality", "Beste Grafikqualität"},
    {IDC_BEST_PERFORMANCE, "Best Performance", "Beste Performance"},
};

struct EntriesCase {
  int control;
  std::vector<std::string> english;
  std::vector<std::string> german;
};

const EntriesCase kComboEntries[] = {
    {IDC_SHADOWS,
     {"*Auto", "No shadows", "Less shadows", "All shadows"},
     {"*Automatisch", "Keine Schatten", "Wenige Schatten", "Alle Schatten"}},
    {IDC_EFFECTS,
     {"*Auto Quality", "Low quality", "Medium quality", "High quality"},
     {"*Automatische Qualität", "Niedrige Qualität", "Mittlere Qualität", "Hohe Qualität"}},
    {IDC_VERTEX_PROCESSING,
     {"Software only", "*Soft- & Hardware", "Hardware only"},
     {"Nur Software", "*Soft- & Hardware", "Nur Hardware"}},
    {IDC_FF_PIPELINE,
     {"Don't emulate", "*Emulate with shader if necessary", "Always emulate with shader"},
     {"Nicht emulieren", "*Mit Shader emulieren falls notwendig", "Immer mit Shader emulieren"}},
    {IDC_SOUND, {"NoSound", "Software", "*Hardware"}, {"Kein Sound", "Software", "*Hardware"}},
};

}  // namespace

TEST_F(OptionsDialogTest, OpensWithEveryTextFromTheStringTableOfTheInterfaceLanguage) {
  for (bool german : {false, true}) {
    SCOPED_TRACE(german ? "German" : "English");
    ui::memory::SetLanguage(german ? ui::memory::Language::German : ui::memory::Language::English);
    Run();
    ASSERT_TRUE(dialogOpened);
    EXPECT_EQ(opened.caption, german ? "Halvo Optionen" : "Halvo Options");
    for (const TextCase& c : kControlTexts)
      EXPECT_EQ(opened[c.control].text, german ? c.german : c.english) << c.control;
    for (const EntriesCase& c : kComboEntries)
      EXPECT_EQ(opened[c.control].entries, german ? c.german : c.english) << c.control;
    EXPECT_EQ(opened[IDC_RESOLUTION].entries.at(0), german ? "*Standard" : "*Default");
    EXPECT_EQ(opened[IDC_RESOLUTION].entries.at(1), "32Bit 1024*768 85Hz");
  }
}

TEST_F(OptionsDialogTest, OpensTopmostWithTheProgramIconBigAndSmall) {
  Run();
  EXPECT_TRUE(opened.topmost);
  ASSERT_NE(opened.bigIcon, nullptr);
  EXPECT_EQ(opened.smallIcon, opened.bigIcon);
}

TEST_F(OptionsDialogTest, FileWithoutKeysShowsTheDefaults) {
  Run();
  EXPECT_EQ(opened[IDC_LANGUAGE].selection, -1);
  EXPECT_EQ(opened.Selected(IDC_ADAPTER), "*Radeon 9800");
  EXPECT_EQ(opened.Selected(IDC_RESOLUTION), "*Default");
  EXPECT_EQ(opened[IDC_WINDOWED].check, 0);
  EXPECT_EQ(opened[IDC_VSYNC].check, 0);
  EXPECT_EQ(opened.Selected(IDC_SHADOWS), "All shadows");
  EXPECT_EQ(opened.Selected(IDC_EFFECTS), "*Auto Quality");
  EXPECT_EQ(opened[IDC_NO_POST_RENDER_EFFECT].check, 0);
  EXPECT_EQ(opened.Selected(IDC_VERTEX_PROCESSING), "*Soft- & Hardware");
  EXPECT_EQ(opened.Selected(IDC_FF_PIPELINE), "*Emulate with shader if necessary");
  EXPECT_EQ(opened[IDC_SUBTITLES].check, 1);
  EXPECT_EQ(opened.Selected(IDC_SOUND), "Software");
  EXPECT_EQ(opened[IDC_DISABLE_VIDEOS].check, 0);
}

TEST_F(OptionsDialogTest, SavingAFileWithoutKeysAppendsEveryKeyButLangdirInWriteOrder) {
  EXPECT_EQ(
      SaveUnchanged(kConfigWithoutKeys),
      "; Halvo settings\r\n"
      "adapter=0\r\nresX=-1\r\nresY=-1\r\nbpp=32\r\nrefresh=0\r\nwindowed=0\r\nvsync=0\r\n"
      "ShadowDetails=10\r\nEffectDetails=-1\r\nNoPRShader=0\r\nhvproc=1\r\nUseFixedFunctionShader=1\r\n"
      "Subtitles=1\r\nNoSound=0\r\nSoftwareSoundDevice=1\r\nJoyMouseMappingX=-1\r\nJoyMouseMappingY=-1\r\n"
      "JoyMouseMappingXInv=0\r\nJoyMouseMappingYInv=0\r\nDisableVideos=0");
}

TEST_F(OptionsDialogTest, SaveAndPlaySavesThenStartsTheGameWithOneBlankAndCloses) {
  Run([](DialogSession& session) { session.Click(IDOK); });
  EXPECT_EQ(dialogResult, IDOK);
  EXPECT_EQ(SavedValue("adapter"), "0");
  ASSERT_EQ(gameStarts.size(), 1u);
  EXPECT_EQ(gameStarts[0].program, "Halvo.exe");
  EXPECT_EQ(gameStarts[0].argument, " ");
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(OptionsDialogTest, EnterPressesSaveAndPlay) {
  Run([](DialogSession& session) { session.PressEnter(); });
  EXPECT_EQ(dialogResult, IDOK);
  EXPECT_EQ(gameStarts.size(), 1u);
  EXPECT_EQ(SavedValue("adapter"), "0");
}

TEST_F(OptionsDialogTest, SaveAndQuitSavesAndClosesWithoutStartingTheGame) {
  Run([](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(dialogResult, IDOK);
  EXPECT_EQ(SavedValue("windowed"), "1");
  EXPECT_TRUE(gameStarts.empty());
}

TEST_F(OptionsDialogTest, CancelEscapeAndCloseLeaveTheFileAsItWas) {
  const std::string config = "windowed=0\r\nShadowDetails=0\r\n";
  const std::function<void(DialogSession&)> ways[] = {
      [](DialogSession& s) { s.Click(IDCANCEL); }, [](DialogSession& s) { s.PressEscape(); },
      [](DialogSession& s) {},  // the close box: the dialog is closed without a button
  };
  for (const auto& closeTheDialog : ways) {
    WriteConfig(config);
    Run([&](DialogSession& session) {
      session.Click(IDC_WINDOWED);
      session.Click(IDC_BEST_PERFORMANCE);
      closeTheDialog(session);
    });
    EXPECT_EQ(ReadConfig(), config);
    EXPECT_TRUE(gameStarts.empty());
  }
}

TEST_F(OptionsDialogTest, PresetsChangeExactlyTheirThreeControls) {
  struct Preset {
    int button;
    int shadows;
    int postRenderCheck;
    int effects;
  };
  // Start from the opposite of each preset, so that every one of its three controls changes.
  const Preset presets[] = {{IDC_BEST_PERFORMANCE, 1, 1, 1}, {IDC_HIGHEST_QUALITY, 3, 0, 3}};
  for (const Preset& preset : presets) {
    SCOPED_TRACE(preset.button);
    WriteConfig(preset.postRenderCheck ? "ShadowDetails=10\r\nEffectDetails=100\r\nNoPRShader=0\r\nwindowed=1"
                                       : "ShadowDetails=0\r\nEffectDetails=0\r\nNoPRShader=1\r\nwindowed=1");
    DialogState after;
    Run([&](DialogSession& session) {
      session.Click(preset.button);
      after = CaptureState(session);
    });
    DialogState expected = opened;
    expected.controls[IDC_SHADOWS].selection = preset.shadows;
    expected.controls[IDC_NO_POST_RENDER_EFFECT].check = preset.postRenderCheck;
    expected.controls[IDC_EFFECTS].selection = preset.effects;
    EXPECT_NE(opened.controls, expected.controls);
    EXPECT_EQ(after.controls, expected.controls);
  }
}

TEST_F(OptionsDialogTest, NoPostRenderEffectClickChangesOnlyItsBoxUntilSaved) {
  DialogState after;
  Run([&](DialogSession& session) {
    session.Click(IDC_NO_POST_RENDER_EFFECT);
    after = CaptureState(session);
  });
  DialogState expected = opened;
  expected.controls[IDC_NO_POST_RENDER_EFFECT].check = 1;
  EXPECT_EQ(after.controls, expected.controls);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

TEST_F(OptionsDialogTest, FailedSaveIsReportedKeepsTheOldFileAndTheDialogOpen) {
  const std::string config = "windowed=0\r\n";
  WriteConfig(config);
  bool openAfterFailure = false;
  std::string fileAfterFailure;
  Run([&](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    SimulateDiskFull(0);
    session.Click(IDOK);
    openAfterFailure = !session.Ended();
    fileAfterFailure = ReadConfig();
    ClearFileFaults();
    session.Click(IDOK);  // the player tries again
  });
  EXPECT_TRUE(openAfterFailure);
  EXPECT_EQ(fileAfterFailure, config);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text),
            "Cannot save file cfg\\game.cfg\nThere is no space left on the disk.");
  EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "ERROR");
  EXPECT_EQ(MessageBoxes()[0].type, (UINT)MB_OK);
  EXPECT_TRUE(MessageBoxes()[0].hasOwner);
  EXPECT_EQ(gameStarts.size(), 1u);  // only after the second, successful save
  EXPECT_EQ(SavedValue("windowed"), "1");

  // The keys the failed save appended in memory are not appended a second time.
  const std::string afterRetry = ReadConfig();
  WriteConfig(config);
  Run([](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    session.Click(IDOK);
  });
  EXPECT_EQ(afterRetry, ReadConfig());
}

TEST_F(OptionsDialogTest, MinimisedDialogDrawsItsIconCentredAfterErasingTheBackground) {
  HICON dragIcon = nullptr;
  std::vector<ui::memory::DrawnIcon> drawn;
  std::vector<UINT> sent;
  Run([&](DialogSession& session) {
    session.Dialog().minimized = true;
    session.Dialog().client = RECT{0, 0, 160, 81};
    session.Deliver(WM_PAINT);
    drawn = session.Dialog().drawnIcons;
    sent = session.Dialog().sentMessages;
    dragIcon = (HICON)session.Deliver(WM_QUERYDRAGICON);
  });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, (160 - 32 + 1) / 2);
  EXPECT_EQ(drawn[0].y, (81 - 32 + 1) / 2);
  EXPECT_EQ(drawn[0].icon, opened.bigIcon);
  EXPECT_EQ(sent, std::vector<UINT>{WM_ICONERASEBKGND});
  EXPECT_EQ(dragIcon, opened.bigIcon);
}
