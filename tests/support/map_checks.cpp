/*
 * Compares a picture of the map with a description of what should be drawn on it and reports
 * mismatches as lines of text. RouteSteps and NetworkScene turn a network and a route into points
 * and segments; the checks take the resulting MapScene, visit the pixels near its shapes through
 * ForPixelsNear or ForOutline, and compare colours. Shapes may overlap, so several checks skip
 * pixels under the scene's marker outlines, and the scene must therefore hold the markers that are
 * expected to show. Distances run from pixel centres, and nothing is kept between calls.
 */
#include "map_checks.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "geometry.h"
#include "map_colours.h"
#include "node_point.h"
#include "problem_list.h"

namespace {

constexpr int kMarkerSide = 24;
constexpr int kMarkerBorder = 3;
// Half the drawn widths. Around a point with whole coordinates, radius 2 reaches the centres at
// 0.5 and 1.5 to either side, which makes 4 pixels across.
constexpr double kDotRadius = 2;
constexpr double kRouteHalfWidth = 2;

QRect MapRect() { return QRect(QPoint(0, 0), kMapSize); }

// The pixels of row `y` of an image of Format_RGB32.
const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// The marker's border, widened by `grow` pixels to either side.
bool OnOutline(QPoint pixel, const Marker& marker, int grow = 0) {
  const QRect outer =
      QRect(marker.corner, QSize(kMarkerSide, kMarkerSide)).adjusted(-grow, -grow, grow, grow);
  // The widened hole has to start `grow` pixels further in than the marker's own, from a rectangle
  // that starts `grow` further out, hence twice `grow`. With the corner at 0 and grow 1, the
  // rectangle spans -1 to 24 and the hole 4 to 19, so the left border runs from -1 to 3 instead of
  // 0 to 2.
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
  // Normalized because a segment may run right to left or upwards, which would give a negative
  // size and an empty loop. The box only limits the search; the distance test decides. It is not
  // clipped to the map, so a `visit` that indexes or reads pixels must test for that itself.
  const QRectF box =
      QRectF(segment.p1(), segment.p2()).normalized().adjusted(-radius, -radius, radius, radius);
  for (int y = static_cast<int>(std::floor(box.top())); y <= static_cast<int>(std::ceil(box.bottom())); ++y)
    for (int x = static_cast<int>(std::floor(box.left())); x <= static_cast<int>(std::ceil(box.right())); ++x)
      if (DistanceToSegment(PixelCentre(x, y), segment.p1(), segment.p2()) <= radius) visit(QPoint(x, y));
}

// Unlike ForPixelsNear this skips pixels off the map, so a marker wholly outside it gets no visit
// at all.
template <typename Visit>
void ForOutline(const Marker& marker, Visit visit) {
  for (int y = marker.corner.y(); y < marker.corner.y() + kMarkerSide; ++y)
    for (int x = marker.corner.x(); x < marker.corner.x() + kMarkerSide; ++x)
      if (OnOutline(QPoint(x, y), marker) && MapRect().contains(x, y)) visit(QPoint(x, y));
}

// The route's red and what antialiasing or a shifted copy of it would leave;
// the map's own colours and the markers' pink are far from it.
bool IsReddish(QRgb colour) { return qRed(colour) >= 150 && qGreen(colour) < 100 && qBlue(colour) < 100; }

}  // namespace

std::vector<QLineF> RouteSteps(const Network& network, const std::vector<std::int32_t>& route) {
  std::vector<QLineF> steps;
  // Written as i + 1 < size because size() - 1 would wrap around for an empty route. A route of no
  // nodes or one node has no steps.
  for (std::size_t i = 0; i + 1 < route.size(); ++i)
    steps.emplace_back(NodePoint(network, route[i]), NodePoint(network, route[i + 1]));
  return steps;
}

MapScene NetworkScene(const Network& network, const std::vector<std::int32_t>& route,
                      std::vector<Marker> markers) {
  MapScene scene;
  std::set<std::pair<std::int32_t, std::int32_t>> linked;
  for (std::int32_t node = 0; node < Network::NodeCount; ++node) {
    scene.nodes.push_back(NodePoint(network, node));
    // The smaller index goes first in the pair, so node 3 listing 7 and node 7 listing 3 both give
    // (3, 7), and only the first insert adds a line.
    for (const std::int32_t link : network.Nodes[node].Links())
      if (Network::IsNodeIndex(link) && linked.insert(std::minmax(node, link)).second)
        scene.links.emplace_back(NodePoint(network, node), NodePoint(network, link));
  }
  scene.route = RouteSteps(network, route);
  scene.markers = std::move(markers);
  return scene;
}

