// The colours the window draws the map with, and finding them in a picture.
#pragma once

#include <QImage>
#include <QRgb>

inline constexpr QRgb kNodeBlack = qRgb(0, 0, 0);
inline constexpr QRgb kLinkBlue = qRgb(0, 0, 255);
inline constexpr QRgb kRouteRed = qRgb(255, 0, 0);
inline constexpr QRgb kSourcePink = qRgb(255, 128, 128);
inline constexpr QRgb kDestinationGreen = qRgb(128, 255, 128);
// The map frame's background, which the picture and the frame's edge cover
// everywhere.
inline constexpr QRgb kFrameBackground = qRgb(192, 192, 255);

// Whether pixel (x, y) lies in `image` and has `colour`, alpha aside.
inline bool IsColour(const QImage& image, int x, int y, QRgb colour) {
  return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

inline int CountColour(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += IsColour(image, x, y, colour) ? 1 : 0;
  return count;
}
