#include "boost_comparison.h"

#include <algorithm>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

BoostSearch::BoostSearch(const Network& network) : graph_(Network::NodeCount) {
  for (std::int32_t from = 0; from < Network::NodeCount; ++from) {
    const GraphNode& node = network.Nodes[from];
    const auto links = node.Links();
    const auto weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      if (Network::IsNodeIndex(links[slot]))
        boost::add_edge(static_cast<Vertex>(from), static_cast<Vertex>(links[slot]), weights[slot], graph_);
    }
  }
  distance_.resize(boost::num_vertices(graph_));
  predecessor_.resize(boost::num_vertices(graph_));
  route_.reserve(boost::num_vertices(graph_));
}

bool BoostSearch::Search(std::int32_t source, std::int32_t destination) {
  const auto index = boost::get(boost::vertex_index, graph_);
  boost::dijkstra_shortest_paths(
      graph_, static_cast<Vertex>(source),
      boost::predecessor_map(boost::make_iterator_property_map(predecessor_.begin(), index))
          .distance_map(boost::make_iterator_property_map(distance_.begin(), index)));

  route_.clear();
  // A vertex that no edge reached is its own predecessor.
  if (destination != source && predecessor_[destination] == static_cast<Vertex>(destination)) return false;
  for (Vertex v = destination; v != static_cast<Vertex>(source); v = predecessor_[v])
    route_.push_back(static_cast<std::int32_t>(v));
  route_.push_back(source);
  std::reverse(route_.begin(), route_.end());
  return true;
}
