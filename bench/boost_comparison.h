// The built-in network as a Boost Graph Library graph, searched the way a
// library user would: boost::dijkstra_shortest_paths from the source, then the
// route read off the predecessor map. It is the yardstick for our own search,
// timed against it in network_benchmark and checked against it, route for
// route, by the agreement test. The program itself never uses Boost.
#pragma once

#include <boost/graph/adjacency_list.hpp>
#include <cstdint>
#include <vector>

#include "network.h"

class BoostSearch {
 public:
  // One directed edge for every link slot that names a node, added in slot
  // order, weighted with the slot's weight. The graph is built here once;
  // searches only reuse it.
  explicit BoostSearch(const Network& network);

  // A full dijkstra_shortest_paths from `source`, then the walk back along the
  // predecessors from `destination`. True when the destination is reachable;
  // Route() then runs from the source to the destination (a single node when
  // they are equal) and is empty otherwise.
  bool Search(std::int32_t source, std::int32_t destination);

  const std::vector<std::int32_t>& Route() const { return route_; }

  // The shortest distance of `node` from the source of the last search; the
  // largest double, Boost's default for infinity, when it cannot be reached.
  double DistanceTo(std::int32_t node) const { return distance_[node]; }

 private:
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                      boost::property<boost::edge_weight_t, double>>;
  using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

  Graph graph_;
  // Sized once for the graph and overwritten by every search.
  std::vector<double> distance_;
  std::vector<Vertex> predecessor_;
  std::vector<std::int32_t> route_;
};
