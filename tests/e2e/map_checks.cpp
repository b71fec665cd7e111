/*
 * Reduces a window screenshot to one colour per map pixel and compares that small image with the
 * geometry of a MapScene. ReadMap comes first, because the checks work in map coordinates and know
 * nothing of the scale. They visit pixels through ForPixelsNear for nodes, links and route
 * segments and through ForOutline for markers, or scan the whole map, and gather what they find in
 * a local Problems object. The checks share no state, so they can run in any order. Marker
 * outlines count as lying on top of the rest of the drawing, which is why several checks leave out
 * the pixels under them.
 */
#include "map_checks.h"

#include <QRect>
#include <cmath>

#include "window_test_support.h"

namespace {

constexpr int kMarkerSide = 24;
constexpr int kMarkerBorder = 3;
constexpr double kDotRadius = 2;
constexpr double kRouteHalfWidth = 2;

// Collects the lines of a check's answer, keeping it short enough to read.
class Problems {
 public:
  void add(const QString& line) {
    // Counts every line but keeps only the first kShown: 15 problems give 12 lines and "... and 3
    // more".
    if (count_++ < kShown) lines_ << line;
  }
  QStringList lines() const {
    QStringList all = lines_;
    if (count_ > kShown) all << QStringLiteral("... and %1 more").arg(count_ - kShown);
    return all;
  }

 private:
  static constexpr int kShown = 12;
  QStringList lines_;
  int count_ = 0;
};

// The mask drops the alpha byte, and the padding keeps six digits, so kLinkBlue reads #0000ff.
QString Hex(QRgb colour) { return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')); }
QString At(QPoint pixel) { return QStringLiteral("(%1, %2)").arg(pixel.x()).arg(pixel.y()); }
QString At(QPointF point) { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); }

QRect MapRect() { return QRect(QPoint(0, 0), kMapSize); }

// The marker's border, widened by `grow` pixels to either side.
bool OnOutline(QPoint pixel, const Marker& marker, int grow = 0) {
  const QRect outer =
      QRect(marker.corner, QSize(kMarkerSide, kMarkerSide)).adjusted(-grow, -grow, grow, grow);
  // The outer square has already grown by `grow`, so the inset needs it twice to move the inner
  // edge inwards as well. With grow 0 the ring is 3 wide around an 18-pixel hole; with grow 1 it
  // is 5 wide, from a 26-pixel square down to a 16-pixel hole.
  const int inset = kMarkerBorder + 2 * grow;
  return outer.contains(pixel) && !outer.adjusted(inset, inset, -inset, -inset).contains(pixel);
}

bool OnAnyOutline(QPoint pixel, const MapScene& scene, int grow = 0) {
  for (const Marker& marker : scene.markers)
    if (OnOutline(pixel, marker, grow)) return true;
  return false;
}

// Calls `visit` for each map pixel whose centre lies within `radius` of the
// segment; a segment of length zero stands for its point.
template <typename Visit>
void ForPixelsNear(QLineF segment, double radius, Visit visit) {
  // Normalized, because a segment running left or up gives a negative width or height and the
  // loops below would miss its pixels. The box is not clipped to the map, so `visit` can receive
  // pixels outside it.
  const QRectF box =
      QRectF(segment.p1(), segment.p2()).normalized().adjusted(-radius, -radius, radius, radius);
  for (int y = static_cast<int>(std::floor(box.top())); y <= static_cast<int>(std::ceil(box.bottom())); ++y)
    for (int x = static_cast<int>(std::floor(box.left())); x <= static_cast<int>(std::ceil(box.right())); ++x)
      if (DistanceToSegment(x, y, segment.p1(), segment.p2()) <= radius) visit(QPoint(x, y));
}

template <typename Visit>
void ForOutline(const Marker& marker, Visit visit) {
  // Clipped to the map, so a marker partly over the edge is judged by its visible part and one
  // wholly outside gets no visits.
  for (int y = marker.corner.y(); y < marker.corner.y() + kMarkerSide; ++y)
    for (int x = marker.corner.x(); x < marker.corner.x() + kMarkerSide; ++x)
      if (OnOutline(QPoint(x, y), marker) && MapRect().contains(x, y)) visit(QPoint(x, y));
}

// The route's red and what antialiasing or a shifted copy of it would leave;
// the map's own colours and the markers' pink are far from it.
bool IsReddish(QRgb colour) { return qRed(colour) >= 150 && qGreen(colour) < 100 && qBlue(colour) < 100; }

}  // namespace