QStringList PictureAwayFromTheDrawing(const QImage& map, const QImage& picture, const MapScene& scene) {
  // Must come first: the loops below index both images by kMapSize and would run past the rows of
  // a smaller one.
  for (const QImage* image : {&map, &picture})
    if (image->size() != kMapSize)
      return {QStringLiteral("a picture of %1 x %2, not of the map's %3 x %4")
                  .arg(image->width())
                  .arg(image->height())
                  .arg(kMapSize.width())
                  .arg(kMapSize.height())};
  // Every pixel the drawing touches, with a pixel to spare.
  std::vector<std::uint8_t> drawn(static_cast<std::size_t>(kMapSize.width() * kMapSize.height()));
  // Without the bounds test a pixel left of the map would mark the row above: (-1, 2) gives index
  // 1271, which is (635, 1).
  const auto mark = [&](QPoint pixel) {
    if (MapRect().contains(pixel))
      drawn[static_cast<std::size_t>(pixel.y() * kMapSize.width() + pixel.x())] = 1;
  };
  for (const QPointF& node : scene.nodes) ForPixelsNear(QLineF(node, node), kDotRadius + 1, mark);
  for (const QLineF& link : scene.links) ForPixelsNear(link, 1.5, mark);
  for (const QLineF& segment : scene.route) ForPixelsNear(segment, kRouteHalfWidth + 1, mark);
  for (const Marker& marker : scene.markers)
    for (int y = marker.corner.y() - 1; y <= marker.corner.y() + kMarkerSide; ++y)
      for (int x = marker.corner.x() - 1; x <= marker.corner.x() + kMarkerSide; ++x)
        if (OnOutline(QPoint(x, y), marker, 1)) mark(QPoint(x, y));

  // Row by row: the random-input test runs this after every search.
  const QImage shown = map.convertToFormat(QImage::Format_RGB32);
  // Row reads scan lines as 32-bit pixels, so both images need this format. The comparison masks
  // off the top byte, which holds no colour.
  const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
  ProblemList problems;
  const int width = kMapSize.width();
  for (int y = 0; y < kMapSize.height(); ++y) {
    const QRgb* shownRow = Row(shown, y);
    const QRgb* expectedRow = Row(expected, y);
    const std::uint8_t* drawnRow = &drawn[static_cast<std::size_t>(y * width)];
    for (int x = 0; x < width; ++x)
      if (drawnRow[x] == 0 && ((shownRow[x] ^ expectedRow[x]) & 0xFFFFFF) != 0)
        problems.add(QStringLiteral("%1 is %2, the picture has %3")
                         .arg(PointText(QPoint(x, y)), ColourText(shownRow[x]), ColourText(expectedRow[x])));
  }
  return problems.lines();
}

QStringList DotOnEveryNode(const QImage& map, const MapScene& scene) {
  ProblemList problems;
  for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
    const QPointF node = scene.nodes[i];
    bool black = false;
    // Blue is accepted because links may cross the dot, but at least one pixel must be black. Any
    // other colour is reported, route red included.
    ForPixelsNear(QLineF(node, node), kDotRadius, [&](QPoint pixel) {
      if (!MapRect().contains(pixel) || OnAnyOutline(pixel, scene)) return;
      const QRgb colour = map.pixel(pixel);
      black = black || IsColour(map, pixel.x(), pixel.y(), kNodeBlack);
      if (!IsColour(map, pixel.x(), pixel.y(), kNodeBlack) && !IsColour(map, pixel.x(), pixel.y(), kLinkBlue))
        problems.add(QStringLiteral("node %1 at %2: %3 is %4, neither the dot's black nor a link's blue")
                         .arg(i)
                         .arg(PointText(node), PointText(pixel), ColourText(colour)));
    });
    if (!black) problems.add(QStringLiteral("node %1 at %2: no black dot").arg(i).arg(PointText(node)));
    // Round and no wider: the ring of pixels around it shows no black.
    ForPixelsNear(QLineF(node, node), kDotRadius + 1.5, [&](QPoint pixel) {
      // Leaves only the ring. For a node at (10, 10) the centre of pixel (8, 8) is about 2.12
      // away, so it counts as outside, and a square dot fails here.
      if (DistanceToSegment(PixelCentre(pixel.x(), pixel.y()), node, node) <= kDotRadius) return;
      if (IsColour(map, pixel.x(), pixel.y(), kNodeBlack))
        problems.add(QStringLiteral("node %1 at %2: %3 is black, outside the dot")
                         .arg(i)
                         .arg(PointText(node), PointText(pixel)));
    });
  }
  return problems.lines();
}

