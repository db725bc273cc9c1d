// Baseline.cpp - HalvoBaseline.exe, the floor of the start-up benchmark: the
// least a program must do before it can show the options dialog. It loads
// d3d9.dll at run time, creates the Direct3D 9 interface, enumerates the
// first adapter's modes in the two formats the options dialog lists, and
// shows an empty modal dialog captioned "Baseline" until it is closed.
//
// Built a second time with HALVO_BASELINE_TEMPLATE as HalvoBaselineTemplate.exe,
// which shows the options dialog's own template 102 (caption "Options", every
// control, nothing filled in) instead: the cost of the template alone. That
// dialog is also the reference of the adapter-change benchmark: a
// CBN_SELCHANGE of its adapter list empties the resolution list entry by entry
// and fills it again with as many entries as the timer last asked for
// (WM_APP, wParam = the count; 0 gives an empty list), without Direct3D.
#include <windows.h>
#include <d3d9.h>

#ifdef HALVO_BASELINE_TEMPLATE
#include "resources/resource.h"
#endif

namespace {
typedef IDirect3D9*(WINAPI* Direct3DCreate9Function)(UINT);

// Touches every mode so the enumeration cannot be skipped.
UINT EnumerateModes() {
  HMODULE library = LoadLibraryW(L"d3d9.dll");
  if (!library) return 0;
  Direct3DCreate9Function create = reinterpret_cast<Direct3DCreate9Function>(
      reinterpret_cast<void*>(GetProcAddress(library, "Direct3DCreate9")));
  IDirect3D9* direct3d = create ? create(D3D_SDK_VERSION) : nullptr;
  UINT sum = 0;
  if (direct3d && direct3d->GetAdapterCount() > 0) {
    const D3DFORMAT formats[] = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5};
    for (D3DFORMAT format : formats) {
      UINT count = direct3d->GetAdapterModeCount(D3DADAPTER_DEFAULT, format);
      for (UINT i = 0; i < count; ++i) {
        D3DDISPLAYMODE mode;
        if (SUCCEEDED(direct3d->EnumAdapterModes(D3DADAPTER_DEFAULT, format, i, &mode)))
          sum += mode.Width + mode.Height + mode.RefreshRate;
      }
    }
  }
  if (direct3d) direct3d->Release();
  FreeLibrary(library);
  return sum;
}

#ifdef HALVO_BASELINE_TEMPLATE
int g_RebuildEntries = 0;

// The list work of an adapter change and nothing else: the same deletions and
// insertions as the options dialog's rebuild, texts of the same shape.
void RebuildResolutionList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_RESOLUTION);
  for (LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0); count > 0; --count)
    SendMessageW(list, CB_DELETESTRING, 0, 0);
  for (int i = 0; i < g_RebuildEntries; ++i) {
    WCHAR text[32];
    wsprintfW(text, L"32Bit %i*%i %iHz", 1024 + i, 768, 60);
    SendMessageW(list, CB_INSERTSTRING, i, reinterpret_cast<LPARAM>(text));
  }
  SendMessageW(list, CB_SETCURSEL, 0, 0);
}
#endif

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
#ifdef HALVO_BASELINE_TEMPLATE
    case WM_APP:
      g_RebuildEntries = static_cast<int>(wParam);
      return TRUE;
#endif
    case WM_COMMAND:
#ifdef HALVO_BASELINE_TEMPLATE
      if (LOWORD(wParam) == IDC_ADAPTER && HIWORD(wParam) == CBN_SELCHANGE) {
        RebuildResolutionList(dialog);
        return TRUE;
      }
#endif
      if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) EndDialog(dialog, 0);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

// An in-memory dialog template: header, no menu, the default class, the
// caption, no controls. WORD alignment is all DLGTEMPLATE needs.
struct EmptyDialog {
  DLGTEMPLATE header;
  WORD menu;
  WORD windowClass;
  WCHAR caption[9];
};
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  volatile UINT modes = EnumerateModes();
  (void)modes;
#ifdef HALVO_BASELINE_TEMPLATE
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_OPTIONS_DIALOG), nullptr, DialogProc, 0);
  return 0;
#endif
  EmptyDialog empty = {};
  empty.header.style = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
  empty.header.cx = 418;
  empty.header.cy = 271;
  lstrcpyW(empty.caption, L"Baseline");
  DialogBoxIndirectParamW(instance, &empty.header, nullptr, DialogProc, 0);
  return 0;
}
