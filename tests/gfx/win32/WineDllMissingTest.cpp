// The device object's DirectX checks with one DLL really missing. CTest runs
// this binary once per DLL with WINEDLLOVERRIDES disabling it and
// HALVO_MISSING_DLL naming it ("d3d9" or "d3dx9_30"); otherwise it is skipped.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/VRK_Gfx.h"
#include "platform/DynamicLibrary.h"
#include "tests/support/LogWatch.h"

namespace {

using Lines = std::vector<std::string>;

// The system's loader, with the names asked for written down.
Lines g_Loaded;

DynamicLibrary::Handle RecordingLoad(const char* fileName) {
  g_Loaded.push_back(fileName);
  return DynamicLibrary::SystemLoader().load(fileName);
}
void* SystemFindExport(DynamicLibrary::Handle library, const char* name) {
  return DynamicLibrary::SystemLoader().findExport(library, name);
}
void SystemFree(DynamicLibrary::Handle library) { DynamicLibrary::SystemLoader().free(library); }

const DynamicLibrary::Loader kRecordingLoader = {RecordingLoad, SystemFindExport, SystemFree};

}  // namespace

TEST(WineDllMissing, ConstructionReportsTheMissingLibrary) {
  const char* missing = std::getenv("HALVO_MISSING_DLL");
  if (!missing) GTEST_SKIP() << "run by the gfx_tests_without_* CTest tests";
  const struct {
    std::string dll;
    std::string message;
    Lines loads;
  } cases[] = {
      {"d3d9", "At least DirectX 9.0 required!", {"d3d9.dll"}},
      {"d3dx9_30",
       "Your DirectX 9.0 runtime is too old (d3dx9_30.dll not found).\n"
       "Please download and install latest DirectX",
       {"d3d9.dll", "d3dx9_30.dll"}},
  };
  for (const auto& c : cases) {
    if (c.dll != missing) continue;
    g_Loaded.clear();
    ASSERT_EQ(GetModuleHandleA("d3d9.dll"), nullptr) << "loaded before the checks";
    const DynamicLibrary::Loader* previous = DynamicLibrary::SetLoader(&kRecordingLoader);
    LogWatch log;
    try {
      VRK_Gfx gfx;
      ADD_FAILURE() << "constructed without " << c.dll;
    } catch (const VRK_Error& error) {
      EXPECT_STREQ(error.name, "VRK_Gfx");
      EXPECT_EQ(error.message, c.message);
    }
    DynamicLibrary::SetLoader(previous);
    EXPECT_EQ(log.NewEntries(), Lines{"Error:VRK_Gfx: " + c.message});
    EXPECT_EQ(g_Loaded, c.loads) << "no check after the failing one";
    EXPECT_EQ(GetModuleHandleA("d3d9.dll"), nullptr) << "a failed check frees what it loaded";
    EXPECT_EQ(GetModuleHandleA("d3dx9_30.dll"), nullptr) << "a failed check frees what it loaded";
    return;
  }
  FAIL() << "unknown HALVO_MISSING_DLL " << missing;
}
