// The road network of the map and the shortest-route search on it.
//
// A Network is a plain value: two fixed tables of 40 nodes, the route of the
// last search, and the operations that fill and read them. It knows nothing of
// any window; the map window owns one and reads its public fields to draw the
// network, print the route and show a node's search state.
//
// Lifecycle:
//   - A default-constructed Network is all zero: every field of both tables is
//     0, Path is empty and PathLength is 0.
//   - BuildNetwork() fills in the positions, Index fields, links and weights of
//     the built-in network. Nothing in the program changes them afterwards.
//   - DijkstraSearch() writes the route and, between two different nodes, the
//     search state (VisitNumber, Distance, TempVar) of all 40 nodes. Until the
//     first such search the search state of every node reads 0.
//
// Invariant: Path.size() == PathLength after every call of DijkstraSearch.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A node's place on the map, in pixels of the map picture: origin at the top
// left, Y growing downwards.
struct NodePos {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

// One node of the network. A link slot holds a neighbour's node index, or -1
// when it is empty; the filled slots come first. The weight of an empty slot
// is 0.
struct GraphNode {
  std::int32_t Index = 0;  // the node's own index: entry i of Nodes holds i
  std::int32_t Link1 = 0;
  std::int32_t Link2 = 0;
  std::int32_t Link3 = 0;
  std::int32_t Link4 = 0;
  double Weight1 = 0;
  double Weight2 = 0;
  double Weight3 = 0;
  double Weight4 = 0;

  // Search state, written only by DijkstraSearch.
  std::int32_t VisitNumber = 0;  // order of settling: source 1, then 2, 3, ...; -1 when not settled
  double Distance = 0;           // final distance from the source; -1 when not settled
  double TempVar = 0;            // tentative distance: the smallest offer received; 99999 when none

  // The four link slots and their weights as arrays in slot order, Link1
  // first: read with Links() and Weights(), written with SetLinks() and
  // SetWeights().
  constexpr std::array<std::int32_t, 4> Links() const { return {Link1, Link2, Link3, Link4}; }
  constexpr std::array<double, 4> Weights() const { return {Weight1, Weight2, Weight3, Weight4}; }
  constexpr void SetLinks(const std::array<std::int32_t, 4>& links) {
    Link1 = links[0];
    Link2 = links[1];
    Link3 = links[2];
    Link4 = links[3];
  }
  constexpr void SetWeights(const std::array<double, 4>& weights) {
    Weight1 = weights[0];
    Weight2 = weights[1];
    Weight3 = weights[2];
    Weight4 = weights[3];
  }
};

class Network {
 public:
  static constexpr std::int32_t NodeCount = 40;

  // Limit, in milliseconds of the tick count, on walking the route back from
  // the destination.
  static constexpr std::int32_t WalkLimitMs = 1000;

  // True for a value that names a node: 0 to NodeCount - 1.
  static constexpr bool IsNodeIndex(std::int32_t value) { return value >= 0 && value < NodeCount; }

  std::array<NodePos, NodeCount> NodePositions{};
  std::array<GraphNode, NodeCount> Nodes{};

  // The route of the last search. After a true answer: source first,
  // destination last, each entry linked to the next, and the same node twice
  // when source and destination are equal. After a false answer: the walk back
  // from the destination as far as it got, destination first.
  std::vector<std::int32_t> Path;
  std::int32_t PathLength = 0;

  // Fills both tables with the built-in network and computes every link's
  // weight with PointDistance, from the node's own position to its
  // neighbour's. Touches neither the search state nor the route.
  void BuildNetwork();

  // Searches the shortest route from source to destination.
  //
  // Equal nodes: the route becomes (source, source), the answer is true and no
  // node's search state changes.
  //
  // Different nodes: resets the search state of all 40 nodes, settles nodes
  // in order of tentative distance until the destination is settled (among
  // equal values the node with the higher index first; the destination's own
  // links are never relaxed), then walks back from the destination along
  // links whose weight equals the difference of the two ends' Distance. The
  // walk gives up and answers false once more than WalkLimitMs milliseconds of
  // the tick count (tick_count.h) have passed since it began; a walk that
  // cannot step further therefore answers false just after the limit. After a
  // true answer the route is reversed so that the source stands first.
  //
  // On tables that do not hold a well-formed network the search neither
  // crashes nor runs without end:
  //   - source or destination not a node index: false, and nothing changes;
  //   - a link value that is not a node index is an empty slot;
  //   - when no node is left that the settle loop may choose (every tentative
  //     distance left is negative or NaN), false with an empty route;
  //   - a walk that goes round a loop of links of weight 0 stops growing the
  //     route at NodeCount + 1 entries and answers false at the limit.
  bool DijkstraSearch(std::int32_t source, std::int32_t destination);

  // The node whose PointDistance to (x, y) is smallest; among equal distances
  // the lowest index. A node at 99999 pixels or more is never taken, so when
  // no node is nearer than that the answer is 0. Always a node index. Reads
  // only NodePositions.
  std::int32_t ClosestNode(std::int32_t x, std::int32_t y) const;

  // The straight-line distance between two points rounded to the nearest whole
  // number. Computed in 64-bit integers and doubles, so any four 32-bit values
  // are safe; a distance above INT32_MAX (possible only for points more than
  // 2^31 pixels apart) gives INT32_MAX.
  static std::int32_t PointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  // The lesser of two values: b when a > b, otherwise a (so a on equal values,
  // and a when either is NaN).
  static constexpr double MIN(double a, double b) { return a > b ? b : a; }
};
