#include "network.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "builtin_network.h"
#include "tick_count.h"

namespace {

constexpr std::array<std::int32_t GraphNode::*, 4> kLinkSlots{&GraphNode::Link1, &GraphNode::Link2,
                                                              &GraphNode::Link3, &GraphNode::Link4};
constexpr std::array<double GraphNode::*, 4> kWeightSlots{&GraphNode::Weight1, &GraphNode::Weight2,
                                                          &GraphNode::Weight3, &GraphNode::Weight4};

constexpr double kNoOffer = 99999;
// The selection starts above kNoOffer, so a node that has received no offer
// can still be chosen: an unreachable destination is then settled at 99999
// after every reachable node, and the settle loop always ends.
constexpr double kSelectionCeiling = 100999;
constexpr std::int32_t kNearestCutoff = 99999;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

static_assert(Network::NodeCount <= 64, "a node set is one 64-bit mask");

constexpr std::uint64_t Bit(std::int32_t node) { return std::uint64_t{1} << node; }

// The unsettled nodes, kept so that a selection looks only at the few whose
// tentative values differ instead of scanning all 40: scanning them was
// four fifths of the work of a search.
//
// An unsettled node that has received no offer still holds kNoOffer, so of
// all those nodes the plain scan would keep the highest index: they need no
// values, only a mask. The unsettled nodes that have received an offer (the
// frontier, a handful at a time on a road network) keep their selection key:
// the tentative value when the scan may take it, +infinity when it may not
// (negative or NaN). A node's tentative value changes only through an offer,
// so both stay true until the node is settled and leaves both sets.
class Candidates {
 public:
  explicit Candidates(std::int32_t source)
      : unoffered_(~std::uint64_t{0} >> (64 - Network::NodeCount) & ~Bit(source)) {}

  // `node` received an offer that left it at the tentative value `value`.
  // A settled node is in neither set and stays out of both. The sets are
  // updated with masks rather than branches, because whether a neighbour is
  // settled or already offered follows no pattern a predictor could learn.
  void Offered(std::int32_t node, double value) {
    const std::uint64_t bit = Bit(node);
    key_[node] = value >= 0 ? value : kInfinity;
    offered_ |= (unoffered_ | offered_) & bit;
    unoffered_ &= ~bit;
  }

  void Remove(std::int32_t node) {
    offered_ &= ~Bit(node);
    unoffered_ &= ~Bit(node);
  }

  // The node that the plain scan over all nodes in index order keeps when it
  // takes every node whose value is at most the best so far, starting from
  // kSelectionCeiling: the highest index among the smallest values. -1 when
  // no node qualifies.
  std::int32_t Select() const {
    // The same scan over the frontier alone, in index order. Its compare
    // stays a branch, which is well predicted here: the branch-free form
    // (minsd and cmov) measured a fifth slower, each step waiting on the last.
    double best = kSelectionCeiling;
    std::int32_t chosen = -1;
    for (std::uint64_t rest = offered_; rest != 0; rest &= rest - 1) {
      const auto node = static_cast<std::int32_t>(std::countr_zero(rest));
      const double key = key_[node];
      chosen = key <= best ? node : chosen;
      best = key <= best ? key : best;
    }
    // Then the best of the nodes without an offer, which beats the frontier
    // below kNoOffer and on a tie at it has to have the higher index.
    if (unoffered_ != 0) {
      const std::int32_t highest = 63 - std::countl_zero(unoffered_);
      if (kNoOffer < best || (kNoOffer == best && highest > chosen)) chosen = highest;
    }
    return chosen;
  }

 private:
  std::uint64_t unoffered_;
  std::uint64_t offered_ = 0;
  // Meaningful only for the nodes in offered_.
  std::array<double, Network::NodeCount> key_;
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

  // The search state lives in Nodes itself: every node is written once here
  // and then only where the search touches it, which costs less than keeping
  // a copy and writing all of it back at the end.
  for (GraphNode& node : Nodes) {
    node.VisitNumber = -1;
    node.Distance = -1;
    node.TempVar = kNoOffer;
  }
  Nodes[source].VisitNumber = 1;
  Nodes[source].Distance = 0;
  Nodes[source].TempVar = 0;

  Candidates candidates(source);
  std::int32_t current = source;
  std::int32_t visitCounter = 1;
  for (;;) {
    // Slot by slot rather than through Links() and Weights(), whose copies
    // the compiler keeps on the stack and reads back.
    const GraphNode& node = Nodes[current];
    const auto relax = [&](std::int32_t link, double weight) {
      if (!IsNodeIndex(link)) return;
      GraphNode& neighbour = Nodes[link];
      neighbour.TempVar = MIN(node.Distance + weight, neighbour.TempVar);
      candidates.Offered(link, neighbour.TempVar);
    };
    relax(node.Link1, node.Weight1);
    relax(node.Link2, node.Weight2);
    relax(node.Link3, node.Weight3);
    relax(node.Link4, node.Weight4);

    const std::int32_t chosen = candidates.Select();
    if (chosen < 0) {
      // Only a table with negative or NaN weights gets here: every node that
      // is left has a value the selection refuses, so the destination can
      // never be settled.
      Path.clear();
      PathLength = 0;
      return false;
    }
    candidates.Remove(chosen);
    Nodes[chosen].VisitNumber = ++visitCounter;
    Nodes[chosen].Distance = Nodes[chosen].TempVar;
    if (chosen == destination) break;
    current = chosen;
  }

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
      if (IsNodeIndex(neighbour) && Nodes[neighbour].VisitNumber >= 0 &&
          node.Distance - Nodes[neighbour].Distance == weights[slot]) {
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

std::int32_t Network::PointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const auto dx = static_cast<double>(std::int64_t{x1} - x2);
  const auto dy = static_cast<double>(std::int64_t{y1} - y2);
  const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  return length >= kMax ? kMax : static_cast<std::int32_t>(length);
}