MapView ReadMap(const QImage& window, int scale) {
  MapView view{QImage(kMapSize, QImage::Format_RGB32), {}};
  Problems misaligned;
  // One past the map's last pixel, hence the strict comparison: at scale 2 the window must be at
  // least 1292 x 666.
  const QPoint mapEnd = (kMapOrigin + QPoint(kMapSize.width(), kMapSize.height())) * scale;
  if (window.width() < mapEnd.x() || window.height() < mapEnd.y()) {
    view.misaligned << QStringLiteral("the screenshot of %1 x %2 does not hold the map")
                           .arg(window.width())
                           .arg(window.height());
    return view;
  }
  for (int y = 0; y < kMapSize.height(); ++y) {
    for (int x = 0; x < kMapSize.width(); ++x) {
      // The block's top left pixel stands for the whole block, and the others are compared with
      // it. At scale 2, map pixel (3, 4) is read at (26, 28) and its block ends at (27, 29).
      const QPoint block = (kMapOrigin + QPoint(x, y)) * scale;
      const QRgb colour = window.pixel(block);
      view.pixels.setPixel(x, y, colour);
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          if (!IsColour(window, block.x() + dx, block.y() + dy, colour))
            misaligned.add(
                QStringLiteral("map pixel %1 shows both %2 and %3")
                    .arg(At(QPoint(x, y)), Hex(colour), Hex(window.pixel(block + QPoint(dx, dy)))));
    }
  }
  view.misaligned = misaligned.lines();
  return view;
}

QStringList PictureAwayFromTheDrawing(const QImage& map, const QImage& picture, const MapScene& scene) {
  if (picture.size() != kMapSize)
    return {QStringLiteral("the map picture is not %1 x %2").arg(kMapSize.width()).arg(kMapSize.height())};
  // Every pixel the drawing touches, with a pixel to spare.
  std::vector<bool> drawn(static_cast<std::size_t>(kMapSize.width() * kMapSize.height()));
  // The bounds test must come before the indexing: x = 636 would otherwise mark the first pixel of
  // the next row.
  const auto mark = [&](QPoint pixel) {
    if (MapRect().contains(pixel))
      drawn[static_cast<std::size_t>(pixel.y() * kMapSize.width() + pixel.x())] = true;
  };
  for (const QPointF& node : scene.nodes) ForPixelsNear(QLineF(node, node), kDotRadius + 1, mark);
  for (const QLineF& link : scene.links) ForPixelsNear(link, 1.5, mark);
  for (const QLineF& segment : scene.route) ForPixelsNear(segment, kRouteHalfWidth + 1, mark);
  // The loops run one pixel beyond the marker on each side to take in the widened ring. The inside
  // of the marker stays unmarked, so the picture must show through it.
  for (const Marker& marker : scene.markers)
    for (int y = marker.corner.y() - 1; y <= marker.corner.y() + kMarkerSide; ++y)
      for (int x = marker.corner.x() - 1; x <= marker.corner.x() + kMarkerSide; ++x)
        if (OnOutline(QPoint(x, y), marker, 1)) mark(QPoint(x, y));

  Problems problems;
  for (int y = 0; y < kMapSize.height(); ++y)
    for (int x = 0; x < kMapSize.width(); ++x)
      if (!drawn[static_cast<std::size_t>(y * kMapSize.width() + x)] &&
          !IsColour(map, x, y, picture.pixel(x, y)))
        problems.add(QStringLiteral("%1 is %2, the picture has %3")
                         .arg(At(QPoint(x, y)), Hex(map.pixel(x, y)), Hex(picture.pixel(x, y))));
  return problems.lines();
}

// Asks two things of each node: at least one black pixel outside the marker outlines, and no
// uncovered dot pixel that is neither black nor blue.
QStringList DotOnEveryNode(const QImage& map, const MapScene& scene) {
  Problems problems;
  for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
    const QPointF node = scene.nodes[i];
    bool black = false;
    ForPixelsNear(QLineF(node, node), kDotRadius, [&](QPoint pixel) {
      if (!MapRect().contains(pixel) || OnAnyOutline(pixel, scene)) return;
      const QRgb colour = map.pixel(pixel);
      black = black || IsColour(map, pixel.x(), pixel.y(), kNodeBlack);
      if (!IsColour(map, pixel.x(), pixel.y(), kNodeBlack) && !IsColour(map, pixel.x(), pixel.y(), kLinkBlue))
        problems.add(QStringLiteral("node %1 at %2: %3 is %4, neither the dot's black nor a link's blue")
                         .arg(i)
                         .arg(At(node), At(pixel), Hex(colour)));
    });
    if (!black) problems.add(QStringLiteral("node %1 at %2: no black dot").arg(i).arg(At(node)));
  }
  return problems.lines();
}

