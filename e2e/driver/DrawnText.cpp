#include "DrawnText.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <map>

#include "ReferenceDialog.h"
#include "WindowFinder.h"

namespace {

// A 32-bit top-down image in memory, selected into its own DC.
class Image {
 public:
  Image(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    if (bitmap_) old_ = SelectObject(dc_, bitmap_);
  }
  ~Image() {
    if (bitmap_) {
      SelectObject(dc_, old_);
      DeleteObject(bitmap_);
    }
    DeleteDC(dc_);
  }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool IsValid() const { return bitmap_ != nullptr; }
  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  DWORD At(int x, int y) const { return bits_[y * width_ + x] & 0xFFFFFF; }

  // Writes the part of the image inside r as a 24-bit BMP.
  void Save(const std::wstring& path, const RECT& r) const {
    int w = r.right - r.left, h = r.bottom - r.top, stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = w;
    header.biHeight = h;
    header.biPlanes = 1;
    header.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + stride * h;
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (!f) return;
    std::fwrite(&file, sizeof file, 1, f);
    std::fwrite(&header, sizeof header, 1, f);
    std::vector<unsigned char> row(stride);
    for (int y = r.bottom - 1; y >= r.top; --y) {
      for (int x = 0; x < w; ++x) {
        DWORD c = At(r.left + x, y);
        row[x * 3] = GetRValue(c);  // the DIB holds blue in the low byte, as a BMP does
        row[x * 3 + 1] = GetGValue(c);
        row[x * 3 + 2] = GetBValue(c);
      }
      std::fwrite(row.data(), 1, stride, f);
    }
    std::fclose(f);
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_ = nullptr;
  DWORD* bits_ = nullptr;
};

int Distance(DWORD a, DWORD b) {
  return std::abs(int(GetRValue(a)) - int(GetRValue(b))) + std::abs(int(GetGValue(a)) - int(GetGValue(b))) +
         std::abs(int(GetBValue(a)) - int(GetBValue(b)));
}

struct Colours {
  DWORD background = 0;
  DWORD ink = 0;
  int contrast = 0;
};

// The crop's most common colour and the colour farthest from it.
Colours ColoursOf(const Image& image, const RECT& r) {
  std::map<DWORD, int> counts;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ++counts[image.At(x, y)];
  Colours colours;
  if (counts.empty()) return colours;
  colours.background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                       })->first;
  for (auto& entry : counts) {
    int distance = Distance(entry.first, colours.background);
    if (distance > colours.contrast) {
      colours.contrast = distance;
      colours.ink = entry.first;
    }
  }
  return colours;
}

// The DIB's 0x00RRGGBB as a COLORREF (0x00BBGGRR).
COLORREF AsColorRef(DWORD pixel) { return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)); }

// The columns of r that hold ink: pixels at least 40% of the crop's contrast away
// from its background, its most common colour. Columns that are ink from top to
// bottom are a frame or a highlight's edge, not a glyph, and end the text's span
// where they stand at its ends. Answers the span's width, 0 for no ink.
int InkWidth(const Image& image, const RECT& r) {
  Colours colours = ColoursOf(image, r);
  const DWORD background = colours.background;
  const int contrast = colours.contrast;
  if (contrast < 96) return 0;
  std::vector<int> inkRows(r.right - r.left, 0);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (Distance(image.At(x, y), background) * 10 >= contrast * 4) ++inkRows[x - r.left];
  int height = r.bottom - r.top;
  int first = 0, last = static_cast<int>(inkRows.size()) - 1;
  while (first <= last && (inkRows[first] == 0 || inkRows[first] == height)) ++first;
  while (last >= first && (inkRows[last] == 0 || inkRows[last] == height)) --last;
  return first > last ? 0 : last - first + 1;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c);
  return text;
}

std::wstring SelectedText(HWND combo) {
  LRESULT selection = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  std::vector<std::wstring> entries = ComboEntries(combo);
  return selection >= 0 && selection < static_cast<LRESULT>(entries.size()) ? entries[selection] : L"";
}

// What a control shows as text, the prefix handling it draws it with, and the
// part of its client area that holds the text and nothing else it draws.
struct TextArea {
  std::wstring text;
  UINT prefix = 0;
  RECT rect = {0, 0, 0, 0};
};

