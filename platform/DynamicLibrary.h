// DynamicLibrary.h - loading a system DLL at run time and looking up its exports.
//
// Windows: LoadLibraryA, GetProcAddress and FreeLibrary. Native: no DLL exists,
// so Load answers null for every name. On both builds a test can install its own
// loader (SetLoader), which then decides which libraries are present and what
// their exports are; the graphics framework's DirectX checks go through here.
#pragma once

namespace DynamicLibrary {

typedef void* Handle;

Handle Load(const char* fileName);                   // null when it cannot be loaded
void* FindExport(Handle library, const char* name);  // null when the library lacks it
void Free(Handle library);                           // a null handle is ignored

// The three operations of a replacement loader.
struct Loader {
  Handle (*load)(const char* fileName);
  void* (*findExport)(Handle library, const char* name);
  void (*free)(Handle library);
};

// Makes `loader` answer every later call (null restores the system's loader)
// and returns the loader that was in place before. The loader must outlive its use.
const Loader* SetLoader(const Loader* loader);

// The platform's own loader.
const Loader& SystemLoader();

}  // namespace DynamicLibrary
