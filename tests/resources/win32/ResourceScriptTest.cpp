// Reads the compiled resources linked into this test and compares them with the
// in-memory string table and with the layout of the options dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "resources/StringTable.h"
#include "resources/resource.h"

namespace {

const WORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// Language 7: the loader falls back to it from every German region.
const WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL);

// The text of a string id in one language's table, found without the loader's
// own language choice. Strings are stored in blocks of 16 counted texts.
bool LoadStringOfLanguage(int id, WORD language, std::wstring& text) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC block = FindResourceExW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(id / 16 + 1), language);
  if (!block) return false;
  const WCHAR* p = static_cast<const WCHAR*>(LockResource(LoadResource(module, block)));
  for (int i = 0; i < id % 16; ++i) p += 1 + *p;
  if (*p == 0) return false;
  text.assign(p + 1, *p);
  return true;
}

TEST(ResourceScript, StringTablesEqualTheInMemoryTable) {
  int count = 0;
  const StringResource* all = AllStringResources(count);
  for (int i = 0; i < count; ++i) {
    std::wstring english, german;
    ASSERT_TRUE(LoadStringOfLanguage(all[i].id, kEnglish, english)) << all[i].id;
    ASSERT_TRUE(LoadStringOfLanguage(all[i].id, kGerman, german)) << all[i].id;
    EXPECT_EQ(english, all[i].english) << all[i].id;
    EXPECT_EQ(german, all[i].german) << all[i].id;
  }
  std::wstring none;
  EXPECT_FALSE(LoadStringOfLanguage(all[count - 1].id + 1, kEnglish, none));
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
  reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
  return TRUE;
}

// Exactly two tables, English (US) and German (neutral): a table of one German
// region (0x0407) would hide the German texts from all others.
TEST(ResourceScript, StringBlocksComeInEnglishAndLanguageSeven) {
  int count = 0;
  const StringResource* all = AllStringResources(count);
  HMODULE module = GetModuleHandleW(nullptr);
  // The blocks that hold an id: the ids may leave whole blocks out.
  std::set<int> blocks;
  for (int i = 0; i < count; ++i) blocks.insert(all[i].id / 16 + 1);
  for (int block : blocks) {
    std::vector<WORD> languages;
    EnumResourceLanguagesW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(block), CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages, (std::vector<WORD>{0x0007, 0x0409})) << "block " << block;
  }
}

// LoadStringW picks the table of the user's interface language. CTest runs this
// once per interface language (LC_ALL under Wine) with HALVO_EXPECTED_LANGUAGE_ID
// and HALVO_EXPECTED_TABLE set; without them it follows the language it finds.
TEST(ResourceScript, LoadStringPicksTheUserInterfaceLanguage) {
  LANGID language = GetUserDefaultUILanguage();
  bool german = PRIMARYLANGID(language) == LANG_GERMAN;
  if (const char* id = std::getenv("HALVO_EXPECTED_LANGUAGE_ID")) {
    ASSERT_EQ(language, std::strtoul(id, nullptr, 16)) << "interface language not as set up";
  }
  if (const char* table = std::getenv("HALVO_EXPECTED_TABLE")) german = std::strcmp(table, "German") == 0;
  int count = 0;
  const StringResource* all = AllStringResources(count);
  for (int i = 0; i < count; ++i) {
    WCHAR buffer[2048];
    int length = LoadStringW(GetModuleHandleW(nullptr), all[i].id, buffer, 2048);
    EXPECT_EQ(std::wstring(buffer, length), german ? all[i].german : all[i].english) << all[i].id;
  }
}

// A reader of DLGTEMPLATEEX records.
class TemplateReader {
 public:
  explicit TemplateReader(const BYTE* data) : p_(data), start_(data) {}
  WORD Word() {
    WORD v;
    std::memcpy(&v, p_, 2);
    p_ += 2;
    return v;
  }
  DWORD Dword() {
    DWORD v;
    std::memcpy(&v, p_, 4);
    p_ += 4;
    return v;
  }
  short Short() { return static_cast<short>(Word()); }
  // A zero-terminated text, or an ordinal written as 0xFFFF and a number.
  std::wstring TextOrOrdinal() {
    if (Word() == 0xFFFF) return L"#" + std::to_wstring(Word());
    p_ -= 2;
    std::wstring s;
    for (WORD c; (c = Word()) != 0;) s += static_cast<wchar_t>(c);
    return s;
  }
  void AlignDword() {
    while ((p_ - start_) % 4) ++p_;
  }
  void Skip(int bytes) { p_ += bytes; }

