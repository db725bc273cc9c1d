// The options dialog's template laid out for a handheld on real windows: only with Steam's
// variables, a larger font in the copy, centred, and a dialog from it at least 1.5 times as wide
// that fits the screen's work area.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ui/win32/HandheldDialog.h"
#include "resources/resource.h"

namespace {

// The point size and style of a DIALOGEX copy whose menu and class are none (as ours are).
struct TemplateFont {
  WORD points;
  DWORD style;
};

TemplateFont FontOf(const std::vector<DWORD>& copy) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(copy.data());
  TemplateFont font = {};
  std::memcpy(&font.style, bytes + 12, sizeof font.style);
  size_t offset = 26 + 2 + 2;                              // no menu, no class
  while (bytes[offset] || bytes[offset + 1]) offset += 2;  // the title
  std::memcpy(&font.points, bytes + offset + 2, sizeof font.points);
  return font;
}

INT_PTR CALLBACK CloseAtOnce(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The width of the dialog window a template gives.
int WindowWidth(const DLGTEMPLATE* dialogTemplate) {
  HWND dialog =
      CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate, nullptr, CloseAtOnce, 0);
  if (!dialog) return 0;
  RECT rect;
  GetWindowRect(dialog, &rect);
  DestroyWindow(dialog);
  return rect.right - rect.left;
}

class HandheldDialog : public ::testing::Test {
 protected:
  void TearDown() override {
    SetEnvironmentVariableA("SteamDeck", nullptr);
    SetEnvironmentVariableA("SteamGamepadUI", nullptr);
  }
};

TEST_F(HandheldDialog, NoCopyWithoutSteamsVariables) {
  EXPECT_TRUE(ui::handheld::HandheldTemplate(GetModuleHandleW(nullptr), IDD_OPTIONS_DIALOG).empty());
  SetEnvironmentVariableA("SteamDeck", "0");
  EXPECT_TRUE(ui::handheld::HandheldTemplate(GetModuleHandleW(nullptr), IDD_OPTIONS_DIALOG).empty());
}

TEST_F(HandheldDialog, CopyHasALargerFontAndIsCentred) {
  for (const char* variable : {"SteamDeck", "SteamGamepadUI"}) {
    SetEnvironmentVariableA(variable, "1");
    std::vector<DWORD> copy = ui::handheld::HandheldTemplate(GetModuleHandleW(nullptr), IDD_OPTIONS_DIALOG);
    SetEnvironmentVariableA(variable, nullptr);
    ASSERT_FALSE(copy.empty()) << variable << ": the screen must hold 150 % of the dialog";
    TemplateFont font = FontOf(copy);
    EXPECT_GE(font.points, 12) << variable;
    EXPECT_TRUE(font.style & DS_CENTER) << variable;
    EXPECT_TRUE(font.style & DS_SETFONT) << variable;

    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_OPTIONS_DIALOG), MAKEINTRESOURCEW(5));
    auto original = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(nullptr, resource)));
    const int plain = WindowWidth(original),
              handheld = WindowWidth(reinterpret_cast<DLGTEMPLATE*>(copy.data()));
    if (plain == 0) FAIL() << "the dialog could not be created: no window system (is DISPLAY set?)";
    EXPECT_GE(handheld * 2, plain * 3) << variable << ": " << handheld << " against " << plain;
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LE(handheld, work.right - work.left) << variable;
  }
}

}  // namespace
