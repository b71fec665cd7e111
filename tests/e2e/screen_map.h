// Reading the map out of a screenshot of the window, for the checks of
// map_checks.h.
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>

// The map's inner area starts here in the window, in design pixels.
inline constexpr QPoint kMapOrigin(10, 10);

// The map area of a window screenshot, one colour per map pixel. With a
// scale factor every map pixel covers scale x scale screen pixels, which
// must all show the same colour: where they do not, the drawing does not
// line up with the map's pixels, and `misaligned` says where.
struct MapView {
  QImage pixels;
  QStringList misaligned;
};
MapView ReadMap(const QImage& window, int scale);