bool FindTextArea(HWND control, int dpi, TextArea& area) {
  std::wstring className = Lower(ClassNameOf(control));
  LONG style = GetWindowLongW(control, GWL_STYLE);
  GetClientRect(control, &area.rect);
  auto scaled = [dpi](int pixelsAt96) { return MulDiv(pixelsAt96, dpi, 96); };
  if (className == L"combobox") {
    area.text = SelectedText(control);
    area.prefix = DT_NOPREFIX;
    int edge = GetSystemMetrics(SM_CXEDGE);
    InflateRect(&area.rect, -(edge + 2), -(edge + 2));  // inside the frame and the focus rectangle
    area.rect.right -= GetSystemMetrics(SM_CXVSCROLL);  // and the drop button
  } else if (className == L"button") {
    area.text = WindowText(control);
    LONG type = style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)
      area.rect.left += scaled(12) + 1 + scaled(2);  // past the glyph, within the gap
    else
      InflateRect(&area.rect, -scaled(4), -scaled(4));  // inside the frame and the focus rectangle
  } else if (className == L"static") {
    area.text = WindowText(control);
    if (style & SS_NOPREFIX) area.prefix = DT_NOPREFIX;
  } else {
    return false;
  }
  return !area.text.empty() && area.rect.right > area.rect.left && area.rect.bottom > area.rect.top;
}

// The ink width of the text drawn black on white in the font, without a clip.
int RenderedInkWidth(HFONT font, const std::wstring& text, UINT prefix) {
  HDC screen = GetDC(nullptr);
  HDC measure = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldFont = SelectObject(measure, font);
  RECT size = {0, 0, 0, 0};
  DrawTextW(measure, text.c_str(), static_cast<int>(text.size()), &size,
            DT_CALCRECT | DT_SINGLELINE | prefix);
  SelectObject(measure, oldFont);
  DeleteDC(measure);
  const int margin = 8;
  Image image(size.right + 2 * margin, size.bottom + 2 * margin);
  if (!image.IsValid()) return 0;
  RECT all = {0, 0, image.Width(), image.Height()};
  FillRect(image.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  oldFont = SelectObject(image.Dc(), font);
  SetTextColor(image.Dc(), RGB(0, 0, 0));
  SetBkMode(image.Dc(), TRANSPARENT);
  RECT at = {margin, margin, margin + size.right, margin + size.bottom};
  DrawTextW(image.Dc(), text.c_str(), static_cast<int>(text.size()), &at, DT_SINGLELINE | DT_NOCLIP | prefix);
  GdiFlush();
  SelectObject(image.Dc(), oldFont);
  return InkWidth(image, all);
}

}  // namespace

std::vector<DrawnTextResult> CheckDrawnText(HWND dialog, const std::wstring& cropPrefix) {
  std::vector<DrawnTextResult> results;
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(300);
  RECT window;
  GetWindowRect(dialog, &window);
  Image shot(window.right - window.left, window.bottom - window.top);
  HDC screen = GetDC(nullptr);
  bool copied = shot.IsValid() && BitBlt(shot.Dc(), 0, 0, shot.Width(), shot.Height(), screen, window.left,
                                         window.top, SRCCOPY | CAPTUREBLT);
  ReleaseDC(nullptr, screen);
  if (!copied) return results;
  GdiFlush();
  HWND reference = CreateReferenceDialog(418, 271, {});
  if (!reference) return results;
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(reference, WM_GETFONT, 0, 0));
  HDC referenceDc = GetDC(reference);
  int dpi = GetDeviceCaps(referenceDc, LOGPIXELSX);
  ReleaseDC(reference, referenceDc);
  UINT hidePrefix = (SendMessageW(dialog, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0;
  for (HWND control : ChildWindows(dialog)) {
    TextArea area;
    if (!IsWindowVisible(control) || !FindTextArea(control, dpi, area)) continue;
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    OffsetRect(&area.rect, origin.x - window.left, origin.y - window.top);
    RECT inside = {0, 0, shot.Width(), shot.Height()};
    IntersectRect(&area.rect, &area.rect, &inside);
    int id = GetDlgCtrlID(control);
    if (!cropPrefix.empty()) shot.Save(cropPrefix + std::to_wstring(id) + L".bmp", area.rect);
    UINT prefix = area.prefix ? area.prefix : hidePrefix;
    int drawn = InkWidth(shot, area.rect);
    int rendered = RenderedInkWidth(font, area.text, prefix);
    Colours colours = ColoursOf(shot, area.rect);
    bool isLabel = Lower(ClassNameOf(control)) == L"static";
    results.push_back(DrawnTextResult{id, area.text, drawn, rendered, rendered > 0 && drawn >= rendered,
                                      isLabel, AsColorRef(colours.background), AsColorRef(colours.ink)});
  }
  DestroyWindow(reference);
  return results;
}
