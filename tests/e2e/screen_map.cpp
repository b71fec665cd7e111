/*
 * Takes the top-left screen pixel of each scale x scale block as that map pixel's colour, then
 * holds the rest of the block against it and collects the differences in a ProblemList.
 */
#include "screen_map.h"

#include "map_checks.h"
#include "map_colours.h"
#include "problem_list.h"

MapView ReadMap(const QImage& window, int scale) {
  MapView view{QImage(kMapSize, QImage::Format_RGB32), {}};
  ProblemList misaligned;
  const QPoint mapEnd = (kMapOrigin + QPoint(kMapSize.width(), kMapSize.height())) * scale;
  // Checked first because the loops below read the window without further bounds tests. A window
  // that ends exactly at mapEnd is large enough. On this return the pixels have not been filled
  // in, so look at misaligned before using them.
  if (window.width() < mapEnd.x() || window.height() < mapEnd.y()) {
    view.misaligned << QStringLiteral("the screenshot of %1 x %2 does not hold the map")
                           .arg(window.width())
                           .arg(window.height());
    return view;
  }
  for (int y = 0; y < kMapSize.height(); ++y) {
    for (int x = 0; x < kMapSize.width(); ++x) {
      const QPoint block = (kMapOrigin + QPoint(x, y)) * scale;
      const QRgb colour = window.pixel(block);
      view.pixels.setPixel(x, y, colour);
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          if (!IsColour(window, block.x() + dx, block.y() + dy, colour))
            misaligned.add(QStringLiteral("map pixel %1 shows both %2 and %3")
                               .arg(PointText(QPoint(x, y)), ColourText(colour),
                                    ColourText(window.pixel(block + QPoint(dx, dy)))));
    }
  }
  view.misaligned = misaligned.lines();
  return view;
}
