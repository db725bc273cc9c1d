// The dialog framework's calls answered by the in-memory window system of MemoryUi.h.
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ui/CommonControls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiBackend.h"
#include "platform/ui/memory/MemoryUi.h"

namespace ui::memory {
namespace {

struct DialogTemplate {
  Text caption;
  std::vector<ControlTemplate> controls;
};

struct State {
  std::map<int, DialogTemplate> templates;
  ModalScript script;
  std::vector<MessageBoxRecord> messageBoxes;
  bool languageSet = false;
  Language language = Language::English;
  std::vector<CommonControlsInit> commonControlsInits;
  StringTable strings = nullptr;
  int messageBoxAnswer = IDOK;
};

State& GetState() {
  static State state;
  return state;
}

Window* FromHandle(HWND window) { return reinterpret_cast<Window*>(window); }
HWND ToHandle(Window* window) { return reinterpret_cast<HWND>(window); }

Text Widen(const char* text) {
  Text wide;
  for (; text && *text; ++text) wide.push_back((WChar)(unsigned char)*text);
  return wide;
}

LRESULT ComboBoxMessage(Window& box, UINT message, WPARAM wParam, LPARAM lParam) {
  int count = (int)box.entries.size();
  int index = (int)wParam;
  switch (message) {
    case CB_INSERTSTRING: {
      if (index == -1) index = count;
      if (index < 0 || index > count) return CB_ERR;
      box.entries.insert(box.entries.begin() + index, Text(reinterpret_cast<const WChar*>(lParam)));
      if (box.selection >= index) ++box.selection;
      return index;
    }
    case CB_DELETESTRING:
      if (index < 0 || index >= count) return CB_ERR;
      box.entries.erase(box.entries.begin() + index);
      if (box.selection == index)
        box.selection = CB_ERR;
      else if (box.selection > index)
        --box.selection;
      return count - 1;
    case CB_GETCOUNT:
      return count;
    case CB_GETCURSEL:
      return box.selection;
    case CB_SETCURSEL:
      box.selection = (index >= 0 && index < count) ? index : CB_ERR;
      return box.selection;
    case CB_GETLBTEXTLEN:
      return (index >= 0 && index < count) ? (LRESULT)box.entries[index].size() : CB_ERR;
    case CB_GETLBTEXT:
      if (index < 0 || index >= count) return CB_ERR;
      std::memcpy(reinterpret_cast<WChar*>(lParam), box.entries[index].c_str(),
                  (box.entries[index].size() + 1) * sizeof(WChar));
      return (LRESULT)box.entries[index].size();
  }
  return 0;
}

LRESULT ButtonMessage(Window& button, UINT message, WPARAM wParam) {
  if (button.kind != ControlKind::CheckBox) return 0;
  if (message == BM_SETCHECK) button.check = wParam > 0 ? 1 : 0;
  if (message == BM_GETCHECK) return button.check;
  return 0;
}

Language SystemLanguage() {
#ifdef _WIN32
  return TableLanguageOf(GetUserDefaultUILanguage());
#else
  // The locale variables in their order of precedence, as Wine reads them.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return TableLanguageOfLocale(value);
  }
  return Language::English;
#endif
}

}  // namespace

Window* Window::Control(int controlId) const {
  for (Window* control : controls)
    if (control->id == controlId) return control;
  return nullptr;
}

void RegisterTemplate(int templateId, const WChar* caption, std::vector<ControlTemplate> controls) {
  GetState().templates[templateId] = DialogTemplate{caption, std::move(controls)};
}

Window& DialogSession::Control(int id) {
  Window* control = m_Dialog.Control(id);
  if (!control) throw std::logic_error("Dialog has no control " + std::to_string(id));
  return *control;
}

void DialogSession::Command(int id, int code) {
  if (m_Dialog.ended) return;
  Deliver(WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)m_Dialog.Control(id));
}

void DialogSession::Click(int id) {
  if (m_Dialog.ended) return;
  Window& control = Control(id);
  if (control.kind == ControlKind::CheckBox) control.check = control.check ? 0 : 1;
  Command(id, BN_CLICKED);
}

void DialogSession::Choose(int id, int index) {
  if (m_Dialog.ended) return;
  Window& box = Control(id);
  ComboBoxMessage(box, CB_SETCURSEL, (WPARAM)index, 0);
  Command(id, CBN_SELCHANGE);
}

LRESULT DialogSession::Deliver(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_Dialog.ended) return 0;
  LRESULT result = 0;
  m_Dialog.dialog->HandleMessage(message, wParam, lParam, result);
  return result;
}

void SetModalScript(ModalScript script) { GetState().script = std::move(script); }

const std::vector<MessageBoxRecord>& MessageBoxes() { return GetState().messageBoxes; }
void SetMessageBoxAnswer(int answer) { GetState().messageBoxAnswer = answer; }

const std::vector<CommonControlsInit>& CommonControlsInits() { return GetState().commonControlsInits; }

// The German table is language 7 (German, neutral), which the resource loader
// finds for every German region by falling back to the primary language.
Language TableLanguageOf(unsigned short languageId) {
  const unsigned short kGermanPrimary = 0x07;
  return (languageId & 0x3FF) == kGermanPrimary ? Language::German : Language::English;
}

// A locale name is language[_territory][.codeset][@modifier]; Wine takes the
// interface language from its language part.
Language TableLanguageOfLocale(const char* locale) {
  size_t length = std::strcspn(locale, "_.@");
  return length == 2 && locale[0] == 'd' && locale[1] == 'e' ? Language::German : Language::English;
}

void SetLanguage(Language language) {
  GetState().languageSet = true;
  GetState().language = language;
}

