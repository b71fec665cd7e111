// The network drawn on the map: where each node lies and which nodes it links
// to. Only BuildNetwork() reads it; everyone else reads the Network tables.
#pragma once

#include <array>
#include <cstdint>

#include "network.h"

struct BuiltinNode {
  std::int32_t x;
  std::int32_t y;
  // Neighbours in slot order, -1 for an empty slot. The order matters: the
  // search relaxes and walks back through the slots in this order, and the
  // window draws the links in it.
  std::array<std::int32_t, 4> links;
};

extern const std::array<BuiltinNode, Network::NodeCount> kBuiltinNetwork;
