// ui::MakeAccessible over real windows: each focusable control answers WM_GETOBJECT for its
// client with an object of its own, so that a screen reader hears its name, role and state
// (and a description where the dialog gives one) in the interface language.
//
// The object wraps the system's standard one (CreateStdAccessibleObject) and answers five
// questions itself: name, role, state, value and description, for the control itself. Wine's
// standard object answers the role "client" for every control, names a list by its selected
// entry and keeps the second "&" of "Save && &Play"; Windows answers these as the wrapper does,
// so the wrapper changes nothing there.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/ui/AccessibleNames.h"
#include "platform/ui/UiBackend.h"

namespace {

const UINT_PTR kAccessibleSubclass = 0x4143;  // "AC"

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

ui::access::Kind KindOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  LONG style = GetWindowLongW(window, GWL_STYLE);
  if (lstrcmpiW(name, L"Static") == 0) return ui::access::Kind::kLabel;
  if (lstrcmpiW(name, L"ComboBox") == 0) return ui::access::Kind::kList;
  if (lstrcmpiW(name, L"Button") == 0) {
    LONG type = style & BS_TYPEMASK;
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) return ui::access::Kind::kCheckBox;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return ui::access::Kind::kButton;
  }
  return ui::access::Kind::kOther;
}

// The control's name from the dialog's controls as they are now, in z-order.
std::wstring NameOf(HWND control) {
  std::vector<ui::access::Control> zOrder;
  size_t position = 0;
  for (HWND child = GetWindow(GetParent(control), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == control) position = zOrder.size();
    std::wstring text = TextOf(child);
    zOrder.push_back({KindOf(child), ui::access::Text(text.begin(), text.end())});
  }
  ui::access::Text name = ui::access::Names(zOrder)[position];
  return std::wstring(name.begin(), name.end());
}

LONG RoleOf(ui::access::Kind kind) {
  switch (kind) {
    case ui::access::Kind::kList:
      return ROLE_SYSTEM_COMBOBOX;
    case ui::access::Kind::kButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case ui::access::Kind::kCheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    default:
      return 0;
  }
}

std::wstring SelectedEntry(HWND list) {
  LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
  if (index < 0) return L"";
  std::wstring entry(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
  entry.resize(
      static_cast<size_t>(SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&entry[0]))));
  return entry;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Answer(const std::wstring& text, BSTR* out) {
  if (!out) return E_INVALIDARG;
  *out = text.empty() ? nullptr : SysAllocString(text.c_str());
  return text.empty() ? S_FALSE : (*out ? S_OK : E_OUTOFMEMORY);
}

// What the dialog said of a control beyond its name (ui::SetAccessibleDescription).
struct Annotation {
  std::wstring description;
};

class AccessibleControl : public IAccessible {
 public:
  AccessibleControl(IAccessible* standard, HWND window, const Annotation& annotation)
      : standard_(standard), window_(window), description_(annotation.description) {}
  virtual ~AccessibleControl() { standard_->Release(); }

  // IUnknown. Interfaces other than IAccessible and IDispatch (IEnumVARIANT, IOleWindow) are
  // the standard object's.
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(iid, out);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: what the control says of itself.
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    return Answer(NameOf(window_), name);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    LONG own = RoleOf(KindOf(window_));
    if (!IsSelf(child) || !own) return standard_->get_accRole(child, role);
    if (!role) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = own;
    return S_OK;
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    HRESULT result = standard_->get_accState(child, state);
    if (!IsSelf(child) || result != S_OK || state->vt != VT_I4) return result;
    ui::access::Kind kind = KindOf(window_);
    if (kind == ui::access::Kind::kCheckBox && SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED)
      state->lVal |= STATE_SYSTEM_CHECKED;
    if (kind == ui::access::Kind::kButton &&
        (GetWindowLongW(window_, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      state->lVal |= STATE_SYSTEM_DEFAULT;
    return S_OK;
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    if (!IsSelf(child) || KindOf(window_) != ui::access::Kind::kList)
      return standard_->get_accValue(child, value);
    return Answer(SelectedEntry(window_), value);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child) || description_.empty()) return standard_->get_accDescription(child, description);
    return Answer(description_, description);
  }

  // IAccessible: the rest is the standard object's.
  STDMETHODIMP get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  STDMETHODIMP get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  STDMETHODIMP get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  STDMETHODIMP get_accSelection(VARIANT* children) override { return standard_->get_accSelection(children); }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  IAccessible* standard_;
  HWND window_;
  std::wstring description_;
  LONG references_ = 1;
};

LRESULT CALLBACK AccessibleProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR data) {
  Annotation* annotation = reinterpret_cast<Annotation*>(data);
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    IAccessible* standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                            reinterpret_cast<void**>(&standard)))) {
      AccessibleControl* object = new AccessibleControl(standard, control, *annotation);
      LRESULT result = LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
      object->Release();
      return result;
    }
  }
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, AccessibleProcedure, kAccessibleSubclass);
    delete annotation;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

namespace ui {

void MakeAccessible(HWND dialog) {
  // The objects are handed to other processes through COM.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!(GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) || !RoleOf(KindOf(child))) continue;
    SetWindowSubclass(child, AccessibleProcedure, kAccessibleSubclass,
                      reinterpret_cast<DWORD_PTR>(new Annotation()));
  }
}

void SetAccessibleDescription(HWND control, const WChar* text) {
  DWORD_PTR data = 0;
  if (GetWindowSubclass(control, AccessibleProcedure, kAccessibleSubclass, &data))
    reinterpret_cast<Annotation*>(data)->description = text;
}

}  // namespace ui
