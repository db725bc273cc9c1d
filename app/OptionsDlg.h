// OptionsDlg.h - COptionsDlg, the options dialog: language, adapter, resolution and the game's
// graphics, sound and video settings, read from and saved to cfg\game.cfg.
//
// The dialog talks to its controls only through the framework's control classes, so its logic
// runs on real windows and on the in-memory backend alike. It creates the graphics device object
// (g_Gfx) while it opens and deletes it when its window is destroyed.
#pragma once

#include <initializer_list>

#include "base/DynaMem.h"
#include "base/String.h"
#include "gfx/DisplayModes.h"
#include "platform/D3D9.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageMap.h"
#include "resources/resource.h"

class COptionsDlg : public CDialog {
 public:
  enum { IDD = IDD_OPTIONS_DIALOG };

  // One line of lang\languages.cfg.
  struct LangStruct {
    wString displayName;  // shown in the language combo box
    String langDir;       // the value of "langdir"
  };

  explicit COptionsDlg(CWnd* parent = nullptr);
  ~COptionsDlg() override;

  // Axis numbers a joypad mapping keeps are 0 to m_JoyAxisCount - 1; the dialog queries no
  // joypad, so the count is fixed.
  static const int m_JoyAxisCount = 8;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnPaint();
  HICON OnQueryDragIcon();
  void OnAdapterChanged();
  void OnSaveAndPlay();
  void OnSaveAndQuit();
  void OnResolutionChanged();
  void OnNoPostRenderEffectClicked();
  void OnDestroy();
  void OnBestPerformance();
  void OnHighestQuality();

  // Settings (cfg\game.cfg through g_ConfigReader).
  void ReadSettings();
  // Writes every key and saves the file; false (after telling the player) when the file could
  // not be saved, which leaves the old file as it was.
  bool SaveSettings();

  // Adapter and resolution lists.
  void FillAdapterList();
  void FillResolutionList();

  // Language list (lang\languages.cfg through g_LanguageReader).
  void FillLanguageList();
  void SelectLanguage(const String& langDir);
  bool GetSelectedLanguageDir(String& langDir);

  // Sets a control's text, or inserts a combo box entry, from a string resource.
  void SetTextFromResource(CWnd& window, int stringId);
  void InsertFromResource(CComboBox& box, int index, int stringId);
  void InsertFromResources(CComboBox& box, std::initializer_list<int> stringIds);  // as entries 0, 1, ...
  // Appends modes to g_ResolutionModes and inserts their entries at firstIndex on in the same
  // order; the entry of the screen's own mode (when known) is marked.
  void InsertModeEntries(DisplayModeList& modes, int firstIndex, const D3DDISPLAYMODE* screen);
  // A mode's entry: string 165 or 166 filled in, then the mark of string markId unless it is 0.
  wString ModeEntryText(const D3DDISPLAYMODE& mode, int markId);
  // The text of a string resource (at most 2047 units).
  wString LoadResourceString(int stringId);

  DECLARE_MESSAGE_MAP()

 public:
  CStatic m_AdapterLabel;
  CComboBox m_Adapter;
  CStatic m_ResolutionLabel;
  CComboBox m_Resolution;
  CCheckBox m_Windowed;
  CCheckBox m_VSync;
  CStatic m_ShadowsLabel;
  CComboBox m_Shadows;
  CStatic m_EffectsLabel;
  CComboBox m_Effects;
  CCheckBox m_NoPostRenderEffect;
  CStatic m_VertexProcessingLabel;
  CComboBox m_VertexProcessing;
  CStatic m_FFPipelineLabel;
  CComboBox m_FFPipeline;
  CStatic m_SoundLabel;
  CComboBox m_Sound;
  CButton m_SaveAndPlay;
  CButton m_SaveAndQuit;
  CButton m_Cancel;
  CCheckBox m_Subtitles;
  CCheckBox m_DisableVideos;
  CStatic m_LanguageLabel;
  CComboBox m_Language;
  CButton m_BestPerformance;
  CButton m_HighestQuality;

  HICON m_hIcon;
  HINSTANCE m_hInstance = nullptr;
  DynaMem<LangStruct, 32, 1> m_Languages;

  long long m_StartedGame = -1;  // what starting the game answered; -1 until it started
  // The display mode cfg\game.cfg named, as it was read; width and height -1 when none.
  D3DDISPLAYMODE m_SavedMode = {(UINT)-1, (UINT)-1, 0, D3DFMT_X8R8G8B8};

  int m_JoyMouseMappingX = -1;
  int m_JoyMouseMappingY = -1;
  bool m_JoyMouseMappingXInv = false;
  bool m_JoyMouseMappingYInv = false;
};
