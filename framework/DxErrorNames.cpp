#include "framework/DxErrorNames.h"

#include <cstdint>
#include <cstdio>

namespace {

// Direct3D and D3DX codes share facility 0x876.
constexpr HRESULT D3dError(uint32_t code) { return static_cast<HRESULT>(0x88760000u | code); }
constexpr HRESULT D3dStatus(uint32_t code) { return static_cast<HRESULT>(0x08760000u | code); }
constexpr HRESULT Code(uint32_t value) { return static_cast<HRESULT>(value); }

struct ErrorName {
  HRESULT result;
  const WChar* wide;
  const char* narrow;
};

#define DX_NAME(symbol, value) \
  { value, W(#symbol), #symbol }

const ErrorName kErrorNames[] = {
    // Common COM results.
    DX_NAME(S_OK, Code(0x00000000u)),
    DX_NAME(S_FALSE, Code(0x00000001u)),
    DX_NAME(E_UNEXPECTED, Code(0x8000FFFFu)),
    DX_NAME(E_NOTIMPL, Code(0x80004001u)),
    DX_NAME(E_NOINTERFACE, Code(0x80004002u)),
    DX_NAME(E_POINTER, Code(0x80004003u)),
    DX_NAME(E_ABORT, Code(0x80004004u)),
    DX_NAME(E_FAIL, Code(0x80004005u)),
    DX_NAME(E_ACCESSDENIED, Code(0x80070005u)),
    DX_NAME(E_HANDLE, Code(0x80070006u)),
    DX_NAME(E_OUTOFMEMORY, Code(0x8007000Eu)),
    DX_NAME(E_INVALIDARG, Code(0x80070057u)),
    DX_NAME(CLASS_E_NOAGGREGATION, Code(0x80040110u)),
    DX_NAME(REGDB_E_CLASSNOTREG, Code(0x80040154u)),
    DX_NAME(CO_E_NOTINITIALIZED, Code(0x800401F0u)),
    // Direct3D 9.
    DX_NAME(D3DERR_OUTOFVIDEOMEMORY, D3dError(380)),
    DX_NAME(D3DERR_WASSTILLDRAWING, D3dError(540)),
    DX_NAME(D3DERR_WRONGTEXTUREFORMAT, D3dError(2072)),
    DX_NAME(D3DERR_UNSUPPORTEDCOLOROPERATION, D3dError(2073)),
    DX_NAME(D3DERR_UNSUPPORTEDCOLORARG, D3dError(2074)),
    DX_NAME(D3DERR_UNSUPPORTEDALPHAOPERATION, D3dError(2075)),
    DX_NAME(D3DERR_UNSUPPORTEDALPHAARG, D3dError(2076)),
    DX_NAME(D3DERR_TOOMANYOPERATIONS, D3dError(2077)),
    DX_NAME(D3DERR_CONFLICTINGTEXTUREFILTER, D3dError(2078)),
    DX_NAME(D3DERR_UNSUPPORTEDFACTORVALUE, D3dError(2079)),
    DX_NAME(D3DERR_CONFLICTINGRENDERSTATE, D3dError(2081)),
    DX_NAME(D3DERR_UNSUPPORTEDTEXTUREFILTER, D3dError(2082)),
    DX_NAME(D3DERR_CONFLICTINGTEXTUREPALETTE, D3dError(2086)),
    DX_NAME(D3DERR_DRIVERINTERNALERROR, D3dError(2087)),
    DX_NAME(D3DERR_NOTFOUND, D3dError(2150)),
    DX_NAME(D3DERR_MOREDATA, D3dError(2151)),
    DX_NAME(D3DERR_DEVICELOST, D3dError(2152)),
    DX_NAME(D3DERR_DEVICENOTRESET, D3dError(2153)),
    DX_NAME(D3DERR_NOTAVAILABLE, D3dError(2154)),
    DX_NAME(D3DERR_INVALIDDEVICE, D3dError(2155)),
    DX_NAME(D3DERR_INVALIDCALL, D3dError(2156)),
    DX_NAME(D3DERR_DRIVERINVALIDCALL, D3dError(2157)),
    DX_NAME(D3DOK_NOAUTOGEN, D3dStatus(2159)),
    DX_NAME(D3DERR_DEVICEREMOVED, D3dError(2160)),
    DX_NAME(D3DERR_DEVICEHUNG, D3dError(2164)),
    DX_NAME(S_NOT_RESIDENT, D3dStatus(2165)),
    DX_NAME(S_RESIDENT_IN_SHARED_MEMORY, D3dStatus(2166)),
    DX_NAME(S_PRESENT_MODE_CHANGED, D3dStatus(2167)),
    DX_NAME(S_PRESENT_OCCLUDED, D3dStatus(2168)),
    DX_NAME(D3DERR_UNSUPPORTEDOVERLAY, D3dError(2171)),
    DX_NAME(D3DERR_UNSUPPORTEDOVERLAYFORMAT, D3dError(2172)),
    DX_NAME(D3DERR_CANNOTPROTECTCONTENT, D3dError(2173)),
    DX_NAME(D3DERR_UNSUPPORTEDCRYPTO, D3dError(2174)),
    DX_NAME(D3DERR_PRESENT_STATISTICS_DISJOINT, D3dError(2180)),
    // D3DX 9.
    DX_NAME(D3DXERR_CANNOTMODIFYINDEXBUFFER, D3dError(2900)),
    DX_NAME(D3DXERR_INVALIDMESH, D3dError(2901)),
    DX_NAME(D3DXERR_CANNOTATTRSORT, D3dError(2902)),
    DX_NAME(D3DXERR_SKINNINGNOTSUPPORTED, D3dError(2903)),
    DX_NAME(D3DXERR_TOOMANYINFLUENCES, D3dError(2904)),
    DX_NAME(D3DXERR_INVALIDDATA, D3dError(2905)),
    DX_NAME(D3DXERR_LOADEDMESHASNODATA, D3dError(2906)),
    DX_NAME(D3DXERR_DUPLICATENAMEDFRAGMENT, D3dError(2907)),
    DX_NAME(D3DXERR_CANNOTREMOVELASTITEM, D3dError(2908)),
};

#undef DX_NAME

const ErrorName* Find(HRESULT result) {
  for (const ErrorName& entry : kErrorNames)
    if (entry.result == result) return &entry;
  return nullptr;
}

const int kHexNameSize = 11;  // "0x" + 8 digits + terminator

void FormatHex(HRESULT result, char (&text)[kHexNameSize]) {
  std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(result));
}

}  // namespace

const char* DxGetErrorNameA(HRESULT result) {
  if (const ErrorName* entry = Find(result)) return entry->narrow;
  static char unknown[kHexNameSize];
  FormatHex(result, unknown);
  return unknown;
}

const WChar* DxGetErrorName(HRESULT result) {
  if (const ErrorName* entry = Find(result)) return entry->wide;
  char narrow[kHexNameSize];
  FormatHex(result, narrow);
  static WChar unknown[kHexNameSize];
  for (int i = 0; i < kHexNameSize; ++i) unknown[i] = static_cast<unsigned char>(narrow[i]);
  return unknown;
}
