// UiBackend.h - the window-system calls under the dialog framework.
//
// Two libraries implement these functions with the same results: halvo_ui_win32 over
// real windows (the program) and halvo_ui_memory without a window system (the tests, on
// both builds). The backend is chosen at link time; everything above this header is
// compiled once and works with either.
#pragma once

#include "platform/WideChar.h"
#include "platform/ui/WindowDefs.h"

class CDialog;

namespace ui {

// Runs the dialog's template modally; returns the value given to EndModal, or -1 when the
// dialog cannot be created. Every message goes through CDialog::HandleMessage.
INT_PTR RunModal(CDialog& dialog, HWND parent);
void EndModal(HWND dialog, INT_PTR result);

HWND GetControl(HWND dialog, int id);  // null when the dialog has no control with this id
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void SetText(HWND window, const WChar* text);
void SetPosition(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
bool IsMinimized(HWND window);
RECT ClientRect(HWND window);
int SystemMetric(int index);

int ShowMessage(HWND owner, const WChar* text, const WChar* caption, UINT type);
int ShowMessageNarrow(HWND owner, const char* text, const char* caption, UINT type);

HINSTANCE ResourceModule();
HICON LoadIconResource(HINSTANCE module, int id);
// Copies the text of string id into buffer (at most bufferSize - 1 units and a zero);
// returns the number of units copied, 0 when the id has no text.
int LoadText(HINSTANCE module, int id, WChar* buffer, int bufferSize);

// Makes every text of the dialog show whole at the screen's DPI: right-aligned labels draw
// their last glyph inside the control, and a label or list whose text is wider than the
// control grows into the free space beside it (TextFit.h). The in-memory backend has no
// pixels and changes nothing.
void FitTexts(HWND dialog);

// Gives every focusable control of the dialog a name, a role and a state that screen readers
// read through Microsoft Active Accessibility: a list is named by the label before it, a button
// or check box by its text without mnemonic marks (AccessibleNames.h). Call it once the
// controls exist; names follow the texts as they change. The in-memory backend keeps nothing.
void MakeAccessible(HWND dialog);
// What a screen reader says of a control made accessible beyond its name.
void SetAccessibleDescription(HWND control, const WChar* text);

// Keeps the dialog in the system's colours: in high contrast its controls draw without the
// visual style, and a change of the system's colours repaints every control in the new ones.
void FollowSystemColours(HWND dialog);

HDC BeginPaintDC(HWND window, void*& paintState);
void EndPaintDC(HWND window, void* paintState);
void DrawIconAt(HDC dc, int x, int y, HICON icon);

}  // namespace ui
