// The Windows loader: LoadLibraryA, GetProcAddress, FreeLibrary.
#include <windows.h>

#include "platform/DynamicLibrary.h"

namespace DynamicLibrary {

namespace {
Handle SystemLoad(const char* fileName) { return LoadLibraryA(fileName); }

void* SystemFindExport(Handle library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void SystemFree(Handle library) { FreeLibrary(static_cast<HMODULE>(library)); }
}  // namespace

const Loader& SystemLoader() {
  static const Loader loader = {SystemLoad, SystemFindExport, SystemFree};
  return loader;
}

}  // namespace DynamicLibrary