 private:
  const BYTE* p_;
  const BYTE* start_;
};

struct DialogItem {
  DWORD style, exStyle;
  short x, y, cx, cy;
  DWORD id;
  std::wstring className, text;
};

struct Dialog {
  DWORD style = 0, exStyle = 0;
  short cx = 0, cy = 0;
  std::wstring caption, font;
  WORD pointSize = 0;
  std::vector<DialogItem> items;
};

bool ReadDialog(int id, Dialog& dialog) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
  if (!found) return false;
  TemplateReader r(static_cast<const BYTE*>(LockResource(LoadResource(module, found))));
  if (r.Word() != 1 || r.Word() != 0xFFFF) return false;  // version 1, extended template
  r.Dword();                                              // help id
  dialog.exStyle = r.Dword();
  dialog.style = r.Dword();
  WORD count = r.Word();
  r.Short();
  r.Short();
  dialog.cx = r.Short();
  dialog.cy = r.Short();
  r.TextOrOrdinal();  // menu
  r.TextOrOrdinal();  // class
  dialog.caption = r.TextOrOrdinal();
  if (dialog.style & DS_SETFONT) {
    dialog.pointSize = r.Word();
    r.Word();   // weight
    r.Skip(2);  // italic, charset
    dialog.font = r.TextOrOrdinal();
  }
  for (WORD i = 0; i < count; ++i) {
    r.AlignDword();
    DialogItem item;
    r.Dword();  // help id
    item.exStyle = r.Dword();
    item.style = r.Dword();
    item.x = r.Short();
    item.y = r.Short();
    item.cx = r.Short();
    item.cy = r.Short();
    item.id = r.Dword();
    item.className = r.TextOrOrdinal();
    item.text = r.TextOrOrdinal();
    r.Skip(r.Word());  // creation data
    dialog.items.push_back(item);
  }
  return true;
}

const DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE | WS_GROUP;
const DWORD kList = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
const DWORD kCheck = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kButton = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kDefault = WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP;
const wchar_t* const kStatic = L"STATIC";
const wchar_t* const kButtonClass = L"BUTTON";
const wchar_t* const kCombo = L"COMBOBOX";

// A control class as a name in capitals; templates may store it as an ordinal.
std::wstring ClassName(std::wstring name) {
  if (name == L"#128") return L"BUTTON";
  if (name == L"#130") return L"STATIC";
  if (name == L"#133") return L"COMBOBOX";
  for (wchar_t& c : name) c = towupper(c);
  return name;
}

TEST(ResourceScript, OptionsDialogHasItsLayout) {
  Dialog dialog;
  ASSERT_TRUE(ReadDialog(IDD_OPTIONS_DIALOG, dialog));
  EXPECT_EQ(dialog.style, DWORD(DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS | WS_POPUP | WS_VISIBLE |
                                WS_CAPTION | WS_SYSMENU));
  EXPECT_EQ(dialog.exStyle, DWORD(WS_EX_APPWINDOW));
  EXPECT_EQ(dialog.cx, 418);
  EXPECT_EQ(dialog.cy, 271);
  EXPECT_EQ(dialog.caption, L"Options");
  EXPECT_EQ(dialog.font, L"MS Shell Dlg");
  EXPECT_EQ(dialog.pointSize, 8);

  // Template (tab) order.
  const DialogItem expected[] = {
      {kLabel, 0, 185, 42, 84, 13, 1020, kStatic, L"Adapter:"},
      {kList, 0, 275, 42, 132, 12, 1001, kCombo, L""},
      {kLabel, 0, 185, 60, 84, 12, 1021, kStatic, L"Resolution:"},
      {kList, 0, 275, 60, 132, 12, 1000, kCombo, L""},
      {kCheck, 0, 275, 78, 132, 12, 1004, kButtonClass, L"Windowed"},
      {kCheck, 0, 275, 90, 132, 12, 1012, kButtonClass, L"*VSync"},
      {kLabel, 0, 185, 104, 84, 12, 1022, kStatic, L"Shadows:"},
      {kList, 0, 275, 104, 132, 12, 1005, kCombo, L""},
      {kLabel, 0, 185, 121, 84, 12, 1029, kStatic, L"Effects:"},
      {kList, 0, 275, 121, 132, 12, 1028, kCombo, L""},
      {kCheck, 0, 275, 145, 132, 12, 1015, kButtonClass, L"No PostRenderEffekt"},
      {kLabel, 0, 185, 175, 84, 12, 1024, kStatic, L"Vertex processing:"},
      {kList, 0, 275, 175, 132, 12, 1018, kCombo, L""},
      {kLabel, 0, 185, 194, 84, 12, 1025, kStatic, L"FF-Pipeline:"},
      {kList, 0, 275, 193, 132, 12, 1017, kCombo, L""},
      {kLabel, 0, 185, 211, 84, 12, 1026, kStatic, L"Sound:"},
      {kList, 0, 275, 211, 132, 12, 1011, kCombo, L""},
      {kDefault, 0, 32, 128, 129, 30, IDOK, kButtonClass, L"Save && &Play"},
      {kButton, 0, 41, 162, 108, 18, 1003, kButtonClass, L"Save && &Quit"},
      {kButton, 0, 41, 184, 108, 18, IDCANCEL, kButtonClass, L"&Cancel"},
      {kCheck, 0, 275, 229, 132, 12, 1019, kButtonClass, L"Subtitles"},
      {kCheck, 0, 275, 241, 132, 12, 1036, kButtonClass, L"Disable Videos"},
      {kLabel, 0, 186, 6, 84, 13, 1023, kStatic, L"Language:"},
      {kList, 0, 275, 7, 132, 12, 1006, kCombo, L""},
      {kButton, 0, 7, 59, 172, 23, 1037, kButtonClass, L"Best Performance Settings"},
      {kButton, 0, 7, 27, 172, 23, 1038, kButtonClass, L"Highest Quality Settings"},
  };
  ASSERT_EQ(dialog.items.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const DialogItem& want = expected[i];
    const DialogItem& got = dialog.items[i];
    SCOPED_TRACE(testing::Message() << "control " << i + 1 << ", id " << want.id);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(ClassName(got.className), want.className);
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.exStyle, want.exStyle);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    EXPECT_EQ(got.text, want.text);
  }
}

