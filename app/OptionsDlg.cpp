#include "app/OptionsDlg.h"

#include <cerrno>

#include "app/ErrorBoxes.h"
#include "app/GameSettings.h"
#include "base/ErrorClass.h"
#include "gfx/VRK_Gfx.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/ui/PaintDC.h"

namespace {

// The C runtime's reason for a failed start, for the log; the box names only the program.
void ReportStartFailure(int reason) {
  ErrorClass dialog;
  dialog.SetName("COptionsDlg");
  dialog.Warning("Cannot start Halvo.exe: %s", ErrorText(reason));
}

}  // namespace

COptionsDlg::COptionsDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_hIcon = ui::LoadIconResource(ui::ResourceModule(), IDR_MAINFRAME);
}

COptionsDlg::~COptionsDlg() = default;

void COptionsDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ADAPTER_LABEL, m_AdapterLabel);
  DDX_Control(dx, IDC_ADAPTER, m_Adapter);
  DDX_Control(dx, IDC_RESOLUTION_LABEL, m_ResolutionLabel);
  DDX_Control(dx, IDC_RESOLUTION, m_Resolution);
  DDX_Control(dx, IDC_WINDOWED, m_Windowed);
  DDX_Control(dx, IDC_VSYNC, m_VSync);
  DDX_Control(dx, IDC_SHADOWS_LABEL, m_ShadowsLabel);
  DDX_Control(dx, IDC_SHADOWS, m_Shadows);
  DDX_Control(dx, IDC_EFFECTS_LABEL, m_EffectsLabel);
  DDX_Control(dx, IDC_EFFECTS, m_Effects);
  DDX_Control(dx, IDC_NO_POST_RENDER_EFFECT, m_NoPostRenderEffect);
  DDX_Control(dx, IDC_VERTEX_PROCESSING_LABEL, m_VertexProcessingLabel);
  DDX_Control(dx, IDC_VERTEX_PROCESSING, m_VertexProcessing);
  DDX_Control(dx, IDC_FF_PIPELINE_LABEL, m_FFPipelineLabel);
  DDX_Control(dx, IDC_FF_PIPELINE, m_FFPipeline);
  DDX_Control(dx, IDC_SOUND_LABEL, m_SoundLabel);
  DDX_Control(dx, IDC_SOUND, m_Sound);
  DDX_Control(dx, IDOK, m_SaveAndPlay);
  DDX_Control(dx, IDC_SAVE_AND_QUIT, m_SaveAndQuit);
  DDX_Control(dx, IDCANCEL, m_Cancel);
  DDX_Control(dx, IDC_SUBTITLES, m_Subtitles);
  DDX_Control(dx, IDC_DISABLE_VIDEOS, m_DisableVideos);
  DDX_Control(dx, IDC_LANGUAGE_LABEL, m_LanguageLabel);
  DDX_Control(dx, IDC_LANGUAGE, m_Language);
  DDX_Control(dx, IDC_BEST_PERFORMANCE, m_BestPerformance);
  DDX_Control(dx, IDC_HIGHEST_QUALITY, m_HighestQuality);
}

BEGIN_MESSAGE_MAP(COptionsDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_CBN_SELCHANGE(IDC_ADAPTER, OnAdapterChanged)
  ON_BN_CLICKED(IDOK, OnSaveAndPlay)
  ON_BN_CLICKED(IDC_SAVE_AND_QUIT, OnSaveAndQuit)
  ON_CBN_SELCHANGE(IDC_RESOLUTION, OnResolutionChanged)
  ON_BN_CLICKED(IDC_NO_POST_RENDER_EFFECT, OnNoPostRenderEffectClicked)
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDC_BEST_PERFORMANCE, OnBestPerformance)
  ON_BN_CLICKED(IDC_HIGHEST_QUALITY, OnHighestQuality)
END_MESSAGE_MAP()

wString COptionsDlg::LoadResourceString(int stringId) { return LoadResourceText(stringId); }

void COptionsDlg::SetTextFromResource(CWnd& window, int stringId) {
  window.SetWindowText(LoadResourceString(stringId).GetText());
}

void COptionsDlg::InsertFromResource(CComboBox& box, int index, int stringId) {
  box.InsertString(index, LoadResourceString(stringId).GetText());
}

void COptionsDlg::InsertFromResources(CComboBox& box, std::initializer_list<int> stringIds) {
  int index = 0;
  for (int stringId : stringIds) InsertFromResource(box, index++, stringId);
}

