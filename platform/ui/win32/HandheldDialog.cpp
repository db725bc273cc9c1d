#include "platform/ui/win32/HandheldDialog.h"

#include <cstring>
#include <string>

#include "platform/DynamicLibrary.h"
#include "platform/ui/HandheldLayout.h"

namespace ui::handheld {
namespace {

const DWORD kGamingHandheldForm = 0x2E;  // DEVICEFAMILYDEVICEFORM_GAMING_HANDHELD

bool HandheldDeviceForm() {
  typedef VOID(NTAPI * DeviceFamilyFunction)(ULONGLONG*, DWORD*, DWORD*);
  DynamicLibrary::Handle ntdll = DynamicLibrary::Load("ntdll.dll");
  auto deviceFamily = reinterpret_cast<DeviceFamilyFunction>(
      ntdll ? DynamicLibrary::FindExport(ntdll, "RtlGetDeviceFamilyInfoEnum") : nullptr);
  if (!deviceFamily) {
    DynamicLibrary::Free(ntdll);
    return false;
  }
  DWORD family = 0, form = 0;
  deviceFamily(nullptr, &family, &form);
  DynamicLibrary::Free(ntdll);
  return form == kGamingHandheldForm;
}

// A variable's value, or null when it is not set (or longer than any switch).
const char* Variable(const char* name, char (&buffer)[8]) {
  DWORD length = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  return length > 0 && length < sizeof buffer ? buffer : nullptr;
}

bool RunsOnHandheld() {
  char deck[8], gamepadUi[8];
  return ::RunsOnHandheld(Variable("SteamDeck", deck), Variable("SteamGamepadUI", gamepadUi),
                          HandheldDeviceForm());
}

// What the layout needs of a DIALOGEX template: where its font size is, and its frame.
struct ParsedTemplate {
  size_t styleOffset = 0, pointsOffset = 0;
  DWORD style = 0, exStyle = 0;
  int cx = 0, cy = 0;
  WORD points = 0, weight = 0;
  BYTE italic = 0, charset = 0;
  std::wstring face;
};

WORD WordAt(const BYTE* bytes, size_t offset) {
  WORD value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// Skips a sz_Or_Ord field; false when the template ends first.
bool SkipNameOrOrdinal(const BYTE* bytes, size_t size, size_t& offset) {
  if (offset + 2 > size) return false;
  WORD first = WordAt(bytes, offset);
  if (first == 0xFFFF) {
    offset += 4;
    return offset <= size;
  }
  while (offset + 2 <= size && WordAt(bytes, offset) != 0) offset += 2;
  offset += 2;
  return offset <= size;
}

bool Parse(const BYTE* bytes, size_t size, ParsedTemplate& parsed) {
  const size_t kHeader = 26;  // dlgVer .. cy of DLGTEMPLATEEX
  if (size < kHeader || WordAt(bytes, 0) != 1 || WordAt(bytes, 2) != 0xFFFF) return false;
  parsed.styleOffset = 12;
  std::memcpy(&parsed.exStyle, bytes + 8, sizeof(DWORD));
  std::memcpy(&parsed.style, bytes + 12, sizeof(DWORD));
  parsed.cx = static_cast<short>(WordAt(bytes, 22));
  parsed.cy = static_cast<short>(WordAt(bytes, 24));
  if (!(parsed.style & DS_SETFONT)) return false;
  size_t offset = kHeader;
  for (int field = 0; field < 3; ++field)  // menu, class, title
    if (!SkipNameOrOrdinal(bytes, size, offset)) return false;
  if (offset + 6 > size) return false;
  parsed.pointsOffset = offset;
  parsed.points = WordAt(bytes, offset);
  parsed.weight = WordAt(bytes, offset + 2);
  parsed.italic = bytes[offset + 4];
  parsed.charset = bytes[offset + 5];
  for (offset += 6; offset + 2 <= size && WordAt(bytes, offset) != 0; offset += 2)
    parsed.face.push_back(static_cast<wchar_t>(WordAt(bytes, offset)));
  return parsed.points > 0 && !parsed.face.empty();
}

// The whole window of the template laid out in its font at points, as the dialog manager sizes
// it: dialog units from the font's average letter width and its height.
PixelSize WindowSizeAt(const ParsedTemplate& parsed, int points, HDC screen) {
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  HFONT font = CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, parsed.weight, parsed.italic, FALSE, FALSE,
                           parsed.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, parsed.face.c_str());
  HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen, &metrics);
  static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE letters = {};
  GetTextExtentPoint32W(screen, kLetters, 52, &letters);
  SelectObject(screen, old);
  DeleteObject(font);
  const int baseX = (letters.cx / 26 + 1) / 2, baseY = metrics.tmHeight;
  RECT window = {0, 0, MulDiv(parsed.cx, baseX, 4), MulDiv(parsed.cy, baseY, 8)};
  AdjustWindowRectEx(&window, parsed.style, FALSE, parsed.exStyle);
  return {window.right - window.left, window.bottom - window.top};
}

}  // namespace

std::vector<DWORD> HandheldTemplate(HINSTANCE module, int id) {
  std::vector<DWORD> copy;
  if (!RunsOnHandheld()) return copy;
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));  // RT_DIALOG
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const BYTE* bytes = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  const size_t size = resource ? SizeofResource(module, resource) : 0;
  ParsedTemplate parsed;
  if (!bytes || !Parse(bytes, size, parsed)) return copy;

  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  HDC screen = GetDC(nullptr);
  if (!screen) return copy;
  const int points =
      HandheldFontPoints(parsed.points, [&](int at) { return WindowSizeAt(parsed, at, screen); },
                         {work.right - work.left, work.bottom - work.top});
  ReleaseDC(nullptr, screen);
  if (points == parsed.points) return copy;

  copy.resize((size + sizeof(DWORD) - 1) / sizeof(DWORD));
  BYTE* out = reinterpret_cast<BYTE*>(copy.data());
  std::memcpy(out, bytes, size);
  const WORD newPoints = static_cast<WORD>(points);
  std::memcpy(out + parsed.pointsOffset, &newPoints, sizeof newPoints);
  const DWORD style = parsed.style | DS_CENTER;
  std::memcpy(out + parsed.styleOffset, &style, sizeof style);
  return copy;
}

}  // namespace ui::handheld
