// Reading and writing the dialog's settings: the keys of cfg\game.cfg, each read and written
// in its fixed place in the order; keys missing from the file are appended in write order.
#include <cmath>
#include <climits>

#include "app/OptionsDlg.h"
#include "app/ResolutionModes.h"
#include "gfx/VRK_Gfx.h"
#include "platform/Process.h"
#include "textfiles/ConfigFileReader.h"

namespace {

const char kConfigFile[] = "cfg\\game.cfg";

// Numbers are stored as decimal text and read as floating point; the dialog works with the
// value truncated toward zero, held to the int range.
bool ReadInt(const char* key, int& value) {
  double number = 0;
  if (g_ConfigReader.GetNumber(key, number) != 0) return false;
  if (std::isnan(number))
    value = 0;
  else if (number >= 2147483647.0)
    value = INT_MAX;
  else if (number <= -2147483648.0)
    value = INT_MIN;
  else
    value = (int)number;
  return true;
}

int ReadIntOr(const char* key, int fallback) {
  int value = fallback;
  return ReadInt(key, value) ? value : fallback;
}

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

int ShadowEntry(int value) {
  if (value < 0) return 0;
  if (value == 0) return 1;
  if (value <= 5) return 2;
  if (value <= 10) return 3;
  return value;  // selects no entry
}

int EffectEntry(int value) {
  if (value < 0) return 0;
  if (value == 0) return 1;
  if (value < 100) return 2;
  return 3;
}

int JoyAxis(int value, int axisCount) { return (value < -1 || value >= axisCount) ? -1 : value; }

// Sets keys in g_ConfigReader in order and keeps the first setter's answer that is not 0; once
// one has failed, the later keys are left alone, as the save will not happen.
class KeyWriter {
 public:
  void Int(const char* key, int value) {
    if (!Failed()) Note(key, g_ConfigReader.SetInt(key, value));
  }
  void Text(const char* key, const char* value) {
    if (!Failed()) Note(key, g_ConfigReader.SetString(key, value));
  }
  bool Failed() const { return m_FailedResult != 0; }
  const char* FailedKey() const { return m_FailedKey; }
  int FailedResult() const { return m_FailedResult; }

 private:
  void Note(const char* key, int result) {
    m_FailedKey = key;
    m_FailedResult = result;
  }
  const char* m_FailedKey = "";
  int m_FailedResult = 0;
};

}  // namespace

void COptionsDlg::ReadSettings() {
  if (g_ConfigReader.Load(kConfigFile) != 0) {
    MessageBox(W("Cannot open file cfg\\game.cfg"), W("ERROR"), MB_OK);
    ExitProcessWithCode(1);
  }

  String langDir;
  ConfigFileReader::GetLanguageDir(langDir);
  SelectLanguage(langDir);

  int adapter = ReadIntOr("adapter", 0);
  int adapterCount = (int)g_Gfx->m_D3D->GetAdapterCount();
  if (adapter < 0) adapter = 0;
  if (adapter >= adapterCount) adapter = adapterCount - 1;
  m_Adapter.SetCurSel(adapter);

  int width = ReadIntOr("resX", -1);
  if (width != -1 && width < 1024) width = 1024;
  g_SelectedMode.Width = (UINT)width;
  int height = ReadIntOr("resY", -1);
  if (height != -1 && height < 768) height = 768;
  g_SelectedMode.Height = (UINT)height;
  int refresh = ReadIntOr("refresh", 0);
  g_SelectedMode.RefreshRate = (UINT)(refresh < 0 ? 0 : refresh);
  g_SelectedMode.Format = ReadIntOr("bpp", 16) == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5;

  int windowed = ReadIntOr("windowed", 0);
  m_Windowed.SetCheck(windowed < 0 ? 0 : windowed);
  int vsync = ReadIntOr("vsync", 0);
  m_VSync.SetCheck(vsync < 0 ? 0 : vsync);

  int shadows = 0;
  m_Shadows.SetCurSel(ReadInt("ShadowDetails", shadows) ? ShadowEntry(shadows) : 3);
  int effects = 0;
  m_Effects.SetCurSel(ReadInt("EffectDetails", effects) ? EffectEntry(effects) : 0);
  m_NoPostRenderEffect.SetCheck(Clamp(ReadIntOr("NoPRShader", 0), 0, 1));
  m_VertexProcessing.SetCurSel(Clamp(ReadIntOr("hvproc", 1), 0, 2));
  m_FFPipeline.SetCurSel(Clamp(ReadIntOr("UseFixedFunctionShader", 1), 0, 2));
  m_Subtitles.SetCheck(Clamp(ReadIntOr("Subtitles", 1), 0, 1));

  int noSound = 0, softwareSound = 0;
  if (ReadInt("NoSound", noSound) && noSound != 0)
    m_Sound.SetCurSel(0);
  else if (ReadInt("SoftwareSoundDevice", softwareSound) && softwareSound == 0)
    m_Sound.SetCurSel(2);
  else
    m_Sound.SetCurSel(1);

  m_JoyMouseMappingX = JoyAxis(ReadIntOr("JoyMouseMappingX", -1), m_JoyAxisCount);
  m_JoyMouseMappingY = JoyAxis(ReadIntOr("JoyMouseMappingY", -1), m_JoyAxisCount);
  if (m_JoyMouseMappingX == -1 || m_JoyMouseMappingY == -1) m_JoyMouseMappingX = m_JoyMouseMappingY = -1;
  m_JoyMouseMappingXInv = ReadIntOr("JoyMouseMappingXInv", 0) != 0;
  m_JoyMouseMappingYInv = ReadIntOr("JoyMouseMappingYInv", 0) != 0;

  m_DisableVideos.SetCheck(ReadIntOr("DisableVideos", 0) != 0 ? 1 : 0);

  FillResolutionList();
}

