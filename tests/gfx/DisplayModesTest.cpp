#include "gfx/DisplayModes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/VRK_Gfx.h"
#include "tests/support/D3D9StandIn.h"
#include "tests/support/LogWatch.h"

namespace {

using Modes = std::vector<D3DDISPLAYMODE>;

D3DDISPLAYMODE X8(UINT w, UINT h, UINT hz) { return {w, h, hz, D3DFMT_X8R8G8B8}; }
D3DDISPLAYMODE R5(UINT w, UINT h, UINT hz) { return {w, h, hz, D3DFMT_R5G6B5}; }

std::string Text(const D3DDISPLAYMODE& m) {
  return std::to_string(m.Width) + "x" + std::to_string(m.Height) + "@" + std::to_string(m.RefreshRate) +
         "/" + std::to_string(static_cast<int>(m.Format));
}

std::vector<std::string> Texts(const Modes& modes) {
  std::vector<std::string> texts;
  for (const D3DDISPLAYMODE& m : modes) texts.push_back(Text(m));
  return texts;
}

std::vector<std::string> Texts(DisplayModeList& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.GetCount(); ++i) texts.push_back(Text(*list.Get(i)));
  return texts;
}

void Append(DisplayModeList& list, const D3DDISPLAYMODE& mode) { *list.GetByNr(list.New()) = mode; }

class DisplayModes : public ::testing::Test {
 protected:
  StandInDirectX dx;
  VRK_Gfx gfx;
  DisplayModeList list;
};

}  // namespace

TEST(DisplayModeOrder, ComparesFormatSignedThenSizesAndRateUnsigned) {
  const UINT huge = 0x80000000u;
  const struct {
    D3DDISPLAYMODE a, b;
    int sign;
  } cases[] = {
      {X8(1024, 768, 60), X8(1024, 768, 60), 0},
      {X8(1600, 1200, 85), R5(1024, 768, 60), -1},  // format first: 22 < 23
      {{1024, 768, 60, static_cast<D3DFORMAT>(-1)}, X8(1024, 768, 60), -1},
      {X8(1024, 1200, 60), X8(1280, 720, 60), -1},  // width before height
      {X8(1280, 720, 85), X8(1280, 1024, 60), -1},  // height before rate
      {X8(1024, 768, 85), X8(1024, 768, 60), 1},
      {X8(huge, 768, 60), X8(1024, 768, 60), 1},
      {X8(1024, 768, huge), X8(1024, 768, 60), 1},
  };
  for (const auto& c : cases) {
    const int result = CompareElements(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << Text(c.a) << " vs " << Text(c.b);
    const int reverse = CompareElements(c.b, c.a);
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << Text(c.b) << " vs " << Text(c.a);
  }
}

TEST_F(DisplayModes, FiltersMergesRunsAndSorts) {
  const struct {
    const char* name;
    Modes reported;  // in enumeration order, one format
    D3DFORMAT asked;
    unsigned minHeight;
    Modes expected;
  } cases[] = {
      {"highest refresh per resolution",
       {X8(1024, 768, 60), X8(1024, 768, 75), X8(1024, 768, 85), X8(1280, 1024, 60), X8(1280, 1024, 75)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 85), X8(1280, 1024, 75)}},
      {"too narrow or too low",
       {X8(800, 600, 60), X8(1280, 720, 60), X8(1024, 768, 60)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 60)}},
      {"720 lines for 16-bit",
       {R5(800, 600, 60), R5(1280, 720, 60), R5(1024, 768, 60)},
       D3DFMT_R5G6B5,
       720,
       {R5(1024, 768, 60), R5(1280, 720, 60)}},
      {"separated equal resolutions",
       {X8(1024, 768, 60), X8(1280, 1024, 60), X8(1024, 768, 60)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 60), X8(1024, 768, 60), X8(1280, 1024, 60)}},
      {"a filtered mode does not break a run",
       {X8(1024, 768, 60), X8(800, 600, 60), X8(1024, 768, 75)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 75)}},
      {"repeated rate listed once",
       {X8(1024, 768, 75), X8(1024, 768, 75)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 75)}},
      {"a lower rate after a higher one is dropped",
       {X8(1024, 768, 85), X8(1024, 768, 60)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 85)}},
      {"descending enumeration",
       {X8(1600, 1200, 60), X8(1280, 1024, 60), X8(1152, 864, 60), X8(1024, 768, 60)},
       D3DFMT_X8R8G8B8,
       768,
       {X8(1024, 768, 60), X8(1152, 864, 60), X8(1280, 1024, 60), X8(1600, 1200, 60)}},
      {"A8R8G8B8 asked as X8R8G8B8", {X8(1024, 768, 60)}, D3DFMT_A8R8G8B8, 768, {X8(1024, 768, 60)}},
      {"no modes", {}, D3DFMT_X8R8G8B8, 768, {}},
  };
  for (const auto& c : cases) {
    dx.d3d.adapters = {{"Adapter", {}}};
    if (!c.reported.empty()) dx.d3d.adapters[0].modes[c.reported[0].Format] = c.reported;
    Append(list, R5(640, 480, 1));  // replaced, never kept
    gfx.GetDisplayModes(list, c.asked, c.minHeight);
    EXPECT_EQ(Texts(list), Texts(c.expected)) << c.name;
  }
}

