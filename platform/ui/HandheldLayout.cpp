#include "platform/ui/HandheldLayout.h"

#include <cstring>

namespace {

bool IsOne(const char* value) { return value && std::strcmp(value, "1") == 0; }

bool Fits(PixelSize size, PixelSize area) { return size.width <= area.width && size.height <= area.height; }

bool AtLeastOneAndAHalf(PixelSize size, PixelSize base) {
  return size.width * 2 >= base.width * 3 && size.height * 2 >= base.height * 3;
}

}  // namespace

bool RunsOnHandheld(const char* steamDeck, const char* steamGamepadUI, bool handheldDeviceForm) {
  return IsOne(steamDeck) || IsOne(steamGamepadUI) || handheldDeviceForm;
}

int HandheldFontPoints(int templatePoints, const std::function<PixelSize(int points)>& sizeAt,
                       PixelSize workArea) {
  const PixelSize base = sizeAt(templatePoints);
  const int largest = templatePoints * 4;
  int points = templatePoints + 1;
  while (points <= largest && !AtLeastOneAndAHalf(sizeAt(points), base)) ++points;
  if (points > largest || !Fits(sizeAt(points), workArea)) return templatePoints;
  while (points < largest && Fits(sizeAt(points + 1), workArea)) ++points;
  return points;
}
