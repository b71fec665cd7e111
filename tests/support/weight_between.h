// The weight that a node's tables give the link to another node.
#pragma once

#include <cmath>
#include <cstdint>

#include "network.h"

// The weight in the first slot of `from` that names `to`; NaN when none does.
inline double WeightBetween(const Network& network, std::int32_t from, std::int32_t to) {
  const auto links = network.Nodes[from].Links();
  const auto weights = network.Nodes[from].Weights();
  for (std::size_t slot = 0; slot < links.size(); ++slot)
    if (links[slot] == to) return weights[slot];
  return std::nan("");
}
