// Distances in the plane, for checking where a drawing or a picture lies.
#pragma once

#include <QLineF>
#include <QPointF>
#include <algorithm>

// Distance from `p` to the segment from `a` to `b`; a segment whose ends
// coincide is that point.
inline double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double lengthSquared = QPointF::dotProduct(ab, ab);
  const double t =
      lengthSquared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
  return QLineF(p, a + t * ab).length();
}

// The centre of pixel (x, y) in the coordinates of Qt's raster drawing, where
// the pixel covers the square from (x, y) to (x + 1, y + 1).
inline QPointF PixelCentre(int x, int y) { return QPointF(x + 0.5, y + 0.5); }
