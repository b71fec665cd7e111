// The search written the plain way: every step exactly as the algorithm
// reads, on the GraphNode records themselves, with a scan of all nodes for the
// selection. Network::DijkstraSearch takes the next node from
// FrontierSelection instead, for speed; the tests hold the two side by side to
// show that every answer, route, search state, tie-break and tick read is the
// same.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "network.h"
#include "tick_count.h"

namespace reference {

struct Result {
  bool found = false;
  std::vector<std::int32_t> path;
};

inline bool IsLink(std::int32_t v) { return Network::IsNodeIndex(v); }

// The next node to settle, the plain way: a scan of all nodes in index order
// from the ceiling 100999 that keeps each unsettled node whose tentative
// value is 0 or more and at most the best so far. -1 when none qualifies.
inline std::int32_t PlainSelection(const std::array<GraphNode, Network::NodeCount>& nodes) {
  double best = 100999;
  std::int32_t chosen = -1;
  for (std::int32_t j = 0; j < Network::NodeCount; ++j) {
    if (best >= nodes[j].TempVar && nodes[j].TempVar >= 0 && nodes[j].VisitNumber < 0) {
      chosen = j;
      best = nodes[j].TempVar;
    }
  }
  return chosen;
}

// Runs on `nodes` in place, like the real search, and returns the route.
// Like the real search it reads a link value that names no node as an empty
// slot, and where the literal steps would not end it does what the real search
// does: when the scan finds no node to choose (it would keep its previous
// choice for ever) it answers false with an empty route, and a walk that goes
// round a loop of weight-0 links stops growing the route at 41 entries and
// waits for the limit.
inline Result Search(std::array<GraphNode, Network::NodeCount>& nodes, std::int32_t source,
                     std::int32_t destination) {
  Result result;
  if (source == destination) {
    result.found = true;
    result.path = {source, destination};
    return result;
  }
  for (GraphNode& n : nodes) {
    n.VisitNumber = -1;
    n.Distance = -1;
    n.TempVar = 99999;
  }
  nodes[source].VisitNumber = 1;
  nodes[source].Distance = 0;
  nodes[source].TempVar = 0;
  std::int32_t visit = 1;
  std::int32_t current = source;
  for (;;) {
    const GraphNode& c = nodes[current];
    const auto links = c.Links();
    const auto weights = c.Weights();
    for (std::size_t k = 0; k < links.size(); ++k) {
      if (!IsLink(links[k])) continue;
      GraphNode& n = nodes[links[k]];
      n.TempVar = Network::MIN(c.Distance + weights[k], n.TempVar);
    }
    const std::int32_t chosen = PlainSelection(nodes);
    if (chosen < 0) return result;
    ++visit;
    nodes[chosen].VisitNumber = visit;
    nodes[chosen].Distance = nodes[chosen].TempVar;
    if (chosen == destination) break;
    current = chosen;
  }

  const std::uint32_t start = tick_count::Now();
  result.path = {destination};
  std::int32_t walk = destination;
  while (walk != source) {
    if (static_cast<std::int32_t>(tick_count::Now() - start) > 1000) return result;
    if (result.path.size() > 40) continue;
    const auto links = nodes[walk].Links();
    const auto weights = nodes[walk].Weights();
    for (std::size_t k = 0; k < links.size(); ++k) {
      const std::int32_t n = links[k];
      if (IsLink(n) && nodes[n].VisitNumber >= 0 && nodes[walk].Distance - nodes[n].Distance == weights[k]) {
        result.path.push_back(n);
        walk = n;
        break;
      }
    }
  }
  std::reverse(result.path.begin(), result.path.end());
  result.found = true;
  return result;
}

}  // namespace reference