void ClearLanguageOverride() { GetState().languageSet = false; }

void SetStringTable(StringTable table) { GetState().strings = table; }

Language CurrentLanguage() { return GetState().languageSet ? GetState().language : SystemLanguage(); }

void Reset() {
  State& state = GetState();
  state.script = nullptr;
  state.messageBoxes.clear();
  state.messageBoxAnswer = IDOK;
  state.languageSet = false;
  state.commonControlsInits.clear();
}

}  // namespace ui::memory

namespace ui {

using namespace ui::memory;

INT_PTR RunModal(CDialog& dialog, HWND parent) {
  auto found = GetState().templates.find(dialog.GetTemplateId());
  if (found == GetState().templates.end()) return -1;

  Window window;
  window.kind = ControlKind::Static;
  window.dialog = &dialog;
  window.text = found->second.caption;
  std::vector<std::unique_ptr<Window>> controls;
  for (const ControlTemplate& item : found->second.controls) {
    controls.push_back(std::make_unique<Window>());
    Window& control = *controls.back();
    control.kind = item.kind;
    control.id = item.id;
    control.text = item.text ? item.text : W("");
    window.controls.push_back(&control);
  }

  dialog.m_hWnd = ToHandle(&window);
  LRESULT ignored = 0;
  dialog.HandleMessage(WM_INITDIALOG, 0, 0, ignored);
  DialogSession session(window);
  ModalScript script = GetState().script;
  auto destroy = [&] {
    dialog.HandleMessage(WM_DESTROY, 0, 0, ignored);
    dialog.HandleMessage(WM_NCDESTROY, 0, 0, ignored);
    dialog.m_hWnd = nullptr;
  };
  try {
    if (!window.ended && script) script(session);
  } catch (...) {
    // As an exception from a handler does on real windows: the dialog is destroyed first.
    destroy();
    throw;
  }
  // A dialog the user leaves open is closed with its close box.
  if (!window.ended) session.Command(IDCANCEL, BN_CLICKED);
  destroy();
  return window.result;
}

void EndModal(HWND dialog, INT_PTR result) {
  Window* window = FromHandle(dialog);
  if (!window || window->ended) return;
  window->ended = true;
  window->result = result;
}

HWND GetControl(HWND dialog, int id) {
  Window* window = FromHandle(dialog);
  return window ? ToHandle(window->Control(id)) : nullptr;
}

LRESULT Send(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FromHandle(handle);
  if (!window) return 0;
  if (window->dialog) {
    if (message == WM_SETICON) {
      HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
      HICON previous = slot;
      slot = (HICON)lParam;
      return (LRESULT)previous;
    }
    window->sentMessages.push_back(message);
    LRESULT result = 0;
    window->dialog->HandleMessage(message, wParam, lParam, result);
    return result;
  }
  if (window->kind == ControlKind::ComboBox) return ComboBoxMessage(*window, message, wParam, lParam);
  return ButtonMessage(*window, message, wParam);
}

void SetText(HWND window, const WChar* text) {
  if (FromHandle(window)) FromHandle(window)->text = text ? text : W("");
}

void SetPosition(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (FromHandle(window) && insertAfter == HWND_TOPMOST) FromHandle(window)->topmost = true;
}

bool IsMinimized(HWND window) { return FromHandle(window) && FromHandle(window)->minimized; }

RECT ClientRect(HWND window) {
  RECT empty = {0, 0, 0, 0};
  return FromHandle(window) ? FromHandle(window)->client : empty;
}

int SystemMetric(int index) { return (index == SM_CXICON || index == SM_CYICON) ? 32 : 0; }

int ShowMessage(HWND owner, const WChar* text, const WChar* caption, UINT type) {
  GetState().messageBoxes.push_back(MessageBoxRecord{owner != nullptr, text, caption, type, false});
  return GetState().messageBoxAnswer;
}

int ShowMessageNarrow(HWND owner, const char* text, const char* caption, UINT type) {
  GetState().messageBoxes.push_back(
      MessageBoxRecord{owner != nullptr, Widen(text), Widen(caption), type, true});
  return GetState().messageBoxAnswer;
}

HINSTANCE ResourceModule() { return nullptr; }

HICON LoadIconResource(HINSTANCE module, int id) { return reinterpret_cast<HICON>((intptr_t)0x10000 + id); }

int LoadText(HINSTANCE module, int id, WChar* buffer, int bufferSize) {
  if (bufferSize <= 0) return 0;
  buffer[0] = 0;
  StringTable strings = GetState().strings;
  const WChar* text = strings ? strings(id, CurrentLanguage()) : nullptr;
  if (!text) return 0;
  int length = 0;
  while (text[length] && length < bufferSize - 1) {
    buffer[length] = text[length];
    ++length;
  }
  buffer[length] = 0;
  return length;
}

HDC BeginPaintDC(HWND window, void*& paintState) {
  paintState = nullptr;
  return reinterpret_cast<HDC>(window);
}

void EndPaintDC(HWND window, void* paintState) {}

void FitTexts(HWND dialog) {}

void MakeAccessible(HWND dialog) {}

void FollowSystemColours(HWND dialog) {}

void SetAccessibleDescription(HWND control, const WChar* text) {}

void DrawIconAt(HDC dc, int x, int y, HICON icon) {
  if (Window* window = reinterpret_cast<Window*>(dc)) window->drawnIcons.push_back(DrawnIcon{x, y, icon});
}

}  // namespace ui

#ifndef _WIN32
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
  if (!controls) return FALSE;
  ui::memory::GetState().commonControlsInits.push_back({controls->dwSize, controls->dwICC});
  return controls->dwSize == sizeof(*controls);
}
#endif
