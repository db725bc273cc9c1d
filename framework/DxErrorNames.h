// DxErrorNames.h - the symbolic name of a DirectX or COM result code.
//
// Knows the Direct3D 9 and D3DX 9 codes and the common COM results; any other
// code is named by its value, "0x" and eight upper-case hexadecimal digits.
// The framework's error texts insert the name whole.
#pragma once

#include "platform/WideChar.h"
#include "platform/Win32Types.h"

// For example W("D3DERR_INVALIDCALL"). A known name lives for the whole
// process; the text for an unknown code is kept until the next such call.
const WChar* DxGetErrorName(HRESULT result);

// The same name as 8-bit text, for the framework's printf-style messages.
const char* DxGetErrorNameA(HRESULT result);
