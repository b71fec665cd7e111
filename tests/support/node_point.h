// Where a node of a network lies on the map, as a point for drawing checks.
#pragma once

#include <QPointF>
#include <cstdint>

#include "network.h"

inline QPointF NodePoint(const Network& network, std::int32_t node) {
  return QPointF(network.NodePositions[node].X, network.NodePositions[node].Y);
}
