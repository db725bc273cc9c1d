// MemoryUi.h - the in-memory window system under the dialog framework, and its test controls.
//
// Dialogs come from templates registered here (control ids and kinds); controls keep their
// state as plain fields and answer the same messages as real controls. A modal run sends
// WM_INITDIALOG, then plays the script set for it (the user's clicks and choices), then
// closes the dialog as the close box would if the script left it open, and destroys it.
// Message boxes are recorded and answered with IDOK. Single-threaded, process-wide state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/WideChar.h"
#include "platform/ui/WindowDefs.h"

class CDialog;

namespace ui::memory {

using Text = std::basic_string<WChar>;

enum class ControlKind { Static, Button, CheckBox, ComboBox };

struct ControlTemplate {
  int id;
  ControlKind kind;
  const WChar* text;
};

void RegisterTemplate(int templateId, const WChar* caption, std::vector<ControlTemplate> controls);

struct DrawnIcon {
  int x, y;
  HICON icon;
};

struct Window {
  ControlKind kind = ControlKind::Static;
  int id = 0;
  Text text;
  // Combo box
  std::vector<Text> entries;
  int selection = CB_ERR;
  // Check box
  int check = 0;
  // Dialog
  CDialog* dialog = nullptr;
  std::vector<Window*> controls;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  bool topmost = false;
  bool minimized = false;
  RECT client = {0, 0, 628, 440};
  std::vector<UINT> sentMessages;  // messages sent to the dialog by the dialog's own code
  std::vector<DrawnIcon> drawnIcons;
  bool ended = false;
  INT_PTR result = 0;

  Window* Control(int controlId) const;
};

// What the user does while the dialog is shown. Actions on an ended dialog do nothing, as
// the real dialog is gone by then.
class DialogSession {
 public:
  explicit DialogSession(Window& dialog) : m_Dialog(dialog) {}
  Window& Dialog() { return m_Dialog; }
  Window& Control(int id);  // fails the run (std::logic_error) for an id not in the template
  bool Ended() const { return m_Dialog.ended; }

  void Click(int id);              // a button click; a check box toggles first
  void Choose(int id, int index);  // picks a combo box entry, then CBN_SELCHANGE
  void PressEnter() { Command(IDOK, BN_CLICKED); }
  void PressEscape() { Command(IDCANCEL, BN_CLICKED); }
  void Command(int id, int code);
  LRESULT Deliver(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

 private:
  Window& m_Dialog;
};

using ModalScript = std::function<void(DialogSession&)>;
void SetModalScript(ModalScript script);  // used by the next modal runs until replaced

struct MessageBoxRecord {
  bool hasOwner;
  Text text;
  Text caption;
  UINT type;
  bool narrow;  // shown with the 8-bit call; text and caption widened byte by byte
};
const std::vector<MessageBoxRecord>& MessageBoxes();
// The button every later message box answers with: IDOK until set, and after Reset.
void SetMessageBoxAnswer(int answer);

// The calls of InitCommonControlsEx, as the record was given. Recorded on the native build, where
// this backend provides the function; the Windows build calls the real one.
struct CommonControlsInit {
  DWORD size;     // dwSize
  DWORD classes;  // dwICC
};
const std::vector<CommonControlsInit>& CommonControlsInits();

enum class Language { English, German };
// The table for an interface language: German for every German region (primary
// language 7), English for any other language.
Language TableLanguageOf(unsigned short languageId);
Language TableLanguageOfLocale(const char* locale);  // "de_AT.UTF-8" and the like
// The string table's language: the user interface language (Windows: GetUserDefaultUILanguage;
// native: LC_ALL, LC_MESSAGES or LANG starting with "de"), unless a test sets one.
void SetLanguage(Language language);
void ClearLanguageOverride();
Language CurrentLanguage();

// The string table LoadText reads, handed in by the code above the framework (the program's own
// table): the text of an id in a table language, or null when the table has no such id. Until one
// is set, LoadText finds no string. Process-wide; Reset keeps it.
using StringTable = const WChar* (*)(int id, Language language);
void SetStringTable(StringTable table);

// Forgets message boxes and their answer, the script, the language override, the InitCommonControlsEx calls
// and any open dialog.
void Reset();

}  // namespace ui::memory
