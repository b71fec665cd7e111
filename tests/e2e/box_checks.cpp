#include "box_checks.h"

#include <algorithm>
#include <vector>

namespace {

int Spread(QRgb pixel) {
  return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
         std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

bool IsText(QRgb pixel) {
  return Spread(pixel) <= 40 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) <= 110;
}

// The last column of the icon: the icon is the one thing in colour in the
// box's upper left, and it ends at the first column of plain ground after
// its coloured part. -1 when the box has no icon.
int IconEnd(const QImage& box) {
  const QRgb ground = box.pixel(0, 0);
  int coloured = -1;
  for (int y = 0; y < box.height() / 2; ++y)
    for (int x = 0; x < box.width() / 3; ++x)
      if (Spread(box.pixel(x, y)) >= 80) coloured = std::max(coloured, x);
  if (coloured < 0) return -1;
  const auto plain = [&](int x) {
    for (int y = 0; y < box.height(); ++y)
      if (box.pixel(x, y) != ground) return false;
    return true;
  };
  int end = coloured;
  while (end + 1 < box.width() && !plain(end + 1)) ++end;
  return end;
}

}  // namespace

int TextLineCount(const QImage& box) {
  const int from = IconEnd(box) + 1;
  // The leftmost text pixel of each band of rows with text in it.
  std::vector<int> bandStarts;
  bool inBand = false;
  for (int y = 0; y < box.height(); ++y) {
    int left = -1;
    for (int x = from; x < box.width() && left < 0; ++x)
      if (IsText(box.pixel(x, y))) left = x;
    if (left < 0) {
      inBand = false;
      continue;
    }
    if (!inBand) bandStarts.push_back(left);
    bandStarts.back() = std::min(bandStarts.back(), left);
    inBand = true;
  }
  if (bandStarts.empty()) return 0;
  // Lines start within a glyph's side bearing of each other.
  const int textLeft = *std::min_element(bandStarts.begin(), bandStarts.end());
  return static_cast<int>(
      std::count_if(bandStarts.begin(), bandStarts.end(), [&](int start) { return start <= textLeft + 8; }));
}
