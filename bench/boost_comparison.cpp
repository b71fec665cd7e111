/*
 * Copies the network's links once into a weighted Boost graph and answers shortest-path queries on
 * it. Each search clears the old route through AreNodes and, for valid nodes, fills the shared
 * distance and predecessor vectors, which ExtractRoute turns into a route. Results therefore last
 * only until the next search, and one object cannot run two searches at once.
 */
#include "boost_comparison.h"

#include <algorithm>
#include <boost/container/static_vector.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>
#include <functional>
#include <limits>

namespace {

// A priority queue that Boost's breadth-first search drains, reporting empty
// once `destination` is on top: its distance is then final, and nothing
// after it needs expanding.
template <typename Heap>
class UntilDestination {
 public:
  using Vertex = typename Heap::value_type;

  UntilDestination(Heap& heap, Vertex destination) : heap_(heap), destination_(destination) {}

  // The traversal asks this before each top(), so the destination ends the loop without being
  // popped. With source equal to destination, nothing is expanded at all. The heap's own test
  // comes first because an empty heap has no top.
  bool empty() const { return heap_.empty() || heap_.top() == destination_; }
  Vertex& top() { return heap_.top(); }
  void pop() { heap_.pop(); }
  void push(const Vertex& vertex) { heap_.push(vertex); }
  void update(const Vertex& vertex) { heap_.update(vertex); }

 private:
  Heap& heap_;
  Vertex destination_;
};

}  // namespace

BoostSearch::BoostSearch(const Network& network)
    : graph_(Network::NodeCount),
      twoBitColours_(Network::NodeCount, boost::get(boost::vertex_index, graph_)) {
  for (std::int32_t from = 0; from < Network::NodeCount; ++from) {
    const GraphNode& node = network.Nodes[from];
    const auto links = node.Links();
    const auto weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      // Skipped slots still advance `slot`, so each weight stays paired with its own link.
      if (Network::IsNodeIndex(links[slot]))
        boost::add_edge(static_cast<Vertex>(from), static_cast<Vertex>(links[slot]), weights[slot], graph_);
    }
  }
  distance_.resize(boost::num_vertices(graph_));
  predecessor_.resize(boost::num_vertices(graph_));
  indexInHeap_.resize(boost::num_vertices(graph_));
  colours_.resize(boost::num_vertices(graph_));
  route_.reserve(boost::num_vertices(graph_));
}

bool BoostSearch::SearchWholeGraph(std::int32_t source, std::int32_t destination) {
  if (!AreNodes(source, destination)) return false;
  const auto index = boost::get(boost::vertex_index, graph_);
  boost::dijkstra_shortest_paths(
      graph_, static_cast<Vertex>(source),
      boost::predecessor_map(boost::make_iterator_property_map(predecessor_.begin(), index))
          .distance_map(boost::make_iterator_property_map(distance_.begin(), index)));
  return ExtractRoute(source, destination);
}

bool BoostSearch::SearchToDestination(std::int32_t source, std::int32_t destination) {
  return SearchToDestinationWith(
      source, destination,
      boost::make_iterator_property_map(colours_.data(), boost::get(boost::vertex_index, graph_)));
}

bool BoostSearch::SearchToDestinationTwoBitColours(std::int32_t source, std::int32_t destination) {
  // Copies of Boost's two-bit map share one storage block, so passing it by value allocates
  // nothing.
  return SearchToDestinationWith(source, destination, twoBitColours_);
}

template <typename ColourMap>
bool BoostSearch::SearchToDestinationWith(std::int32_t source, std::int32_t destination, ColourMap colour) {
  if (!AreNodes(source, destination)) return false;
  const IndexMap index = boost::get(boost::vertex_index, graph_);
  auto distance = boost::make_iterator_property_map(distance_.data(), index);
  auto predecessor = boost::make_iterator_property_map(predecessor_.data(), index);
  auto indexInHeap = boost::make_iterator_property_map(indexInHeap_.data(), index);
  constexpr double kInfinity = std::numeric_limits<double>::max();

  // The initialisation dijkstra_shortest_paths does before it calls
  // dijkstra_shortest_paths_no_init.
  for (Vertex v = 0; v < boost::num_vertices(graph_); ++v) {
    // Leftovers of the previous search must go: a vertex still black would never be discovered
    // again, and a stale predecessor would make an unreached destination look reached.
    distance_[v] = kInfinity;
    predecessor_[v] = v;
    boost::put(colour, v,
               boost::color_traits<typename boost::property_traits<ColourMap>::value_type>::white());
  }
  distance_[source] = 0;

  // Each vertex enters the heap at most once, when it is first discovered,
  // so a fixed array of one slot per vertex holds it without allocating.
  using Storage = boost::container::static_vector<Vertex, Network::NodeCount>;
  using Heap = boost::d_ary_heap_indirect<Vertex, 4, decltype(indexInHeap), decltype(distance),
                                          std::less<double>, Storage>;
  // The heap orders vertices by reading distance_ live, so a lowered distance must be followed by
  // update(). indexInHeap_ needs no reset, because push() writes a vertex's position before
  // update() reads it.
  Heap heap(distance, indexInHeap);
  UntilDestination<Heap> queue(heap, static_cast<Vertex>(destination));
  // The visitor lowers distances and calls update() on the same queue the traversal pops from. It
  // throws boost::negative_edge on a weight below zero.
  const boost::detail::dijkstra_bfs_visitor visitor(
      boost::make_dijkstra_visitor(boost::null_visitor()), queue, boost::get(boost::edge_weight, graph_),
      predecessor, distance, std::plus<double>(), std::less<double>(), 0.0);
  boost::breadth_first_visit(graph_, static_cast<Vertex>(source), queue, visitor, colour);
  return ExtractRoute(source, destination);
}

bool BoostSearch::AreNodes(std::int32_t source, std::int32_t destination) {
  route_.clear();
  return Network::IsNodeIndex(source) && Network::IsNodeIndex(destination);
}

// The source is its own predecessor too, so a destination equal to it is let through and gives a
// one-node route.
bool BoostSearch::ExtractRoute(std::int32_t source, std::int32_t destination) {
  // A vertex that no edge reached is its own predecessor.
  if (destination != source && predecessor_[destination] == static_cast<Vertex>(destination)) return false;
  // With source 0, destination 7 and predecessors 7 to 3 and 3 to 0, the loop collects 7 and 3;
  // adding 0 and reversing gives 0, 3, 7.
  for (Vertex v = destination; v != static_cast<Vertex>(source); v = predecessor_[v])
    route_.push_back(static_cast<std::int32_t>(v));
  route_.push_back(source);
  std::reverse(route_.begin(), route_.end());
  return true;
}
