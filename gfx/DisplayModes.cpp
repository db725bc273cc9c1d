#include "gfx/DisplayModes.h"

namespace {
template <class Field>
int CompareField(Field a, Field b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

int CompareElements(const _D3DDISPLAYMODE& a, const _D3DDISPLAYMODE& b) {
  // Equal modes compare equal rather than "less": std::sort needs a strict order.
  if (int c = CompareField<int>(a.Format, b.Format)) return c;
  if (int c = CompareField<unsigned>(a.Width, b.Width)) return c;
  if (int c = CompareField<unsigned>(a.Height, b.Height)) return c;
  return CompareField<unsigned>(a.RefreshRate, b.RefreshRate);
}
