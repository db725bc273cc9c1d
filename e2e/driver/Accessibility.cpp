#include "Accessibility.h"

#include <oleacc.h>

namespace {

std::wstring Take(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return taken;
}

// The role names of the roles a dialog has, as the documentation's ROLE_SYSTEM_* constants
// name them; GetRoleText would answer in the system's language.
std::wstring RoleName(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON:
      return L"push button";
    case ROLE_SYSTEM_CHECKBUTTON:
      return L"check box";
    case ROLE_SYSTEM_COMBOBOX:
      return L"combo box";
    case ROLE_SYSTEM_STATICTEXT:
      return L"text";
    case ROLE_SYSTEM_CLIENT:
      return L"client";
    case ROLE_SYSTEM_WINDOW:
      return L"window";
    case ROLE_SYSTEM_LIST:
      return L"list";
    case ROLE_SYSTEM_DIALOG:
      return L"dialog";
    default:
      return L"role " + std::to_wstring(role);
  }
}

std::string StateNames(LONG state) {
  struct Bit {
    LONG bit;
    const char* name;
  } const bits[] = {{STATE_SYSTEM_FOCUSABLE, "focusable"},
                    {STATE_SYSTEM_FOCUSED, "focused"},
                    {STATE_SYSTEM_CHECKED, "checked"},
                    {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
                    {STATE_SYSTEM_DEFAULT, "default"}};
  std::string names;
  for (const Bit& b : bits)
    if (state & b.bit) names += (names.empty() ? "" : ", ") + std::string(b.name);
  return names.empty() ? "none" : names;
}

AccessibleControl Ask(HWND control) {
  AccessibleControl answer = {GetDlgCtrlID(control), false, L"", L"", "", L""};
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      !object)
    return answer;
  answer.answered = true;
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK) answer.name = Take(text);
  text = nullptr;
  if (object->get_accDescription(self, &text) == S_OK) answer.description = Take(text);
  VARIANT value;
  VariantInit(&value);
  if (object->get_accRole(self, &value) == S_OK && value.vt == VT_I4) answer.role = RoleName(value.lVal);
  VariantClear(&value);
  if (object->get_accState(self, &value) == S_OK && value.vt == VT_I4) answer.state = StateNames(value.lVal);
  VariantClear(&value);
  object->Release();
  return answer;
}

}  // namespace

std::vector<AccessibleControl> WalkTabOrder(HWND dialog) {
  std::vector<AccessibleControl> controls;
  HRESULT com = CoInitialize(nullptr);
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  for (HWND control = first; control;) {
    controls.push_back(Ask(control));
    control = GetNextDlgTabItem(dialog, control, FALSE);
    if (control == first || controls.size() > 64) break;
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return controls;
}
