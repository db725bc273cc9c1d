// D3D9.h - the Direct3D 9 interface on both builds.
//
// Windows: the real <d3d9.h> of the toolchain. The program never links d3d9
// or d3dx9: Direct3DCreate9 is looked up at run time (platform/DynamicLibrary.h),
// so a missing DirectX runtime can be reported instead of stopping the loader.
// Native: our own declarations of the types, codes and interfaces the
// framework names, with the real names, argument lists and method order, as
// plain virtual functions.
//
// HALVO_D3DCALL is the calling convention of interface methods and of
// Direct3DCreate9; code that implements an interface (test stand-ins) puts it
// between the result type and the method name.
#pragma once

#ifdef _WIN32
#include <windows.h>
#include <d3d9.h>
#define HALVO_D3DCALL STDMETHODCALLTYPE
#else
#include "platform/native/D3D9Interfaces.h"
#include "platform/native/D3D9Types.h"
#define HALVO_D3DCALL
#endif

// The export of d3d9.dll that creates the interface.
typedef IDirect3D9*(HALVO_D3DCALL* Direct3DCreate9Function)(UINT sdkVersion);
