// A textbook Dijkstra search on the built-in network, a yardstick for our own
// search: a binary heap (std::priority_queue) of (tentative distance, node)
// entries with lazy deletion, a predecessor per node for the route, and the
// same search state as Network::DijkstraSearch written into a copy of the
// node table. Timed against our search in network_benchmark and checked
// against it, state and route, by the agreement test.
#pragma once

#include <array>
#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

#include "network.h"

class TextbookDijkstra {
 public:
  // Copies the node table, links and weights, of `network`.
  explicit TextbookDijkstra(const Network& network);

  // Settles nodes in order of tentative distance, the higher index first
  // among equal ones as in our search, until the destination is settled;
  // then reads the route off the predecessors. True when the destination is
  // reachable; Route() then runs from the source to the destination and is
  // empty otherwise. As in our search, equal nodes give a single-node route
  // without a search, and a value that is not a node index gives false.
  bool Search(std::int32_t source, std::int32_t destination);

  const std::vector<std::int32_t>& Route() const { return route_; }

  // VisitNumber, Distance and TempVar of every node as the last search left
  // them, with the same meaning as in Network::Nodes (on a network where
  // every node can be reached, such as the built-in one, the same values).
  const std::array<GraphNode, Network::NodeCount>& Nodes() const { return nodes_; }

 private:
  using Entry = std::pair<double, std::int32_t>;  // tentative distance, node

  // Puts the smallest distance on top of the heap and, among equal
  // distances, the highest node index.
  struct SettlesLater {
    bool operator()(const Entry& a, const Entry& b) const;
  };

  // The heap, emptied between searches instead of rebuilt, so that its
  // storage is allocated once.
  class Frontier : public std::priority_queue<Entry, std::vector<Entry>, SettlesLater> {
   public:
    Frontier() { c.reserve(4 * Network::NodeCount + 1); }
    void clear() { c.clear(); }
  };

  Frontier frontier_;
  std::array<GraphNode, Network::NodeCount> nodes_;
  std::array<std::int32_t, Network::NodeCount> predecessor_{};
  std::vector<std::int32_t> route_;
};
