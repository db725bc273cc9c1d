// The device object on the real d3d9.dll under Wine (or Windows). Needs a
// display: without one, or when Direct3D cannot be created, the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/VRK_Gfx.h"

namespace {

using Resolution = std::pair<UINT, UINT>;

std::string Text(UINT w, UINT h, UINT hz) {
  return std::to_string(w) + "x" + std::to_string(h) + "@" + std::to_string(hz);
}

// What the adapter reports, kept to the resolutions the game accepts, each
// with its highest refresh rate, in ascending order.
std::vector<std::string> ExpectedModes(IDirect3D9* d3d, D3DFORMAT format, UINT minHeight) {
  std::map<Resolution, UINT> highest;
  const UINT count = d3d->GetAdapterModeCount(0, format);
  for (UINT i = 0; i < count; ++i) {
    D3DDISPLAYMODE mode;
    EXPECT_EQ(d3d->EnumAdapterModes(0, format, i, &mode), D3D_OK);
    if (mode.Width < 1024 || mode.Height < minHeight) continue;
    UINT& rate = highest[{mode.Width, mode.Height}];
    if (mode.RefreshRate > rate) rate = mode.RefreshRate;
  }
  std::vector<std::string> texts;
  for (const auto& entry : highest)
    texts.push_back(Text(entry.first.first, entry.first.second, entry.second));
  return texts;
}

}  // namespace

TEST(RealDirect3D, AdapterNameAndModesMatchWhatDirect3DReports) {
  if (!std::getenv("DISPLAY")) FAIL() << "DISPLAY is not set: Direct3D needs an X display";
  std::unique_ptr<VRK_Gfx> gfx;
  try {
    gfx.reset(new VRK_Gfx);
  } catch (const VRK_Error& error) {
    if (std::string(error.message) == "Direct3DCreate9 failed!")
      FAIL() << "Direct3DCreate9 gave null (no usable OpenGL for Wine's d3d9)";
    FAIL() << error.message;
  }
  IDirect3D9* d3d = gfx->m_D3D;
  const UINT adapters = d3d->GetAdapterCount();
  ASSERT_GE(adapters, 1u);

  D3DADAPTER_IDENTIFIER9 identifier = {};
  ASSERT_EQ(d3d->GetAdapterIdentifier(0, D3DENUM_WHQL_LEVEL, &identifier), D3D_OK);
  const wString name = gfx->GetAdapterName(0);
  std::wstring expectedName;
  for (const char* c = identifier.Description; *c; ++c)
    expectedName += static_cast<wchar_t>(static_cast<unsigned char>(*c));
  EXPECT_EQ(std::wstring(name.GetText()), expectedName);
  std::cout << "adapters: " << adapters << ", adapter 0: " << identifier.Description << "\n";

  const struct {
    D3DFORMAT format;
    UINT minHeight;
  } queries[] = {{D3DFMT_X8R8G8B8, 768}, {D3DFMT_R5G6B5, 720}};
  for (const auto& q : queries) {
    DisplayModeList list;
    gfx->GetDisplayModes(list, q.format, q.minHeight);
    std::vector<std::string> listed;
    for (int i = 0; i < list.GetCount(); ++i) {
      const D3DDISPLAYMODE& mode = *list.Get(i);
      EXPECT_EQ(mode.Format, q.format);
      listed.push_back(Text(mode.Width, mode.Height, mode.RefreshRate));
    }
    EXPECT_EQ(listed, ExpectedModes(d3d, q.format, q.minHeight)) << "format " << q.format;
    std::cout << "format " << q.format << ", min height " << q.minHeight << ":";
    for (const std::string& text : listed) std::cout << " " << text;
    std::cout << "\n";
  }
}

// The desktop's mode and the monitor's name come from the system, as the resolution and adapter
// lists use them.
TEST(RealDirect3D, DesktopModeAndMonitorNameAreTheSystems) {
  if (!std::getenv("DISPLAY")) FAIL() << "DISPLAY is not set: Direct3D needs an X display";
  VRK_Gfx gfx;
  D3DDISPLAYMODE expected, desktop = {};
  ASSERT_EQ(gfx.m_D3D->GetAdapterDisplayMode(0, &expected), D3D_OK);
  ASSERT_TRUE(gfx.GetDesktopMode(0, desktop));
  EXPECT_EQ(Text(desktop.Width, desktop.Height, desktop.RefreshRate),
            Text(expected.Width, expected.Height, expected.RefreshRate));
  EXPECT_EQ(desktop.Format, expected.Format);

  MONITORINFOEXW info = {};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(gfx.m_D3D->GetAdapterMonitor(0), &info));
  DISPLAY_DEVICEW monitor = {};
  monitor.cb = sizeof(monitor);
  ASSERT_TRUE(EnumDisplayDevicesW(info.szDevice, 0, &monitor, 0));
  const std::wstring name = gfx.GetAdapterMonitorName(0).GetText();
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name, std::wstring(monitor.DeviceString));
  std::cout << "desktop " << Text(desktop.Width, desktop.Height, desktop.RefreshRate) << ", monitor "
            << std::string(name.begin(), name.end()) << "\n";
}
