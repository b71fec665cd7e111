#include "network.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "builtin_network.h"
#include "frontier_selection.h"
#include "tick_count.h"

namespace {

using NodeTable = std::array<GraphNode, Network::NodeCount>;

constexpr std::int32_t kNearestCutoff = 99999;

// Every node unsettled without an offer, then the source settled first, at 0.
void Reset(NodeTable& nodes, std::int32_t source) {
  for (GraphNode& node : nodes) {
    node.VisitNumber = -1;
    node.Distance = -1;
    node.TempVar = FrontierSelection::NoOffer;
  }
  nodes[source].VisitNumber = 1;
  nodes[source].Distance = 0;
  nodes[source].TempVar = 0;
}

// Relaxes the links of the node settled last, then settles the node the
// selection takes next, until that is the destination. False when no node is
// left to take before.
bool Settle(NodeTable& nodes, std::int32_t source, std::int32_t destination) {
  FrontierSelection selection(source);
  std::int32_t current = source;
  std::int32_t visitCounter = 1;
  for (;;) {
    const GraphNode& node = nodes[current];
    const auto links = node.Links();
    const auto weights = node.Weights();
    // Unrolled: as a loop the relaxation measured slower (bench/README.md).
#pragma GCC unroll 4
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      if (!Network::IsNodeIndex(links[slot])) continue;
      GraphNode& neighbour = nodes[links[slot]];
      neighbour.TempVar = Network::MIN(node.Distance + weights[slot], neighbour.TempVar);
      selection.Offered(links[slot], neighbour.TempVar);
    }

    const std::int32_t next = selection.Next();
    if (next < 0) return false;
    selection.Settled(next);
    nodes[next].VisitNumber = ++visitCounter;
    nodes[next].Distance = nodes[next].TempVar;
    if (next == destination) return true;
    current = next;
  }
}

// Walks back from the last node of `path`, each step to the first settled
// neighbour in slot order whose Distance is exactly the slot's weight shorter,
// and appends every step to `path`. True once the walk is at the source,
// false when the tick count passes the limit before.
bool WalkBack(const NodeTable& nodes, std::int32_t source, std::vector<std::int32_t>& path) {
  const std::uint32_t start = tick_count::Now();
  std::int32_t walk = path.back();
  while (walk != source) {
    // Read as a signed difference, so that the count wrapping past 2^32
    // during the walk still gives the true elapsed time.
    if (static_cast<std::int32_t>(tick_count::Now() - start) > Network::WalkLimitMs) return false;

    // Each step depends only on the walk node, so a walk longer than the
    // network has nodes goes round a loop and never reaches the source: it
    // stays put until the limit, as a walk with no step left does.
    if (path.size() > Network::NodeCount) continue;

    const GraphNode& node = nodes[walk];
    const auto links = node.Links();
    const auto weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      const std::int32_t neighbour = links[slot];
      if (Network::IsNodeIndex(neighbour) && nodes[neighbour].VisitNumber >= 0 &&
          node.Distance - nodes[neighbour].Distance == weights[slot]) {
        path.push_back(neighbour);
        walk = neighbour;
        break;
      }
    }
  }
  return true;
}

}  // namespace

void Network::BuildNetwork() {
  for (std::int32_t i = 0; i < NodeCount; ++i) {
    NodePositions[i] = {kBuiltinNetwork[i].x, kBuiltinNetwork[i].y};
    Nodes[i].Index = i;
    Nodes[i].SetLinks(kBuiltinNetwork[i].links);
  }
  for (GraphNode& node : Nodes) {
    const NodePos& from = NodePositions[node.Index];
    const auto links = node.Links();
    auto weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      if (links[slot] == -1) continue;
      const NodePos& to = NodePositions[links[slot]];
      weights[slot] = PointDistance(from.X, from.Y, to.X, to.Y);
    }
    node.SetWeights(weights);
  }
}

bool Network::DijkstraSearch(std::int32_t source, std::int32_t destination) {
  if (!IsNodeIndex(source) || !IsNodeIndex(destination)) return false;

  if (source == destination) {
    Path.assign({source, destination});
    PathLength = 2;
    return true;
  }

  Reset(Nodes, source);
  if (!Settle(Nodes, source, destination)) {
    Path.clear();
    PathLength = 0;
    return false;
  }
  Path.assign({destination});
  const bool reached = WalkBack(Nodes, source, Path);
  PathLength = static_cast<std::int32_t>(Path.size());
  if (!reached) return false;
  std::reverse(Path.begin(), Path.end());
  return true;
}

std::int32_t Network::ClosestNode(std::int32_t x, std::int32_t y) const {
  std::int32_t bestDistance = kNearestCutoff;
  std::int32_t bestNode = 0;
  for (std::int32_t i = 0; i < NodeCount; ++i) {
    const std::int32_t d = PointDistance(NodePositions[i].X, NodePositions[i].Y, x, y);
    if (d < bestDistance) {
      bestDistance = d;
      bestNode = i;
    }
  }
  return bestNode;
}

std::int32_t Network::PointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const auto dx = static_cast<double>(std::int64_t{x1} - x2);
  const auto dy = static_cast<double>(std::int64_t{y1} - y2);
  const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  return length >= kMax ? kMax : static_cast<std::int32_t>(length);
}