TEST_F(DisplayModes, TheScreensOwnResolutionIsListedBelowTheLowestHeight) {
  dx.d3d.adapters = {
      {"Panel",
       {{D3DFMT_X8R8G8B8,
         {X8(1280, 720, 50), X8(1280, 720, 60), X8(1152, 648, 60), X8(1024, 768, 60), X8(800, 480, 60)}}}}};
  const struct {
    D3DDISPLAYMODE screen;
    Modes expected;
  } cases[] = {
      {X8(1280, 720, 60), {X8(1024, 768, 60), X8(1280, 720, 60)}},  // its run, at the highest rate
      {R5(1280, 720, 0), {X8(1024, 768, 60), X8(1280, 720, 60)}},   // whatever the screen's depth and rate
      {X8(800, 480, 60), {X8(1024, 768, 60)}},                      // never below 1024 wide
      {X8(1600, 1200, 60), {X8(1024, 768, 60)}},                    // not listed at all
  };
  for (const auto& c : cases) {
    gfx.GetDisplayModes(list, D3DFMT_X8R8G8B8, 768, &c.screen);
    EXPECT_EQ(Texts(list), Texts(c.expected)) << Text(c.screen);
  }
}

TEST_F(DisplayModes, DesktopModeIsDirect3DsOrUnknownWithAWarning) {
  dx.d3d.adapters = {{"Panel", {}}};
  dx.d3d.adapters[0].desktop = X8(1280, 800, 60);
  D3DDISPLAYMODE mode = R5(1, 1, 1);
  ASSERT_TRUE(gfx.GetDesktopMode(0, mode));
  EXPECT_EQ(Text(mode), Text(X8(1280, 800, 60)));
  LogWatch log;
  EXPECT_FALSE(gfx.GetDesktopMode(1, mode));
  EXPECT_EQ(Text(mode), Text(X8(1280, 800, 60))) << "left as it was";
  EXPECT_EQ(log.NewEntries(),
            std::vector<std::string>{
                "Warning:VRK_Gfx: GetAdapterDisplayMode of adapter 1 failed: D3DERR_INVALIDCALL"});
}

TEST_F(DisplayModes, AsksTheCurrentAdapterOnly) {
  dx.d3d.adapters = {{"First", {{D3DFMT_X8R8G8B8, {X8(1024, 768, 60)}}}},
                     {"Second", {{D3DFMT_X8R8G8B8, {X8(1280, 1024, 85)}}}}};
  const struct {
    int adapter;
    Modes expected;
  } cases[] = {{1, {X8(1280, 1024, 85)}}, {0, {X8(1024, 768, 60)}}, {2, {}}, {-1, {}}};
  for (const auto& c : cases) {
    gfx.m_Adapter = c.adapter;
    LogWatch log;
    gfx.GetDisplayModes(list, D3DFMT_X8R8G8B8, 768);
    EXPECT_EQ(Texts(list), Texts(c.expected)) << "adapter " << c.adapter;
    EXPECT_TRUE(log.NewEntries().empty());
  }
}

TEST_F(DisplayModes, FailingEnumerationRaisesAndKeepsTheCallersList) {
  dx.d3d.adapters = {{"Adapter", {{D3DFMT_X8R8G8B8, {X8(1024, 768, 60), X8(1280, 1024, 60)}}}}};
  Append(list, X8(1600, 1200, 60));
  dx.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL, 1);
  LogWatch log;
  try {
    gfx.GetDisplayModes(list, D3DFMT_X8R8G8B8, 768);
    FAIL() << "no error";
  } catch (const VRK_Error& error) {
    EXPECT_STREQ(error.name, "VRK_Gfx");
    EXPECT_STREQ(error.message, " GetAdapterDisplayMode failed: D3DERR_INVALIDCALL");
  }
  EXPECT_EQ(log.NewEntries(),
            std::vector<std::string>{"Error:VRK_Gfx:  GetAdapterDisplayMode failed: D3DERR_INVALIDCALL"});
  EXPECT_EQ(gfx.GetLastResult(), D3DERR_INVALIDCALL);
  EXPECT_EQ(dx.d3d.CallCount(StandInCall::EnumAdapterModes), 2) << "stops at the failure";
  EXPECT_EQ(Texts(list), Texts(Modes{X8(1600, 1200, 60)}));
}

TEST_F(DisplayModes, AdapterNamesAreWidenedByteForByte) {
  dx.d3d.adapters = {{"Radeon 9800 \xE9\xFF", {}}, {"Wine \x80 display", {}}};
  const struct {
    int adapter;
    std::u16string expected;
  } cases[] = {
      {0, u"Radeon 9800 \u00E9\u00FF"},
      {1, u"Wine \u0080 display"},
  };
  for (const auto& c : cases) {
    const wString name = gfx.GetAdapterName(c.adapter);
    std::u16string units(name.GetText(), name.GetText() + name.GetLength());
    EXPECT_EQ(units, c.expected) << "adapter " << c.adapter;
  }
  // Each query asks for the WHQL level: D3DENUM_WHQL_LEVEL, 2 in the DirectX SDK.
  EXPECT_EQ(dx.d3d.identifierFlags, (std::vector<DWORD>{2, 2}));
}

TEST_F(DisplayModes, FailedIdentifierQueryGivesAnEmptyName) {
  dx.d3d.adapters = {{"Adapter", {}}};
  dx.d3d.FailNextCall(StandInCall::GetAdapterIdentifier, D3DERR_INVALIDCALL);
  EXPECT_EQ(gfx.GetAdapterName(0).GetLength(), 0);
}
