#include "ReferenceDialog.h"

#include <cwctype>

namespace {

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class TemplateWriter {
 public:
  void Word(WORD value) { data_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  void AlignDword() {
    if (data_.size() % 2) Word(0);
  }
  const WORD* Data() const { return data_.data(); }

 private:
  std::vector<WORD> data_;
};

DWORD StyleOf(const std::wstring& className) {
  DWORD style = WS_CHILD | WS_VISIBLE;
  if (className == L"combobox") style |= CBS_DROPDOWNLIST | WS_VSCROLL;
  return style;
}

}  // namespace

HWND CreateReferenceDialog(short cx, short cy, const std::vector<PlannedControl>& controls) {
  TemplateWriter t;
  // DLGTEMPLATEEX: version 1, signature, help id, extended style, style (not visible).
  t.Word(1);
  t.Word(0xFFFF);
  t.Dword(0);
  t.Dword(0);
  t.Dword(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS);
  t.Word(static_cast<WORD>(controls.size()));
  t.Word(0);
  t.Word(0);
  t.Word(static_cast<WORD>(cx));
  t.Word(static_cast<WORD>(cy));
  t.Word(0);  // no menu
  t.Word(0);  // the dialog class
  t.Text(L"reference");
  t.Word(8);  // points, weight, italic and charset, face
  t.Word(0);
  t.Word(0x0100);
  t.Text(L"MS Shell Dlg");
  for (const PlannedControl& c : controls) {
    t.AlignDword();
    t.Dword(0);  // help id
    t.Dword(0);  // extended style
    t.Dword(StyleOf(c.className));
    t.Word(static_cast<WORD>(c.x));
    t.Word(static_cast<WORD>(c.y));
    t.Word(static_cast<WORD>(c.cx));
    t.Word(static_cast<WORD>(c.cy));
    t.Dword(static_cast<DWORD>(c.id));
    t.Text(c.className);
    t.Word(0);  // no text
    t.Word(0);  // no creation data
  }
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.Data()),
                                    nullptr, IgnoreMessages, 0);
}
