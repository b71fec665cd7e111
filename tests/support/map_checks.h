// The checks of what the map shows, on a picture of its inner area with one
// colour per map pixel: a window test's stored image, or the map read out of
// an end-to-end test's screenshot. Everything here is in map pixels: the map
// picture's own pixels, origin at its top left, as the program's drawing
// uses them.
//
// Each check returns one line for every place where the map is not as
// expected (at most a dozen, then how many more), so an empty list is a
// pass and a failure says where to look.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "network.h"

inline constexpr QSize kMapSize(636, 323);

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

// The steps of `route`, a list of nodes of `network`, from node to node.
std::vector<QLineF> RouteSteps(const Network& network, const std::vector<std::int32_t>& route);
// Every node of `network` and every link once, also one that only one of
// its ends lists, with the steps of `route` and the markers.
MapScene NetworkScene(const Network& network, const std::vector<std::int32_t>& route = {},
                      std::vector<Marker> markers = {});

// Away from the dots, links, route and marker outlines the map shows
// `picture` pixel for pixel.
QStringList PictureAwayFromTheDrawing(const QImage& map, const QImage& picture, const MapScene& scene);
// Every node has a round black dot 4 pixels wide, and no black around it;
// links and marker outlines may cover part of the dot.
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
