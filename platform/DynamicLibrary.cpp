// Dispatch to the installed loader, or to the platform's own.
#include "platform/DynamicLibrary.h"

namespace DynamicLibrary {

namespace {
const Loader* g_InstalledLoader = nullptr;

const Loader& Current() { return g_InstalledLoader ? *g_InstalledLoader : SystemLoader(); }
}  // namespace

Handle Load(const char* fileName) { return Current().load(fileName); }

void* FindExport(Handle library, const char* name) {
  return library ? Current().findExport(library, name) : nullptr;
}

void Free(Handle library) {
  if (library) Current().free(library);
}

const Loader* SetLoader(const Loader* loader) {
  const Loader* previous = g_InstalledLoader;
  g_InstalledLoader = loader;
  return previous;
}

}  // namespace DynamicLibrary
