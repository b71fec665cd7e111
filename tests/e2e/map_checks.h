// Reading the map out of a screenshot of the window, and the checks of what
// it shows. Everything here is in map pixels: the map picture's own pixels,
// origin at its top left, as the program's drawing uses them.
//
// Each check returns one line for every place where the screen is not as
// expected (at most a dozen, then how many more), so an empty list is a
// pass and a failure says where to look.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <vector>

// The map's inner area starts here in the window, in design pixels.
inline constexpr QPoint kMapOrigin(10, 10);
inline constexpr QSize kMapSize(636, 323);

inline constexpr QRgb kNodeBlack = qRgb(0, 0, 0);
inline constexpr QRgb kLinkBlue = qRgb(0, 0, 255);
inline constexpr QRgb kRouteRed = qRgb(255, 0, 0);

// A square outline marker: 24 map pixels a side, a 3-pixel border.
struct Marker {
  QPoint corner;  // top left
  QRgb colour;
};

// What the program draws over the map picture.
struct MapScene {
  std::vector<QPointF> nodes;
  std::vector<QLineF> links;
  std::vector<QLineF> route;
  std::vector<Marker> markers;
};

// The map area of a window screenshot, one colour per map pixel. With a
// scale factor every map pixel covers scale x scale screen pixels, which
// must all show the same colour: where they do not, the drawing does not
// line up with the map's pixels, and `misaligned` says where.
struct MapView {
  QImage pixels;
  QStringList misaligned;
};
MapView ReadMap(const QImage& window, int scale);

// Away from the dots, links, route and marker outlines the screen shows the
// map picture pixel for pixel.
QStringList PictureAwayFromTheDrawing(const QImage& map, const QImage& picture, const MapScene& scene);
// Every node has a black dot 4 pixels wide; links and marker outlines may
// cover part of it.
QStringList DotOnEveryNode(const QImage& map, const MapScene& scene);
// Every link shows blue at its midpoint.
QStringList BlueAtEveryLinkMidpoint(const QImage& map, const MapScene& scene);
// The marker's outline is all its colour, as far as it lies on the map.
QStringList MarkerOutline(const QImage& map, const Marker& marker);
// The marker's colour shows nowhere on its outline, apart from where
// another marker of the scene covers it.
QStringList NoMarkerAt(const QImage& map, const Marker& marker, const MapScene& scene);
// Red covers every segment of the route in its full width of 4 pixels,
// except under marker outlines.
QStringList RedAlongTheRoute(const QImage& map, const MapScene& scene);
// No red pixel lies farther from the route than its half width and half a
// pixel; with no route, no red anywhere.
QStringList NoRedAwayFromTheRoute(const QImage& map, const MapScene& scene);
