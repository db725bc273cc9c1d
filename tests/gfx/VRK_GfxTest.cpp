#include "gfx/VRK_Gfx.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ErrorClass.h"
#include "tests/support/D3D9StandIn.h"
#include "tests/support/LogWatch.h"

namespace {
using Lines = std::vector<std::string>;

const char kTooOld[] =
    "Your DirectX 9.0 runtime is too old (d3dx9_30.dll not found).\n"
    "Please download and install latest DirectX";
}  // namespace

TEST(VRK_GfxLifetime, CreatesDirect3DAndKeepsD3d9LoadedWhileItLives) {
  StandInDirectX dx;
  const int liveFramework = VRK_LiveObjectCount;
  const int liveFoundation = LiveObjectCount;
  {
    VRK_Gfx gfx;
    EXPECT_STREQ(gfx.GetName(), "VRK_Gfx");
    EXPECT_EQ(gfx.m_D3D, &dx.d3d);
    EXPECT_EQ(gfx.m_Device, nullptr);
    EXPECT_EQ(gfx.m_Adapter, 0);
    EXPECT_EQ(dx.d3d.RefCount(), 1u);
    EXPECT_EQ(dx.LoadedCount("d3d9.dll"), 1);
    EXPECT_EQ(dx.LoadedCount("d3dx9_30.dll"), 0);
    // The check's load of d3d9.dll is freed only once the load behind
    // Direct3DCreate9 holds the library, so it is never unloaded in between.
    EXPECT_EQ(dx.calls, (Lines{"load d3d9.dll", "load d3dx9_30.dll", "free d3dx9_30.dll", "load d3d9.dll",
                               "export d3d9.dll Direct3DCreate9", "Direct3DCreate9 32", "free d3d9.dll"}));
    dx.calls.clear();
  }
  EXPECT_EQ(dx.d3d.RefCount(), 0u);
  EXPECT_EQ(dx.calls, Lines{"free d3d9.dll"}) << "released after m_D3D";
  EXPECT_EQ(dx.LoadedCount("d3d9.dll"), 0);
  EXPECT_EQ(VRK_LiveObjectCount, liveFramework);
  EXPECT_EQ(LiveObjectCount, liveFoundation);
}

TEST(VRK_GfxLifetime, FailedCheckReportsAndStopsTheRemainingChecks) {
  const struct {
    const char* name;
    std::function<void(StandInDirectX&)> setUp;
    const char* message;
    Lines calls;
  } cases[] = {
      {"no d3d9.dll",
       [](StandInDirectX& dx) { dx.SetPresent("d3d9.dll", false); },
       "At least DirectX 9.0 required!",
       {"load d3d9.dll failed"}},
      {"no d3dx9_30.dll",
       [](StandInDirectX& dx) { dx.SetPresent("D3DX9_30.DLL", false); },
       kTooOld,
       {"load d3d9.dll", "load d3dx9_30.dll failed", "free d3d9.dll"}},
      {"no export",
       [](StandInDirectX& dx) { dx.exportsDirect3DCreate9 = false; },
       "Direct3DCreate9 failed!",
       {"load d3d9.dll", "load d3dx9_30.dll", "free d3dx9_30.dll", "load d3d9.dll",
        "export d3d9.dll Direct3DCreate9", "free d3d9.dll", "free d3d9.dll"}},
      {"null interface",
       [](StandInDirectX& dx) { dx.direct3DCreate9Fails = true; },
       "Direct3DCreate9 failed!",
       {"load d3d9.dll", "load d3dx9_30.dll", "free d3dx9_30.dll", "load d3d9.dll",
        "export d3d9.dll Direct3DCreate9", "Direct3DCreate9 32", "free d3d9.dll", "free d3d9.dll"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInDirectX dx;
    c.setUp(dx);
    const int liveFramework = VRK_LiveObjectCount;
    const int liveFoundation = LiveObjectCount;
    LogWatch log;
    try {
      VRK_Gfx gfx;
      ADD_FAILURE() << "constructed";
    } catch (const VRK_Error& error) {
      EXPECT_STREQ(error.name, "VRK_Gfx");
      EXPECT_STREQ(error.message, c.message);
    }
    EXPECT_EQ(log.NewEntries(), Lines{std::string("Error:VRK_Gfx: ") + c.message});
    EXPECT_EQ(dx.calls, c.calls);
    EXPECT_EQ(dx.LoadedCount("d3d9.dll"), 0);
    EXPECT_EQ(dx.LoadedCount("d3dx9_30.dll"), 0);
    EXPECT_EQ(VRK_LiveObjectCount, liveFramework);
    EXPECT_EQ(LiveObjectCount, liveFoundation);
  }
}
