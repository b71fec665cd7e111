/*
 * Binary-heap shortest-path search that settles nodes in a private copy of the node table and
 * stops at the destination. Each improving offer updates TempVar, records a predecessor and pushes
 * a heap entry; the route is then read backwards and reversed. Every search that passes the early
 * checks resets the table and the heap, so one object can serve many searches.
 */
#include "textbook_dijkstra.h"

#include <algorithm>

namespace {

constexpr double kNoOffer = 99999;

}  // namespace

bool TextbookDijkstra::SettlesLater::operator()(const Entry& a, const Entry& b) const {
  // With (5, 3) and (5, 7) this is true, so node 7 leaves the heap first.
  return a.first > b.first || (a.first == b.first && a.second < b.second);
}

TextbookDijkstra::TextbookDijkstra(const Network& network) : nodes_(network.Nodes) {
  route_.reserve(Network::NodeCount);
}

bool TextbookDijkstra::Search(std::int32_t source, std::int32_t destination) {
  route_.clear();
  if (!Network::IsNodeIndex(source) || !Network::IsNodeIndex(destination)) return false;
  if (source == destination) {
    route_.push_back(source);
    return true;
  }

  for (GraphNode& node : nodes_) {
    node.VisitNumber = -1;
    node.Distance = -1;
    node.TempVar = kNoOffer;
  }
  frontier_.clear();
  nodes_[source].TempVar = 0;
  frontier_.push({0, source});
  std::int32_t visits = 0;
  bool reached = false;
  while (!frontier_.empty()) {
    const auto [distance, settling] = frontier_.top();
    frontier_.pop();
    GraphNode& node = nodes_[settling];
    if (node.VisitNumber >= 0) continue;  // a stale entry: settled through a shorter one
    node.VisitNumber = ++visits;
    node.Distance = distance;
    if (settling == destination) {
      reached = true;
      break;
    }
    const auto links = node.Links();
    const auto weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      const std::int32_t link = links[slot];
      if (!Network::IsNodeIndex(link) || nodes_[link].VisitNumber >= 0) continue;
      const double offer = distance + weights[slot];
      // Strict, so an equal offer keeps the earlier predecessor.
      if (offer < nodes_[link].TempVar) {
        nodes_[link].TempVar = offer;
        predecessor_[link] = settling;
        frontier_.push({offer, link});
      }
    }
  }
  if (!reached) return false;

  // predecessor_ is not reset between searches; this walk meets only nodes offered a distance in
  // this one.
  for (std::int32_t node = destination; node != source; node = predecessor_[node]) route_.push_back(node);
  route_.push_back(source);
  std::reverse(route_.begin(), route_.end());
  return true;
}
