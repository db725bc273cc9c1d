// Reading and writing the dialog's settings: cfg\game.cfg's keys pass through a GameSettings
// record, and the dialog moves the record's values into its controls and back.
#include "app/ErrorBoxes.h"
#include "app/GameSettings.h"
#include "app/OptionsDlg.h"
#include "app/ResolutionModes.h"
#include "gfx/VRK_Gfx.h"
#include "platform/Process.h"
#include "resources/resource.h"
#include "textfiles/ConfigFileReader.h"

namespace {

const char kConfigFile[] = "cfg\\game.cfg";

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The box's second line for why a save failed.
int ReasonStringOf(SaveFailure cause) {
  switch (cause) {
    case kSaveReadOnly:
      return IDS_SAVE_READ_ONLY;
    case kSaveUtf16Text:
      return IDS_SAVE_UTF16_TEXT;
    case kSaveAgainstRules:
      return IDS_SAVE_AGAINST_RULES;
    case kSaveDiskFull:
      return IDS_SAVE_DISK_FULL;
    case kSaveHeld:
      return IDS_SAVE_HELD;
    case kSaveUnreachableLink:
      return IDS_SAVE_UNREACHABLE_LINK;
    case kSaveOldTextKept:
      return IDS_SAVE_OLD_TEXT_KEPT;
    case kSaveTooBig:
      return IDS_SAVE_TOO_BIG;
    default:
      return IDS_SAVE_OTHER_FAILURE;
  }
}

}  // namespace

void COptionsDlg::ReadSettings() {
  if (g_ConfigReader.Load(kConfigFile) != kOk) {
    MessageBox(CannotOpenText(g_ConfigReader).GetText(), LoadResourceString(IDS_ERROR_CAPTION).GetText(),
               MB_OK);
    ExitProcessWithCode(1);
  }
  GameSettings settings;
  ReadGameSettings(settings);

  SelectLanguage(*settings.langDir);
  // The load put back the old text of a save cut short; the player learns where the mix is.
  if (!g_ConfigReader.m_KeptMixedText.empty()) {
    wString text;
    text.Format(LoadResourceString(IDS_MIXED_TEXT_KEPT).GetText(), g_ConfigReader.m_KeptMixedText.c_str());
    MessageBox(text.GetText(), LoadResourceString(IDS_CAPTION).GetText(), MB_OK);
  }

  int adapter = settings.adapter;
  int adapterCount = (int)g_Gfx->m_D3D->GetAdapterCount();
  if (adapter < 0) adapter = 0;
  if (adapter >= adapterCount) adapter = adapterCount - 1;
  m_Adapter.SetCurSel(adapter);
  D3DDISPLAYMODE desktop;
  const bool knowsScreen = adapter >= 0 && g_Gfx->GetDesktopMode(adapter, desktop);
  g_SelectedMode = DisplayModeOf(settings, knowsScreen ? &desktop : nullptr);
  m_SavedMode = g_SelectedMode;

  m_Windowed.SetCheck(settings.windowed < 0 ? 0 : settings.windowed);
  m_VSync.SetCheck(settings.vsync < 0 ? 0 : settings.vsync);
  m_Shadows.SetCurSel(ShadowEntryOf(*settings.shadowDetails));
  m_Effects.SetCurSel(EffectEntryOf(*settings.effectDetails));
  m_NoPostRenderEffect.SetCheck(Clamp(settings.noPRShader, 0, 1));
  m_VertexProcessing.SetCurSel(Clamp(settings.hvproc, kVertexSoftware, kVertexHardware));
  m_FFPipeline.SetCurSel(
      Clamp(settings.useFixedFunctionShader, kFixedFunctionNoEmulation, kFixedFunctionAlwaysEmulate));
  m_Subtitles.SetCheck(Clamp(settings.subtitles, 0, 1));
  m_Sound.SetCurSel(SoundEntryOf(settings));

  m_JoyMouseMappingX = JoyAxisOf(settings.joyMouseMappingX, m_JoyAxisCount);
  m_JoyMouseMappingY = JoyAxisOf(settings.joyMouseMappingY, m_JoyAxisCount);
  if (m_JoyMouseMappingX == -1 || m_JoyMouseMappingY == -1) m_JoyMouseMappingX = m_JoyMouseMappingY = -1;
  m_JoyMouseMappingXInv = settings.joyMouseMappingXInv != 0;
  m_JoyMouseMappingYInv = settings.joyMouseMappingYInv != 0;

  m_DisableVideos.SetCheck(settings.disableVideos != 0 ? 1 : 0);

  FillResolutionList();
}

bool COptionsDlg::SaveSettings() {
  GameSettings settings;
  String langDir;
  if (GetSelectedLanguageDir(langDir))
    settings.langDir = langDir;
  else
    settings.langDir.reset();

  int resolution = m_Resolution.GetCurSel();
  if (resolution >= 0 && resolution < g_ResolutionModes.GetCount())
    g_SelectedMode = *g_ResolutionModes.Get(resolution);

  settings.adapter = m_Adapter.GetCurSel();
  SetDisplayMode(settings, g_SelectedMode);
  settings.windowed = m_Windowed.GetCheck();
  settings.vsync = m_VSync.GetCheck();
  settings.shadowDetails = ShadowDetailsOf(m_Shadows.GetCurSel());
  settings.effectDetails = EffectDetailsOf(m_Effects.GetCurSel());
  settings.noPRShader = m_NoPostRenderEffect.GetCheck();
  settings.hvproc = m_VertexProcessing.GetCurSel();
  settings.useFixedFunctionShader = m_FFPipeline.GetCurSel();
  settings.subtitles = m_Subtitles.GetCheck();
  SetSoundEntry(settings, m_Sound.GetCurSel());
  settings.joyMouseMappingX = m_JoyMouseMappingX;
  settings.joyMouseMappingY = m_JoyMouseMappingY;
  settings.joyMouseMappingXInv = m_JoyMouseMappingXInv ? 1 : 0;
  settings.joyMouseMappingYInv = m_JoyMouseMappingYInv ? 1 : 0;
  settings.disableVideos = m_DisableVideos.GetCheck();

  // Every setter's answer counts: a key that cannot be written fails the whole save before
  // anything reaches the disk, instead of dropping the player's choice without a word.
  SettingsWriteFailure failure = WriteGameSettings(settings);
  const char* fileName = g_ConfigReader.m_FileName.GetText();
  SaveFailure cause;
  if (failure.result != kOk) {
    g_ConfigReader.Warning("Can not save file %s: the value of \"%s\" cannot be written (code %i)", fileName,
                           failure.key, failure.result.code());
    cause = kSaveAgainstRules;
  } else {
    // A failed Save logs its own reason.
    cause = g_ConfigReader.Save(fileName) == kOk ? kSaveSucceeded : g_ConfigReader.m_SaveFailure;
  }
  if (cause == kSaveSucceeded) return true;
  MessageBox(
      TwoLineText(IDS_CANNOT_SAVE_FILE, kConfigFile, LoadResourceString(ReasonStringOf(cause))).GetText(),
      LoadResourceString(IDS_ERROR_CAPTION).GetText(), MB_OK);
  return false;
}