TEST(ResourceScript, InstructionsDialogHasItsTwoControls) {
  Dialog dialog;
  ASSERT_TRUE(ReadDialog(IDD_INSTRUCTIONS, dialog));
  EXPECT_EQ(dialog.cx, 186);
  EXPECT_EQ(dialog.cy, 58);
  ASSERT_EQ(dialog.items.size(), 2u);
  EXPECT_EQ(dialog.items[0].id, DWORD(IDCANCEL));
  EXPECT_EQ(dialog.items[0].text, L"Abbrechen");
  EXPECT_EQ(dialog.items[1].id, DWORD(IDC_INSTRUCTIONS_TEXT));
  EXPECT_EQ(dialog.items[1].text, L"Instructions");
}

TEST(ResourceScript, IconHasFiveImagesThatLoad) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), MAKEINTRESOURCEW(14));
  ASSERT_NE(group, nullptr);
  // GRPICONDIR: reserved, type 1, image count.
  const WORD* header = static_cast<const WORD*>(LockResource(LoadResource(module, group)));
  EXPECT_EQ(header[1], 1);
  EXPECT_EQ(header[2], 5);
  for (int size : {16, 32, 48}) {
    HICON icon =
        static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
    EXPECT_NE(icon, nullptr) << size;
    if (icon) DestroyIcon(icon);
  }
}

// The text of the program's manifest (resource 1 of type RT_MANIFEST), empty when there is none.
std::string Manifest() {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  if (!found) return std::string();
  return std::string(static_cast<const char*>(LockResource(LoadResource(module, found))),
                     SizeofResource(module, found));
}

TEST(ResourceScript, ManifestAsksForCommonControls6AndSystemDpiAwareness) {
  std::string manifest = Manifest();
  ASSERT_FALSE(manifest.empty());
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
  EXPECT_NE(manifest.find("processorArchitecture=\"x86\" publicKeyToken=\"6595b64144ccf1df\""),
            std::string::npos);
  EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">"
                          "true</dpiAware>"),
            std::string::npos);
}

// Without asInvoker Windows virtualises a 32-bit program's writes under Program Files; without
// supportedOS it gives the program Windows Vista's behaviour. The assembly's version is the
// project's, in four numbers.
TEST(ResourceScript, ManifestRunsAsInvokerOnWindows7To11WithTheProjectsVersion) {
  std::string manifest = Manifest();
  ASSERT_FALSE(manifest.empty());
  const std::string wanted[] = {
      "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
      "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // Windows 7
      "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // Windows 8
      "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // Windows 8.1
      "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // Windows 10 and 11
      std::string("name=\"Halvo.HalvoOptions\" version=\"") + HALVO_EXPECTED_ASSEMBLY_VERSION + "\"",
  };
  for (const std::string& text : wanted) EXPECT_NE(manifest.find(text), std::string::npos) << text;
}

}  // namespace
