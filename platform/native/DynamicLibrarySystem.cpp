// The native loader: the Windows DLLs the program asks for do not exist here.
#include "platform/DynamicLibrary.h"

namespace DynamicLibrary {

namespace {
Handle NoLibrary(const char*) { return nullptr; }
void* NoExport(Handle, const char*) { return nullptr; }
void NothingToFree(Handle) {}
}  // namespace

const Loader& SystemLoader() {
  static const Loader loader = {NoLibrary, NoExport, NothingToFree};
  return loader;
}

}  // namespace DynamicLibrary