QStringList BlueAtEveryLinkMidpoint(const QImage& map, const MapScene& scene) {
  Problems problems;
  for (const QLineF& link : scene.links) {
    bool blue = false;
    // One blue pixel within 1.5 is enough, since a midpoint can fall between pixels: a link from
    // (0, 0) to (5, 0) has its midpoint at (2.5, 0).
    ForPixelsNear(QLineF(link.center(), link.center()), 1.5,
                  [&](QPoint pixel) { blue = blue || IsColour(map, pixel.x(), pixel.y(), kLinkBlue); });
    if (!blue)
      problems.add(QStringLiteral("link %1-%2: no blue at its midpoint %3")
                       .arg(At(link.p1()), At(link.p2()), At(link.center())));
  }
  return problems.lines();
}

QStringList MarkerOutline(const QImage& map, const Marker& marker) {
  Problems problems;
  bool onTheMap = false;
  ForOutline(marker, [&](QPoint pixel) {
    onTheMap = true;
    if (!IsColour(map, pixel.x(), pixel.y(), marker.colour))
      problems.add(QStringLiteral("marker %1 at %2: %3 is %4")
                       .arg(Hex(marker.colour), At(marker.corner), At(pixel), Hex(map.pixel(pixel))));
  });
  // With no pixels visited the list would be empty and count as a pass, so a marker off the map
  // has to be reported here.
  if (!onTheMap) problems.add(QStringLiteral("marker at %1 lies off the map").arg(At(marker.corner)));
  return problems.lines();
}

QStringList NoMarkerAt(const QImage& map, const Marker& marker, const MapScene& scene) {
  Problems problems;
  ForOutline(marker, [&](QPoint pixel) {
    // Pixels under an outline of the scene are skipped whatever their colour, because a marker
    // that moved only a little overlaps its old place.
    if (!OnAnyOutline(pixel, scene) && IsColour(map, pixel.x(), pixel.y(), marker.colour))
      problems.add(QStringLiteral("%1 still shows the marker colour %2").arg(At(pixel), Hex(marker.colour)));
  });
  return problems.lines();
}

// An empty route yields an empty list, so this check alone does not show that a route was drawn.
QStringList RedAlongTheRoute(const QImage& map, const MapScene& scene) {
  Problems problems;
  for (const QLineF& segment : scene.route) {
    // Half a pixel inside the line's edge, so only pixels the full width
    // must cover.
    ForPixelsNear(segment, kRouteHalfWidth - 0.5, [&](QPoint pixel) {
      if (!MapRect().contains(pixel) || OnAnyOutline(pixel, scene)) return;
      if (!IsColour(map, pixel.x(), pixel.y(), kRouteRed))
        problems.add(QStringLiteral("segment %1-%2: %3 is %4, not red")
                         .arg(At(segment.p1()), At(segment.p2()), At(pixel), Hex(map.pixel(pixel))));
    });
  }
  return problems.lines();
}

QStringList NoRedAwayFromTheRoute(const QImage& map, const MapScene& scene) {
  Problems problems;
  for (int y = 0; y < kMapSize.height(); ++y) {
    for (int x = 0; x < kMapSize.width(); ++x) {
      // Tests for a range of reds rather than exact kRouteRed, so that blended leftovers are found
      // too.
      if (!IsReddish(map.pixel(x, y))) continue;
      bool nearTheRoute = false;
      for (const QLineF& segment : scene.route)
        nearTheRoute =
            nearTheRoute || DistanceToSegment(x, y, segment.p1(), segment.p2()) <= kRouteHalfWidth + 0.5;
      if (!nearTheRoute)
        problems.add(QStringLiteral("%1 is red: %2").arg(At(QPoint(x, y)), Hex(map.pixel(x, y))));
    }
  }
  return problems.lines();
}
