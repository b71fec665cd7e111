// The built-in network as a Boost Graph Library graph, searched two ways: the
// plain library call that searches the whole graph, and Boost's own search
// stopped where ours stops, once the destination's distance is final. Both
// read the route off the predecessor map. They are yardsticks for our own
// search, timed against it in network_benchmark and checked against it, route
// for route, by the agreement test. The program itself never uses Boost.
#pragma once

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/two_bit_color_map.hpp>
#include <cstdint>
#include <vector>

#include "network.h"

class BoostSearch {
 public:
  // One directed edge for every link slot that names a node, added in slot
  // order, weighted with the slot's weight. The graph and every map the
  // searches use are built here once; searches only reuse them.
  explicit BoostSearch(const Network& network);

  // Both searches answer true when the destination is reachable; Route() then
  // runs from the source to the destination (a single node when they are
  // equal) and is empty otherwise. A value that is not a node index gives
  // false without a search.

  // boost::dijkstra_shortest_paths from `source` over the whole graph, as a
  // library user would call it, then the walk back from `destination`.
  bool SearchWholeGraph(std::int32_t source, std::int32_t destination);

  // What dijkstra_shortest_paths_no_init does (breadth_first_visit with
  // Boost's Dijkstra visitor and 4-ary heap), with the maps set up here
  // rather than per call and a queue that reports empty once the destination
  // is the nearest vertex left, so that neither it nor anything farther is
  // expanded. No exception ends the search. The colours are kept one byte per
  // vertex, as in Boost's own examples.
  bool SearchToDestination(std::int32_t source, std::int32_t destination);

  // The same with Boost's two-bit colour map, the one that
  // dijkstra_shortest_paths_no_init makes itself when given none: a quarter
  // of the memory, for a shift and a mask on every access.
  bool SearchToDestinationTwoBitColours(std::int32_t source, std::int32_t destination);

  const std::vector<std::int32_t>& Route() const { return route_; }

  // The shortest distance of `node` from the source of the last search; the
  // largest double, Boost's default for infinity, when it was not reached.
  // After SearchToDestination only the settled vertices hold final values.
  double DistanceTo(std::int32_t node) const { return distance_[node]; }

 private:
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                      boost::property<boost::edge_weight_t, double>>;
  using Vertex = boost::graph_traits<Graph>::vertex_descriptor;
  using IndexMap = boost::property_map<Graph, boost::vertex_index_t>::const_type;

  // Empties the route; true when both are node indices.
  bool AreNodes(std::int32_t source, std::int32_t destination);
  template <typename ColourMap>
  bool SearchToDestinationWith(std::int32_t source, std::int32_t destination, ColourMap colour);
  bool ExtractRoute(std::int32_t source, std::int32_t destination);

  Graph graph_;
  // Sized once for the graph and overwritten by every search.
  std::vector<double> distance_;
  std::vector<Vertex> predecessor_;
  std::vector<std::size_t> indexInHeap_;
  std::vector<boost::default_color_type> colours_;
  boost::two_bit_color_map<IndexMap> twoBitColours_;
  std::vector<std::int32_t> route_;
};
