#include "framework/DxErrorNames.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/D3D9.h"

namespace {
std::string Narrowed(const WChar* text) {
  std::string narrow;
  for (; *text; ++text) {
    EXPECT_LT(*text, 0x80) << "names are ASCII";
    narrow += static_cast<char>(*text);
  }
  return narrow;
}

struct NamedCode {
  HRESULT result;
  const char* name;
};

void ExpectNames(const NamedCode* begin, const NamedCode* end) {
  for (const NamedCode* c = begin; c != end; ++c) {
    EXPECT_STREQ(DxGetErrorNameA(c->result), c->name);
    EXPECT_EQ(Narrowed(DxGetErrorName(c->result)), c->name);
  }
}
}  // namespace

// The platform header's own codes: on Windows the toolchain's values, so the
// table's numbers are checked against them there.
TEST(DxErrorNames, NamesDirect3DAndComResults) {
  const NamedCode cases[] = {
      {D3D_OK, "S_OK"},
      {S_FALSE, "S_FALSE"},
      {E_FAIL, "E_FAIL"},
      {E_INVALIDARG, "E_INVALIDARG"},
      {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
      {E_NOTIMPL, "E_NOTIMPL"},
      {E_NOINTERFACE, "E_NOINTERFACE"},
      {E_POINTER, "E_POINTER"},
      {D3DERR_INVALIDCALL, "D3DERR_INVALIDCALL"},
      {D3DERR_NOTAVAILABLE, "D3DERR_NOTAVAILABLE"},
      {D3DERR_DEVICELOST, "D3DERR_DEVICELOST"},
      {D3DERR_DEVICENOTRESET, "D3DERR_DEVICENOTRESET"},
      {D3DERR_OUTOFVIDEOMEMORY, "D3DERR_OUTOFVIDEOMEMORY"},
      {D3DERR_WASSTILLDRAWING, "D3DERR_WASSTILLDRAWING"},
      {D3DERR_NOTFOUND, "D3DERR_NOTFOUND"},
      {D3DERR_MOREDATA, "D3DERR_MOREDATA"},
      {D3DERR_WRONGTEXTUREFORMAT, "D3DERR_WRONGTEXTUREFORMAT"},
      {D3DERR_CONFLICTINGRENDERSTATE, "D3DERR_CONFLICTINGRENDERSTATE"},
      {D3DERR_DRIVERINTERNALERROR, "D3DERR_DRIVERINTERNALERROR"},
      {D3DERR_INVALIDDEVICE, "D3DERR_INVALIDDEVICE"},
      {D3DERR_DRIVERINVALIDCALL, "D3DERR_DRIVERINVALIDCALL"},
      {D3DOK_NOAUTOGEN, "D3DOK_NOAUTOGEN"},
#ifdef D3DERR_DEVICEREMOVED
      {D3DERR_DEVICEREMOVED, "D3DERR_DEVICEREMOVED"},
      {D3DERR_DEVICEHUNG, "D3DERR_DEVICEHUNG"},
      {S_PRESENT_OCCLUDED, "S_PRESENT_OCCLUDED"},
#endif
      // D3DX codes, which no header of ours declares.
      {static_cast<HRESULT>(0x88760B54u), "D3DXERR_CANNOTMODIFYINDEXBUFFER"},
      {static_cast<HRESULT>(0x88760B55u), "D3DXERR_INVALIDMESH"},
      {static_cast<HRESULT>(0x88760B59u), "D3DXERR_INVALIDDATA"},
      {static_cast<HRESULT>(0x88760B5Cu), "D3DXERR_CANNOTREMOVELASTITEM"},
  };
  ExpectNames(std::begin(cases), std::end(cases));
}

TEST(DxErrorNames, UnknownCodeReadsAsItsValue) {
  const NamedCode cases[] = {
      {static_cast<HRESULT>(0x12345678u), "0x12345678"},
      {static_cast<HRESULT>(0x8876ABCDu), "0x8876ABCD"},
      {static_cast<HRESULT>(0x00000002u), "0x00000002"},
  };
  ExpectNames(std::begin(cases), std::end(cases));
}