BOOL COptionsDlg::OnInitDialog() {
  m_hInstance = ui::ResourceModule();
  g_Gfx = new VRK_Gfx;
  CDialog::OnInitDialog();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  SetTextFromResource(*this, IDS_CAPTION);

  SetTextFromResource(m_LanguageLabel, IDS_LANGUAGE);
  FillLanguageList();

  SetTextFromResource(m_AdapterLabel, IDS_ADAPTER);
  FillAdapterList();

  SetTextFromResource(m_ResolutionLabel, IDS_RESOLUTION);
  SetTextFromResource(m_Windowed, IDS_WINDOWED);
  SetTextFromResource(m_VSync, IDS_VSYNC);
  SetTextFromResource(m_ShadowsLabel, IDS_SHADOWS);
  InsertFromResources(m_Shadows, {IDS_SHADOWS_AUTO, IDS_SHADOWS_NONE, IDS_SHADOWS_LESS, IDS_SHADOWS_ALL});

  SetTextFromResource(m_EffectsLabel, IDS_EFFECTS);
  InsertFromResources(m_Effects, {IDS_EFFECTS_AUTO, IDS_EFFECTS_LOW, IDS_EFFECTS_MEDIUM, IDS_EFFECTS_HIGH});

  SetTextFromResource(m_NoPostRenderEffect, IDS_NO_POST_RENDER_EFFECT);

  SetTextFromResource(m_VertexProcessingLabel, IDS_VERTEX_PROCESSING);
  InsertFromResources(m_VertexProcessing, {IDS_VERTEX_SOFTWARE, IDS_VERTEX_MIXED, IDS_VERTEX_HARDWARE});

  SetTextFromResource(m_FFPipelineLabel, IDS_FF_PIPELINE);
  InsertFromResources(m_FFPipeline, {IDS_FF_NO_EMULATION, IDS_FF_EMULATE_IF_NEEDED, IDS_FF_ALWAYS_EMULATE});

  SetTextFromResource(m_SoundLabel, IDS_SOUND);
  InsertFromResources(m_Sound, {IDS_SOUND_NONE, IDS_SOUND_SOFTWARE, IDS_SOUND_HARDWARE});

  SetTextFromResource(m_Subtitles, IDS_SUBTITLES);
  SetTextFromResource(m_DisableVideos, IDS_DISABLE_VIDEOS);

  SetTextFromResource(m_SaveAndPlay, IDS_SAVE_AND_PLAY);
  SetTextFromResource(m_SaveAndQuit, IDS_SAVE_AND_QUIT);
  SetTextFromResource(m_Cancel, IDS_CANCEL);
  SetTextFromResource(m_HighestQuality, IDS_HIGHEST_QUALITY);
  SetTextFromResource(m_BestPerformance, IDS_BEST_PERFORMANCE);

  ReadSettings();
  // Every text and list entry is in place now; the controls take the room their texts need.
  ui::FitTexts(m_hWnd);
  ui::MakeAccessible(m_hWnd);
  ui::FollowSystemColours(m_hWnd);
  ui::SetAccessibleDescription(m_SaveAndPlay.m_hWnd,
                               LoadResourceString(IDS_SAVE_AND_PLAY_DESCRIPTION).GetText());

  SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return TRUE;
}

void COptionsDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0);
  RECT rect;
  GetClientRect(&rect);
  int x = (rect.right - rect.left - ui::SystemMetric(SM_CXICON) + 1) / 2;
  int y = (rect.bottom - rect.top - ui::SystemMetric(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HICON COptionsDlg::OnQueryDragIcon() { return m_hIcon; }

void COptionsDlg::OnSaveAndPlay() {
  // After a failed save the dialog stays open; the game would start with stale settings.
  if (!SaveSettings()) return;
  m_StartedGame = StartProgramNoWait(W("Halvo.exe"), W(" "));
  if (m_StartedGame == -1) {
    const int reason = errno;  // taken before the box, which may change it
    // The settings are saved; the player can still quit, or mend the folder and press Play again.
    MessageBox(
        TwoLineText(IDS_CANNOT_START_PROGRAM, "Halvo.exe", LoadResourceString(IDS_SETTINGS_SAVED)).GetText(),
        LoadResourceString(IDS_ERROR_CAPTION).GetText(), MB_OK);
    ReportStartFailure(reason);
    return;
  }
  OnOK();
}

void COptionsDlg::OnSaveAndQuit() {
  if (!SaveSettings()) return;
  OnOK();
}

// The check box toggles itself; its state counts only when the settings are saved.
void COptionsDlg::OnNoPostRenderEffectClicked() {}

void COptionsDlg::OnDestroy() {
  CDialog::OnDestroy();
  if (g_Gfx) {
    // VRK_Gfx has virtual operations but, like every framework class, no virtual destructor:
    // it is always destroyed through its own type, as here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
    delete g_Gfx;
#pragma GCC diagnostic pop
    g_Gfx = nullptr;
  }
}

void COptionsDlg::OnBestPerformance() {
  m_Shadows.SetCurSel(kShadowsNone);
  m_NoPostRenderEffect.SetCheck(1);
  m_Effects.SetCurSel(kEffectsLow);
}

void COptionsDlg::OnHighestQuality() {
  m_Shadows.SetCurSel(kShadowsAll);
  m_NoPostRenderEffect.SetCheck(0);
  m_Effects.SetCurSel(kEffectsHigh);
}
