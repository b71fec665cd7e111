// Shortest distances between all ordered pairs of nodes, by Floyd-Warshall
// over the link slots of a Network's tables: an oracle for the search that
// shares no code with it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "network.h"

using AllPairsDistances = std::array<std::array<double, Network::NodeCount>, Network::NodeCount>;

// d[from][to] is the length of the shortest chain of links from `from` to
// `to`: 0 from a node to itself, +infinity when no chain exists. Every slot of
// `from` that names a node `to` is a link as long as length(from, to, weight),
// `weight` being the slot's weight; slots that name no node are empty. Meant
// for lengths of 0 or more.
template <typename LinkLength>
AllPairsDistances ShortestDistances(const Network& network, LinkLength length) {
  AllPairsDistances d;
  for (auto& row : d) row.fill(std::numeric_limits<double>::infinity());
  for (std::int32_t from = 0; from < Network::NodeCount; ++from) {
    d[from][from] = 0;
    const auto links = network.Nodes[from].Links();
    const auto weights = network.Nodes[from].Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      const std::int32_t to = links[slot];
      if (Network::IsNodeIndex(to))
        d[from][to] = std::min(d[from][to], static_cast<double>(length(from, to, weights[slot])));
    }
  }
  for (std::size_t k = 0; k < d.size(); ++k)
    for (std::size_t i = 0; i < d.size(); ++i)
      for (std::size_t j = 0; j < d.size(); ++j) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
  return d;
}

// The same with every link as long as the weight stored in its slot.
inline AllPairsDistances ShortestDistances(const Network& network) {
  return ShortestDistances(network, [](std::int32_t, std::int32_t, double weight) { return weight; });
}