bool COptionsDlg::SaveSettings() {
  // Every setter's answer counts: a key that cannot be written fails the whole save before
  // anything reaches the disk, instead of dropping the player's choice without a word.
  KeyWriter keys;
  String langDir;
  if (GetSelectedLanguageDir(langDir)) keys.Text("langdir", langDir.GetText());

  int resolution = m_Resolution.GetCurSel();
  if (resolution >= 0 && resolution < g_ResolutionModes.GetCount()) g_SelectedMode = *g_ResolutionModes.Get(resolution);

  keys.Int("adapter", m_Adapter.GetCurSel());
  keys.Int("resX", (int)g_SelectedMode.Width);
  keys.Int("resY", (int)g_SelectedMode.Height);
  keys.Int("bpp", g_SelectedMode.Format == D3DFMT_X8R8G8B8 ? 32 : 16);
  keys.Int("refresh", (int)g_SelectedMode.RefreshRate);
  keys.Int("windowed", m_Windowed.GetCheck());
  keys.Int("vsync", m_VSync.GetCheck());

  static const int kShadowValues[] = {-1, 0, 5, 10};
  int shadows = m_Shadows.GetCurSel();
  if (shadows >= 0 && shadows < 4) keys.Int("ShadowDetails", kShadowValues[shadows]);
  static const int kEffectValues[] = {-1, 0, 50, 100};
  int effects = m_Effects.GetCurSel();
  if (effects >= 0 && effects < 4) keys.Int("EffectDetails", kEffectValues[effects]);

  keys.Int("NoPRShader", m_NoPostRenderEffect.GetCheck());
  keys.Int("hvproc", m_VertexProcessing.GetCurSel());
  keys.Int("UseFixedFunctionShader", m_FFPipeline.GetCurSel());
  keys.Int("Subtitles", m_Subtitles.GetCheck());

  switch (m_Sound.GetCurSel()) {
    case 0:
      keys.Int("NoSound", 1);
      break;
    case 1:
      keys.Int("NoSound", 0);
      keys.Int("SoftwareSoundDevice", 1);
      break;
    case 2:
      keys.Int("NoSound", 0);
      keys.Int("SoftwareSoundDevice", 0);
      break;
  }

  keys.Int("JoyMouseMappingX", m_JoyMouseMappingX);
  keys.Int("JoyMouseMappingY", m_JoyMouseMappingY);
  keys.Int("JoyMouseMappingXInv", m_JoyMouseMappingXInv ? 1 : 0);
  keys.Int("JoyMouseMappingYInv", m_JoyMouseMappingYInv ? 1 : 0);
  keys.Int("DisableVideos", m_DisableVideos.GetCheck());

  const char* fileName = g_ConfigReader.m_FileName.GetText();
  bool saved;
  if (keys.Failed()) {
    g_ConfigReader.Warning("Can not save file %s: the value of \"%s\" cannot be written (code %i)", fileName,
                           keys.FailedKey(), keys.FailedResult());
    saved = false;
  } else {
    saved = g_ConfigReader.Save(fileName) == 0;  // a failed Save logs its own reason
  }
  if (!saved) MessageBox(W("Cannot save file cfg\\game.cfg"), W("ERROR"), MB_OK);
  return saved;
}
