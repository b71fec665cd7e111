/*
 * Pins down what BuildNetwork puts into a Network, and how the static helpers PointDistance and
 * MIN round, clamp and break ties. The builder tests each make their own network through Built(),
 * so they share no state and can run in any order. Some compare chosen nodes and links with fixed
 * numbers; another goes through the whole node table and checks the rules that hold between its
 * entries.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <utility>

#include "network.h"
#include "weight_between.h"

namespace {

Network Built() {
  Network network;
  network.BuildNetwork();
  return network;
}

TEST(NetworkTest, DefaultConstructedNetworkIsAllZero) {
  const Network network;
  for (const NodePos& p : network.NodePositions) {
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
  }
  for (const GraphNode& n : network.Nodes) {
    EXPECT_EQ(n.Index, 0);
    // Before BuildNetwork a link of 0 is only a zeroed field. A built network marks an empty slot
    // with -1, because 0 is then a real node.
    EXPECT_EQ(n.Links(), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(n.Weights(), (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(n.VisitNumber, 0);
    EXPECT_EQ(n.Distance, 0);
    EXPECT_EQ(n.TempVar, 0);
  }
  EXPECT_TRUE(network.Path.empty());
  EXPECT_EQ(network.PathLength, 0);
}

TEST(BuilderTest, NodeZeroAndTheFourLinkNodes) {
  const Network network = Built();
  const GraphNode& n0 = network.Nodes[0];
  EXPECT_EQ(n0.Index, 0);
  EXPECT_EQ(n0.Links(), (std::array<std::int32_t, 4>{1, -1, -1, -1}));
  EXPECT_EQ(n0.Weights(), (std::array<double, 4>{165, 0, 0, 0}));
  EXPECT_EQ(network.NodePositions[0].X, 10);
  EXPECT_EQ(network.NodePositions[0].Y, 10);

  // Nodes 20 and 16 fill all four slots and link to each other, so their shared weight 67 must
  // appear twice: in the first slot of 20 and in the last slot of 16.
  EXPECT_EQ(network.Nodes[20].Links(), (std::array<std::int32_t, 4>{16, 19, 21, 26}));
  EXPECT_EQ(network.Nodes[20].Weights(), (std::array<double, 4>{67, 115, 90, 38}));
  EXPECT_EQ(network.Nodes[16].Links(), (std::array<std::int32_t, 4>{9, 11, 19, 20}));
  EXPECT_EQ(network.Nodes[16].Weights(), (std::array<double, 4>{106, 107, 65, 67}));
}

TEST(BuilderTest, WeightsAreLengthsRoundedToTheNearestWholeNumber) {
  const Network network = Built();
  struct Case {
    int a, b;
    double weight;  // exact length in the comment
  };
  // The fractions lie on both sides of one half: 85.59 goes up to 86 and 91.24 down to 91, so
  // neither cutting off nor always rounding up would pass.
  const Case cases[] = {
      {2, 12, 70},   // 69.64
      {34, 36, 86},  // 85.59
      {9, 10, 56},   // 55.90
      {11, 12, 91},  // 91.24
      {37, 38, 35},  // 35.36
      {0, 1, 165},   // whole
      {18, 29, 95},  // whole
      {23, 28, 35},  // whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "-" << c.b);
    EXPECT_EQ(WeightBetween(network, c.a, c.b), c.weight);
    EXPECT_EQ(WeightBetween(network, c.b, c.a), c.weight);
  }
}

TEST(BuilderTest, TheBuiltInNetworkHasItsStatedShape) {
  const Network network = Built();

  // A set drops repeated points, so it reaches 40 entries only if no two nodes share a position.
  std::set<std::pair<int, int>> positions;
  for (const NodePos& p : network.NodePositions) {
    positions.insert({p.X, p.Y});
    EXPECT_GE(p.X, 5);
    EXPECT_LE(p.X, 610);
    EXPECT_GE(p.Y, 10);
    EXPECT_LE(p.Y, 315);
  }
  EXPECT_EQ(positions.size(), 40u) << "positions are distinct";

  int filledSlots = 0;
  std::array<int, 5> nodesWithDegree{};
  for (int i = 0; i < Network::NodeCount; ++i) {
    SCOPED_TRACE(testing::Message() << "node " << i);
    const GraphNode& node = network.Nodes[i];
    EXPECT_EQ(node.Index, i);
    int degree = 0;
    // Set at the first empty slot, after which no filled one may follow: 1, -1, -1, -1 passes,
    // while -1, 1, -1, -1 fails.
    bool emptySeen = false;
    std::set<int> neighbours;
    const auto links = node.Links();
    const auto weights = node.Weights();
    for (std::size_t slot = 0; slot < links.size(); ++slot) {
      const int link = links[slot];
      const double weight = weights[slot];
      if (link == -1) {
        emptySeen = true;
        EXPECT_EQ(weight, 0);
        continue;
      }
      EXPECT_FALSE(emptySeen) << "filled slots come first";
      // An ASSERT, which ends the test, because the WeightBetween call below takes link as a node
      // number.
      ASSERT_TRUE(Network::IsNodeIndex(link));
      EXPECT_NE(link, i);
      EXPECT_TRUE(neighbours.insert(link).second) << "neighbour listed twice";
      EXPECT_EQ(weight, std::floor(weight));
      EXPECT_GE(weight, 35);
      EXPECT_LE(weight, 165);
      EXPECT_EQ(WeightBetween(network, link, i), weight) << "link stored at both ends";
      ++degree;
    }
    filledSlots += degree;
    ++nodesWithDegree[degree];
    EXPECT_EQ(node.VisitNumber, 0);
    EXPECT_EQ(node.Distance, 0);
    EXPECT_EQ(node.TempVar, 0);
  }
  EXPECT_EQ(filledSlots, 88);
  // Counts of nodes with 0 to 4 links. They add up to 11 + 12 + 15 + 2 = 40 nodes and to 11*1 +
  // 12*2 + 15*3 + 2*4 = 88 filled slots, which is 44 links stored at both ends. Adding or removing
  // a link changes both expectations.
  EXPECT_EQ(nodesWithDegree, (std::array<int, 5>{0, 11, 12, 15, 2}));
  // As filled slots come first, an empty second slot means at most one link, and no node has none,
  // so these are the eleven nodes of degree 1.
  for (int leaf : {0, 7, 8, 10, 15, 24, 25, 30, 32, 35, 39})
    EXPECT_EQ(network.Nodes[leaf].Links()[1], -1) << leaf;
  EXPECT_TRUE(network.Path.empty());
  EXPECT_EQ(network.PathLength, 0);

  // Follows the links from node 0. A node joins the frontier only when insert reports it as new,
  // so the walk ends in spite of loops.
  std::set<int> reached{0};
  std::vector<int> frontier{0};
  while (!frontier.empty()) {
    const int n = frontier.back();
    frontier.pop_back();
    for (int link : network.Nodes[n].Links())
      if (link >= 0 && reached.insert(link).second) frontier.push_back(link);
  }
  EXPECT_EQ(reached.size(), 40u) << "the network is connected";
}

TEST(PointDistanceTest, RoundsToTheNearestWholeNumber) {
  struct Case {
    std::int32_t x1, y1, x2, y2, expected;
  };
  const Case cases[] = {
      {0, 0, 3, 4, 5},   {3, 4, 0, 0, 5},        {5, 7, 5, 7, 0}, {0, 0, 1, 1, 1},  // 1.41
      {0, 0, 1, 2, 2},                                                              // 2.24
      {-3, -4, 0, 0, 5}, {175, 10, 225, 90, 94},                                    // 94.34
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    EXPECT_EQ(Network::PointDistance(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

TEST(PointDistanceTest, ExtremeCoordinatesNeitherOverflowNorWrap) {
  struct Case {
    std::int32_t x1, y1, x2, y2, expected;
  };
  // A difference of two coordinates can itself need more than 32 bits: INT_MAX - INT_MIN is 2^32 -
  // 1. Distances above INT_MAX are expected to be clamped to it, while the last row, 10^9 times
  // the root of 2, still fits.
  const Case cases[] = {
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0},
      {INT_MAX, 0, INT_MAX - 3, 4, 5},
      {0, 0, INT_MAX, 0, INT_MAX},
      {INT_MIN, 0, 0, 0, INT_MAX},        // 2^31 does not fit
      {INT_MIN, 0, INT_MAX, 0, INT_MAX},  // 2^32 - 1
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
      {0, 0, 1'000'000'000, 1'000'000'000, 1'414'213'562},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    EXPECT_EQ(Network::PointDistance(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

TEST(MinTest, ReturnsTheSecondOnlyWhenTheFirstIsGreater) {
  EXPECT_EQ(Network::MIN(1, 2), 1);
  EXPECT_EQ(Network::MIN(2, 1), 1);
  // The two zeros compare equal, so only the sign bit tells which argument came back.
  EXPECT_FALSE(std::signbit(Network::MIN(0.0, -0.0))) << "equal values give the first";
  EXPECT_TRUE(std::signbit(Network::MIN(-0.0, 0.0)));
  // Comparisons with NaN are false, so the first argument never counts as greater and is returned,
  // whichever side the NaN is on.
  EXPECT_TRUE(std::isnan(Network::MIN(std::nan(""), 1)));
  EXPECT_EQ(Network::MIN(1, std::nan("")), 1);
}

}  // namespace
