#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

// Defined by the one-line source that CMake generates for each test binary, so that a binary
// built without a scratch folder does not link.
extern const char kTestScratchFolder[];

const char* TestScratchFolder() {
  const char* chosen = std::getenv("HALVO_TEST_SCRATCH_DIR");
  return chosen && *chosen ? chosen : kTestScratchFolder;
}

namespace {

#ifdef _WIN32
// The build tree's paths are Unix paths; Wine names the Windows path of one (Z:\...) through
// its own kernel32 export. Without it (not under Wine) the path is taken as it is.
std::filesystem::path SystemPathOf(const char* path) {
  typedef WCHAR*(CDECL * DosFileName)(const char*);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  DosFileName convert = kernel ? reinterpret_cast<DosFileName>(reinterpret_cast<void*>(
                                     GetProcAddress(kernel, "wine_get_dos_file_name")))
                               : nullptr;
  WCHAR* converted = path[0] == '/' && convert ? convert(path) : nullptr;
  if (!converted) return std::filesystem::path(path);
  std::filesystem::path result(converted);
  HeapFree(GetProcessHeap(), 0, converted);
  return result;
}
#else
std::filesystem::path SystemPathOf(const char* path) { return std::filesystem::path(path); }
#endif

}  // namespace

bool EnterScratchFolder(const char* path, std::string* error) {
  const std::filesystem::path folder = SystemPathOf(path);
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (!failure) std::filesystem::current_path(folder, failure);
  if (!failure) return true;
  *error = std::string("cannot enter the scratch folder ") + path + ": " + failure.message();
  return false;
}
