// Every search that bench/ times ours against gives the same answer as ours
// for every ordered pair of the built-in network, the premise of comparing
// their times: Boost's whole-graph call, Boost's search stopped at the
// destination (with either colour map), and the textbook binary-heap search, which also leaves the same
// search state in every node.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "boost_comparison.h"
#include "network.h"
#include "textbook_dijkstra.h"

namespace {

using Route = std::vector<std::int32_t>;

struct Answer {
  bool found = false;
  Route route;
  // The destination's distance, when the peer has one to report.
  std::optional<double> distance;
};

struct Peers {
  explicit Peers(const Network& network) : boost(network), textbook(network) {}
  BoostSearch boost;
  TextbookDijkstra textbook;
};

struct Peer {
  const char* name;
  Answer (*search)(Peers& peers, std::int32_t source, std::int32_t destination);
};

std::ostream& operator<<(std::ostream& out, const Peer& peer) { return out << peer.name; }

const Peer kPeers[] = {
    {"BoostWholeGraph",
     [](Peers& peers, std::int32_t s, std::int32_t t) {
       const bool found = peers.boost.SearchWholeGraph(s, t);
       return Answer{found, peers.boost.Route(), peers.boost.DistanceTo(t)};
     }},
    {"BoostToDestination",
     [](Peers& peers, std::int32_t s, std::int32_t t) {
       const bool found = peers.boost.SearchToDestination(s, t);
       return Answer{found, peers.boost.Route(), peers.boost.DistanceTo(t)};
     }},
    {"BoostToDestinationTwoBitColours",
     [](Peers& peers, std::int32_t s, std::int32_t t) {
       const bool found = peers.boost.SearchToDestinationTwoBitColours(s, t);
       return Answer{found, peers.boost.Route(), peers.boost.DistanceTo(t)};
     }},
    {"TextbookDijkstra",
     [](Peers& peers, std::int32_t s, std::int32_t t) {
       const bool found = peers.textbook.Search(s, t);
       // Between equal nodes it searches nothing, as ours does, so the state
       // holds no distance of this search.
       return Answer{found, peers.textbook.Route(),
                     s == t ? std::nullopt : std::optional(peers.textbook.Nodes()[t].Distance)};
     }},
};

class PeerAgreementTest : public testing::TestWithParam<Peer> {
 protected:
  PeerAgreementTest() { network_.BuildNetwork(); }
  Network network_;
};

TEST_P(PeerAgreementTest, EveryOrderedPairHasTheSameRouteAndDistance) {
  Peers peers(network_);
  for (std::int32_t s = 0; s < Network::NodeCount; ++s) {
    for (std::int32_t t = 0; t < Network::NodeCount; ++t) {
      SCOPED_TRACE(testing::Message() << s << " -> " << t);
      ASSERT_TRUE(network_.DijkstraSearch(s, t));
      const Answer answer = GetParam().search(peers, s, t);
      ASSERT_TRUE(answer.found);
      if (s == t) {
        // Our route names the node twice by design, the peers' once; our
        // search leaves the node state alone, so there is no distance to
        // compare with.
        EXPECT_EQ(network_.Path, (Route{s, s}));
        EXPECT_EQ(answer.route, (Route{s}));
        if (answer.distance) {
          EXPECT_EQ(*answer.distance, 0);
        }
        continue;
      }
      EXPECT_EQ(answer.route, network_.Path);
      ASSERT_TRUE(answer.distance.has_value());
      EXPECT_EQ(*answer.distance, network_.Nodes[t].Distance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPeers, PeerAgreementTest, testing::ValuesIn(kPeers),
                         [](const testing::TestParamInfo<Peer>& info) { return info.param.name; });

// The textbook search does the same work as ours: after every pair, every
// node holds the same visit number, distance and tentative distance.
TEST(TextbookDijkstraTest, EveryOrderedPairLeavesTheSameSearchState) {
  Network network;
  network.BuildNetwork();
  TextbookDijkstra textbook(network);
  for (std::int32_t s = 0; s < Network::NodeCount; ++s) {
    for (std::int32_t t = 0; t < Network::NodeCount; ++t) {
      network.DijkstraSearch(s, t);
      textbook.Search(s, t);
      for (std::int32_t node = 0; node < Network::NodeCount; ++node) {
        SCOPED_TRACE(testing::Message() << s << " -> " << t << ", node " << node);
        const GraphNode& ours = network.Nodes[node];
        const GraphNode& theirs = textbook.Nodes()[node];
        EXPECT_EQ(theirs.VisitNumber, ours.VisitNumber);
        EXPECT_EQ(theirs.Distance, ours.Distance);
        EXPECT_EQ(theirs.TempVar, ours.TempVar);
      }
    }
  }
}

}  // namespace