QStringList BlueAtEveryLinkMidpoint(const QImage& map, const MapScene& scene) {
  ProblemList problems;
  for (const QLineF& link : scene.links) {
    bool blue = false;
    // One blue pixel is enough, since a midpoint between pixel centres leaves open which neighbour
    // the line colours.
    ForPixelsNear(QLineF(link.center(), link.center()), 1.5,
                  [&](QPoint pixel) { blue = blue || IsColour(map, pixel.x(), pixel.y(), kLinkBlue); });
    if (!blue)
      problems.add(QStringLiteral("link %1-%2: no blue at its midpoint %3")
                       .arg(PointText(link.p1()), PointText(link.p2()), PointText(link.center())));
  }
  return problems.lines();
}

QStringList MarkerOutline(const QImage& map, const Marker& marker) {
  ProblemList problems;
  // Without this flag a marker off the map would pass, as no pixel of it is ever compared.
  bool onTheMap = false;
  ForOutline(marker, [&](QPoint pixel) {
    onTheMap = true;
    if (!IsColour(map, pixel.x(), pixel.y(), marker.colour))
      problems.add(QStringLiteral("marker %1 at %2: %3 is %4")
                       .arg(ColourText(marker.colour), PointText(marker.corner), PointText(pixel),
                            ColourText(map.pixel(pixel))));
  });
  if (!onTheMap) problems.add(QStringLiteral("marker at %1 lies off the map").arg(PointText(marker.corner)));
  return problems.lines();
}

// `marker` is one that should be gone, so it must not be in `scene`, or its whole outline would be
// skipped.
QStringList NoMarkerAt(const QImage& map, const Marker& marker, const MapScene& scene) {
  ProblemList problems;
  ForOutline(marker, [&](QPoint pixel) {
    if (!OnAnyOutline(pixel, scene) && IsColour(map, pixel.x(), pixel.y(), marker.colour))
      problems.add(QStringLiteral("%1 still shows the marker colour %2")
                       .arg(PointText(pixel), ColourText(marker.colour)));
  });
  return problems.lines();
}

QStringList RedAlongTheRoute(const QImage& map, const MapScene& scene) {
  ProblemList problems;
  for (const QLineF& segment : scene.route) {
    // Half a pixel inside the line's edge, so only pixels the full width
    // must cover.
    ForPixelsNear(segment, kRouteHalfWidth - 0.5, [&](QPoint pixel) {
      // Dots and links get no such exception, so the route has to cover them. For a level segment
      // at y = 10 the radius of 1.5 takes in rows 8 to 11, the full 4 pixels.
      if (!MapRect().contains(pixel) || OnAnyOutline(pixel, scene)) return;
      if (!IsColour(map, pixel.x(), pixel.y(), kRouteRed))
        problems.add(QStringLiteral("segment %1-%2: %3 is %4, not red")
                         .arg(PointText(segment.p1()), PointText(segment.p2()), PointText(pixel),
                              ColourText(map.pixel(pixel))));
    });
  }
  return problems.lines();
}

QStringList NoRedAwayFromTheRoute(const QImage& map, const MapScene& scene) {
  const QImage shown = map.convertToFormat(QImage::Format_RGB32);
  ProblemList problems;
  const int width = shown.width();
  for (int y = 0; y < shown.height(); ++y) {
    const QRgb* row = Row(shown, y);
    for (int x = 0; x < width; ++x) {
      if (!IsReddish(row[x])) continue;
      bool nearTheRoute = false;
      // The limit of 2.5 allows one blended row beyond each edge: at y = 10, rows 7 to 12. An
      // empty route leaves the flag false, so every reddish pixel is reported.
      for (const QLineF& segment : scene.route)
        nearTheRoute = nearTheRoute || DistanceToSegment(PixelCentre(x, y), segment.p1(), segment.p2()) <=
                                           kRouteHalfWidth + 0.5;
      if (!nearTheRoute)
        problems.add(QStringLiteral("%1 is red: %2").arg(PointText(QPoint(x, y)), ColourText(row[x])));
    }
  }
  return problems.lines();
}
