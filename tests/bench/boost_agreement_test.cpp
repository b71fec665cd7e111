// Our search and Boost's dijkstra_shortest_paths give the same answer for
// every ordered pair of the built-in network: the premise of timing one
// against the other in bench/.
#include <gtest/gtest.h>

#include <vector>

#include "boost_comparison.h"
#include "network.h"

namespace {

using Route = std::vector<std::int32_t>;

TEST(BoostAgreementTest, EveryOrderedPairHasTheSameRouteAndDistance) {
  Network network;
  network.BuildNetwork();
  BoostSearch boost(network);
  for (std::int32_t s = 0; s < Network::NodeCount; ++s) {
    for (std::int32_t t = 0; t < Network::NodeCount; ++t) {
      SCOPED_TRACE(testing::Message() << s << " -> " << t);
      ASSERT_TRUE(network.DijkstraSearch(s, t));
      ASSERT_TRUE(boost.Search(s, t));
      if (s == t) {
        // Our route names the node twice by design, Boost's once; our search
        // leaves the node state alone, so there is no distance to compare.
        EXPECT_EQ(network.Path, (Route{s, s}));
        EXPECT_EQ(boost.Route(), (Route{s}));
        EXPECT_EQ(boost.DistanceTo(t), 0);
        continue;
      }
      EXPECT_EQ(network.Path, boost.Route());
      EXPECT_EQ(network.Nodes[t].Distance, boost.DistanceTo(t));
    }
  }
}

}  // namespace
