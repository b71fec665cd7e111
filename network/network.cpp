#include "network.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "builtin_network.h"
#include "tick_count.h"

namespace {

constexpr std::array<std::int32_t GraphNode::*, 4> kLinkSlots{
    &GraphNode::Link1, &GraphNode::Link2, &GraphNode::Link3, &GraphNode::Link4};
constexpr std::array<double GraphNode::*, 4> kWeightSlots{
    &GraphNode::Weight1, &GraphNode::Weight2, &GraphNode::Weight3, &GraphNode::Weight4};

constexpr double kNoOffer = 99999;
// The selection starts above kNoOffer, so a node that has received no offer
// can still be chosen: an unreachable destination is then settled at 99999
// after every reachable node, and the settle loop always ends.
constexpr double kSelectionCeiling = 100999;
constexpr std::int32_t kNearestCutoff = 99999;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The working copy of the search state during one search. It lives in
// separate arrays rather than in the 80-byte GraphNode records, because the
// selection scans all 40 tentative values in every iteration: packed
// together they are read in a few cache lines and the scan runs as a
// branch-free reduction instead of a chain of dependent compares.
struct SearchState {
  std::array<std::int32_t, Network::NodeCount> visit;
  std::array<double, Network::NodeCount> distance;
  std::array<double, Network::NodeCount> tentative;
  // The selection key: a node's tentative value while it may be chosen (not
  // settled, value not negative), +infinity once it may not. NaN never
  // qualifies, so it maps to +infinity as well.
  std::array<double, Network::NodeCount> key;

  void Reset(std::int32_t source) {
    visit.fill(-1);
    distance.fill(-1);
    tentative.fill(kNoOffer);
    key.fill(kNoOffer);
    visit[source] = 1;
    distance[source] = 0;
    tentative[source] = 0;
    key[source] = kInfinity;
  }

  void Offer(std::int32_t node, double candidate) {
    const double value = Network::MIN(candidate, tentative[node]);
    tentative[node] = value;
    if (visit[node] < 0) key[node] = value >= 0 ? value : kInfinity;
  }

  // The node a scan in index order keeps when it takes every node whose
  // value is at most the best so far: the last of those with the smallest
  // key, so among equal values the highest index. -1 when no key is within
  // the ceiling.
  std::int32_t Select() const {
    // Four independent minima break the dependency chain of a single running
    // minimum. Keys are never NaN, and the two zeros compare equal below, so
    // the order in which the minima are combined does not matter.
    double m0 = key[0], m1 = key[1], m2 = key[2], m3 = key[3];
    for (std::int32_t j = 4; j < Network::NodeCount; j += 4) {
      m0 = std::min(m0, key[j]);
      m1 = std::min(m1, key[j + 1]);
      m2 = std::min(m2, key[j + 2]);
      m3 = std::min(m3, key[j + 3]);
    }
    const double best = std::min(std::min(m0, m1), std::min(m2, m3));
    if (!(best <= kSelectionCeiling)) return -1;
    std::uint64_t atBest = 0;
    for (std::int32_t j = 0; j < Network::NodeCount; ++j)
      atBest |= std::uint64_t{key[j] == best} << j;
    return 63 - std::countl_zero(atBest);
  }

  void Settle(std::int32_t node, std::int32_t visitNumber) {
    visit[node] = visitNumber;
    distance[node] = tentative[node];
    key[node] = kInfinity;
  }

  void CopyTo(std::array<GraphNode, Network::NodeCount>& nodes) const {
    for (std::int32_t i = 0; i < Network::NodeCount; ++i) {
      nodes[i].VisitNumber = visit[i];
      nodes[i].Distance = distance[i];
      nodes[i].TempVar = tentative[i];
    }
  }
};

}  // namespace

void Network::BuildNetwork() {
  for (std::int32_t i = 0; i < NodeCount; ++i) {
    NodePositions[i] = {kBuiltinNetwork[i].x, kBuiltinNetwork[i].y};
  }
  for (std::int32_t i = 0; i < NodeCount; ++i) {
    Nodes[i].Index = i;
    for (std::size_t slot = 0; slot < kLinkSlots.size(); ++slot)
      Nodes[i].*kLinkSlots[slot] = kBuiltinNetwork[i].links[slot];
  }
  for (GraphNode& node : Nodes) {
    const NodePos& from = NodePositions[node.Index];
    for (std::size_t slot = 0; slot < kLinkSlots.size(); ++slot) {
      const std::int32_t link = node.*kLinkSlots[slot];
      if (link == -1) continue;
      const NodePos& to = NodePositions[link];
      node.*kWeightSlots[slot] = PointDistance(from.X, from.Y, to.X, to.Y);
    }
  }
}

bool Network::DijkstraSearch(std::int32_t source, std::int32_t destination) {
  if (!IsNodeIndex(source) || !IsNodeIndex(destination)) return false;

  if (source == destination) {
    Path.assign({source, destination});
    PathLength = 2;
    return true;
  }

  SearchState state;
  state.Reset(source);
  std::int32_t current = source;
  std::int32_t visitCounter = 1;
  for (;;) {
    const GraphNode& node = Nodes[current];
    const std::array<std::int32_t, 4> links = node.Links();
    const std::array<double, 4> weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      if (IsNodeIndex(links[slot]))
        state.Offer(links[slot], state.distance[current] + weights[slot]);
    }

    const std::int32_t chosen = state.Select();
    if (chosen < 0) {
      // Only a table with negative or NaN weights gets here: every node that
      // is left has a value the selection refuses, so the destination can
      // never be settled.
      state.CopyTo(Nodes);
      Path.clear();
      PathLength = 0;
      return false;
    }
    state.Settle(chosen, ++visitCounter);
    if (chosen == destination) break;
    current = chosen;
  }
  state.CopyTo(Nodes);

  // Walk back from the destination, each step to a settled neighbour whose
  // distance is exactly one link's weight shorter.
  const std::uint32_t walkStart = tick_count::Now();
  Path.assign({destination});
  PathLength = 1;
  std::int32_t walk = destination;
  while (walk != source) {
    // Read as a signed difference, so that the count wrapping past 2^32
    // during the walk still gives the true elapsed time.
    const auto elapsed = static_cast<std::int32_t>(tick_count::Now() - walkStart);
    if (elapsed > WalkLimitMs) return false;

    // Each step depends only on the walk node, so a walk longer than the
    // network has nodes is going round a loop (links of weight 0) and can
    // never reach the source: it stays put until the limit, as a walk with
    // no step left does, instead of growing the route without bound.
    if (PathLength > NodeCount) continue;

    const GraphNode& node = Nodes[walk];
    const std::array<std::int32_t, 4> links = node.Links();
    const std::array<double, 4> weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      const std::int32_t neighbour = links[slot];
      if (IsNodeIndex(neighbour) && state.visit[neighbour] >= 0 &&
          state.distance[walk] - state.distance[neighbour] == weights[slot]) {
        Path.push_back(neighbour);
        ++PathLength;
        walk = neighbour;
        break;
      }
    }
  }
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

std::int32_t Network::PointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                    std::int32_t y2) {
  const auto dx = static_cast<double>(std::int64_t{x1} - x2);
  const auto dy = static_cast<double>(std::int64_t{y1} - y2);
  const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  return length >= kMax ? kMax : static_cast<std::int32_t>(length);
}
