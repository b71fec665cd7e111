/*
 * Checks Network::ClosestNode on a table of points, asking twice for each: on a freshly built
 * network and again after a search has run on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "network.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Case {
  const char* why;
  std::int32_t x, y;
  std::int32_t node;
};

// GoogleTest picks this overload up by argument-dependent lookup and prints the row's text for the
// parameter.
void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }

class ClosestNodeTest : public testing::TestWithParam<Case> {};

TEST_P(ClosestNodeTest, PicksTheNearestNodeByRoundedDistanceLowestIndexFirst) {
  Network network;
  network.BuildNetwork();
  const Case& c = GetParam();
  EXPECT_EQ(network.ClosestNode(c.x, c.y), c.node) << c.why;

  // The search state plays no part.
  network.DijkstraSearch(39, 38);
  EXPECT_EQ(network.ClosestNode(c.x, c.y), c.node) << c.why << ", after a search";
}

// Distances are rounded before they are compared, and ties go to the lowest index: at (610, 293)
// node 38 is nearer with 17.72, but that rounds to 18 like node 37's distance, so 37 wins. Node 15
// lies at (5, 170); from 99998 away it is still found, from 99999 no node qualifies and the answer
// is 0.
INSTANTIATE_TEST_SUITE_P(
    Points, ClosestNodeTest,
    testing::Values(Case{"on node 7", 600, 110, 7}, Case{"on node 0", 10, 10, 0},
                    Case{"midway 5 and 6", 570, 60, 5}, Case{"midway 22 and 27", 435, 195, 22},
                    Case{"midway 4 and 5", 505, 60, 4},
                    Case{"37 at 18, 38 at 17.72: both round to 18", 610, 293, 37},
                    Case{"15 at 23, 18 at 22.56", 5, 193, 15}, Case{"8 and 15 both round to 33", 5, 137, 8},
                    Case{"top-left corner", 0, 0, 0}, Case{"middle of the map", 320, 163, 17},
                    Case{"bottom-right corner", 635, 322, 38}, Case{"top-right corner", 635, 0, 6},
                    Case{"above and left of the map", -50, -50, 0}, Case{"left of the map", -40, 300, 29},
                    Case{"far outside", 900, 600, 38},
                    Case{"node 15 just inside the cut-off", 5 - 99998, 170, 15},
                    Case{"node 15 exactly at the cut-off", 5 - 99999, 170, 0},
                    Case{"every node beyond the cut-off", 200'000, 200'000, 0},
                    Case{"most negative point", kMin, kMin, 0}, Case{"most positive point", kMax, kMax, 0},
                    Case{"mixed extremes", kMin, kMax, 0}));

}  // namespace
