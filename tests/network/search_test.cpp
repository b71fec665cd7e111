#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "all_pairs_oracle.h"
#include "network.h"
#include "reference_search.h"
#include "scripted_ticks.h"
#include "weight_between.h"

namespace {

using Route = std::vector<std::int32_t>;

struct NodeState {
  std::int32_t visit;
  double distance;
  double tentative;
  // Bit for bit, so that a NaN matches the same NaN and the two zeros differ.
  bool operator==(const NodeState& other) const {
    return visit == other.visit && Bits(distance) == Bits(other.distance) &&
           Bits(tentative) == Bits(other.tentative);
  }
  static std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
};

std::ostream& operator<<(std::ostream& os, const NodeState& s) {
  return os << "(" << s.visit << ", " << s.distance << ", " << s.tentative << ")";
}

NodeState StateOf(const Network& network, int node) {
  const GraphNode& n = network.Nodes[node];
  return {n.VisitNumber, n.Distance, n.TempVar};
}

constexpr NodeState kUnreached{-1, -1, 99999};

class SearchTest : public testing::Test {
 protected:
  SearchTest() { network.BuildNetwork(); }

  // Checks every node: those named in `expected` against it, all others
  // against `others`.
  void ExpectStates(const std::map<int, NodeState>& expected, NodeState others = kUnreached) {
    for (int i = 0; i < Network::NodeCount; ++i) {
      const auto it = expected.find(i);
      EXPECT_EQ(StateOf(network, i), it != expected.end() ? it->second : others) << "node " << i;
    }
  }

  Network network;
};

TEST_F(SearchTest, SameNodeGivesTheNodeTwiceAndKeepsTheNodeState) {
  ASSERT_TRUE(network.DijkstraSearch(5, 5));
  EXPECT_EQ(network.Path, (Route{5, 5}));
  EXPECT_EQ(network.PathLength, 2);
  ExpectStates({}, NodeState{0, 0, 0});

  ASSERT_TRUE(network.DijkstraSearch(0, 2));
  const Network before = network;
  ASSERT_TRUE(network.DijkstraSearch(9, 9));
  EXPECT_EQ(network.Path, (Route{9, 9}));
  for (int i = 0; i < Network::NodeCount; ++i)
    EXPECT_EQ(StateOf(network, i), StateOf(before, i)) << "node " << i;
}

TEST_F(SearchTest, TheDestinationsLinksAreNeverRelaxed) {
  ASSERT_TRUE(network.DijkstraSearch(0, 1));
  EXPECT_EQ(network.Path, (Route{0, 1}));
  EXPECT_EQ(network.PathLength, 2);
  ExpectStates({{0, {1, 0, 0}}, {1, {2, 165, 165}}});
}

TEST_F(SearchTest, AmongEqualValuesTheHigherIndexIsSettledFirst) {
  ASSERT_TRUE(network.DijkstraSearch(1, 0));
  EXPECT_EQ(network.Path, (Route{1, 0}));
  ExpectStates({{1, {1, 0, 0}},
                {11, {2, 94, 94}},
                {2, {3, 165, 165}},
                {0, {4, 165, 165}},
                {12, {-1, -1, 185}},
                {16, {-1, -1, 201}},
                {3, {-1, -1, 255}}});
}

TEST_F(SearchTest, UnsettledNodesHoldTheBestOfferOfTheirSettledNeighbours) {
  ASSERT_TRUE(network.DijkstraSearch(20, 26));
  EXPECT_EQ(network.Path, (Route{20, 26}));
  ExpectStates(
      {{20, {1, 0, 0}}, {26, {2, 38, 38}}, {16, {-1, -1, 67}}, {21, {-1, -1, 90}}, {19, {-1, -1, 115}}});

  ASSERT_TRUE(network.DijkstraSearch(0, 2));
  EXPECT_EQ(network.Path, (Route{0, 1, 2}));
  ExpectStates({{0, {1, 0, 0}},
                {1, {2, 165, 165}},
                {11, {3, 259, 259}},
                {2, {4, 330, 330}},
                {12, {-1, -1, 350}},
                {16, {-1, -1, 366}}});

  ASSERT_TRUE(network.DijkstraSearch(39, 38));
  EXPECT_EQ(network.Path, (Route{39, 38}));
  ExpectStates({{39, {1, 0, 0}}, {38, {2, 105, 105}}});
}

TEST_F(SearchTest, LongRoutes) {
  struct Case {
    int source, destination;
    Route route;
    double distance;
    int destinationVisit;
  };
  const Case cases[] = {
      {0, 39, {0, 1, 11, 12, 13, 17, 22, 27, 28, 37, 38, 39}, 935, 40},
      {7, 30, {7, 6, 5, 4, 3, 2, 12, 11, 16, 19, 18, 29, 31, 30}, 961, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " -> " << c.destination);
    ASSERT_TRUE(network.DijkstraSearch(c.source, c.destination));
    EXPECT_EQ(network.Path, c.route);
    EXPECT_EQ(network.PathLength, static_cast<std::int32_t>(c.route.size()));
    EXPECT_EQ(network.Nodes[c.destination].Distance, c.distance);
    EXPECT_EQ(network.Nodes[c.destination].VisitNumber, c.destinationVisit);
  }
  EXPECT_EQ(StateOf(network, 32), (NodeState{-1, -1, 991}));
}

TEST_F(SearchTest, EveryOrderedPairAgreesWithTheAllPairsOracle) {
  const AllPairsDistances oracle = ShortestDistances(network);
  std::map<std::size_t, std::vector<std::pair<int, int>>> pairsByRouteLength;
  double farthest = 0;
  for (int s = 0; s < 40; ++s) {
    for (int t = 0; t < 40; ++t) {
      SCOPED_TRACE(testing::Message() << s << " -> " << t);
      ASSERT_TRUE(network.DijkstraSearch(s, t));
      const Route& route = network.Path;
      ASSERT_EQ(route.size(), static_cast<std::size_t>(network.PathLength));
      ASSERT_GE(route.size(), 2u);
      EXPECT_EQ(route.front(), s);
      EXPECT_EQ(route.back(), t);
      if (s == t) continue;

      double length = 0;
      for (std::size_t k = 0; k + 1 < route.size(); ++k) {
        const double w = WeightBetween(network, route[k], route[k + 1]);
        ASSERT_GT(w, 0) << "entries " << k << " and " << k + 1 << " are not linked";
        length += w;
      }
      const double dt = oracle[s][t];
      EXPECT_EQ(length, network.Nodes[t].Distance);
      EXPECT_EQ(dt, network.Nodes[t].Distance);
      pairsByRouteLength[route.size()].push_back({s, t});
      farthest = std::max(farthest, dt);

      // Settled: exactly the nodes nearer than the destination, and those at
      // its distance with a higher index; numbered 1..n in order of distance.
      std::vector<std::pair<std::int32_t, int>> settled;
      for (int i = 0; i < 40; ++i) {
        const GraphNode& n = network.Nodes[i];
        const bool expectSettled = oracle[s][i] < dt || (oracle[s][i] == dt && i >= t);
        EXPECT_EQ(n.VisitNumber >= 0, expectSettled) << "node " << i;
        if (expectSettled) {
          EXPECT_EQ(n.Distance, oracle[s][i]) << "node " << i;
          EXPECT_EQ(n.TempVar, n.Distance) << "node " << i;
          settled.push_back({n.VisitNumber, i});
        } else {
          EXPECT_EQ(n.Distance, -1) << "node " << i;
          double offer = 99999;
          for (const std::int32_t from : n.Links()) {
            if (from >= 0 && from != t && network.Nodes[from].VisitNumber >= 0)
              offer = std::min(offer, network.Nodes[from].Distance + WeightBetween(network, from, i));
          }
          EXPECT_EQ(n.TempVar, offer) << "node " << i;
        }
      }
      std::sort(settled.begin(), settled.end());
      for (std::size_t k = 0; k < settled.size(); ++k) {
        EXPECT_EQ(settled[k].first, static_cast<std::int32_t>(k + 1)) << "visit numbers have a gap";
        if (k > 0) {
          const double prev = oracle[s][settled[k - 1].second];
          const double here = oracle[s][settled[k].second];
          EXPECT_TRUE(prev < here || (prev == here && settled[k - 1].second > settled[k].second));
        }
      }
      EXPECT_EQ(network.Nodes[t].VisitNumber, static_cast<std::int32_t>(settled.size()));
    }
  }
  EXPECT_EQ(pairsByRouteLength.rbegin()->first, 14u);
  EXPECT_EQ(pairsByRouteLength.rbegin()->second,
            (std::vector<std::pair<int, int>>{
                {7, 30}, {7, 32}, {30, 7}, {30, 39}, {32, 7}, {32, 39}, {39, 30}, {39, 32}}));
  EXPECT_EQ(oracle[32][39], farthest);
  ASSERT_TRUE(network.DijkstraSearch(32, 39));
  EXPECT_EQ(network.Path, (Route{32, 31, 29, 18, 19, 20, 21, 17, 22, 27, 28, 37, 38, 39}));
}

using WeightPick = double (*)(std::mt19937&);

double SmallWholeWeight(std::mt19937& rng) { return std::uniform_int_distribution<int>(1, 3)(rng); }

// Now and then a weight of 0, which gives linked nodes equal distances and
// lets a walk step between two such nodes for ever.
double WholeWeightOrZero(std::mt19937& rng) {
  return std::uniform_int_distribution<int>(0, 99)(rng) < 15 ? 0 : SmallWholeWeight(rng);
}

// Mostly small whole weights, so that routes still form, and now and then one
// whose offers meet the edges of the selection: exactly 99999, or above it so
// that 99999 stands, either way leaving an offered node level with the nodes
// that received none; NaN, which the selection refuses until the next offer
// replaces it whatever its size, so that a node can be chosen above 99999 or
// stay above the ceiling of 100999 for good; and infinity.
double EdgeWeight(std::mt19937& rng) {
  constexpr double kEdges[] = {99998,
                               99999,
                               100000,
                               100500,
                               100999,
                               101000,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
  if (std::uniform_int_distribution<int>(0, 99)(rng) < 75) return SmallWholeWeight(rng);
  return kEdges[std::uniform_int_distribution<std::size_t>(0, std::size(kEdges) - 1)(rng)];
}

// Networks full of equal weights, one-sided links, gaps between filled slots
// and unreachable nodes, where any difference in the order of settling or in
// the choice of walk steps would show.
Network RandomNetwork(std::mt19937& rng, WeightPick pickWeight) {
  std::array<std::array<std::int32_t, 4>, Network::NodeCount> links;
  std::array<std::array<double, 4>, Network::NodeCount> weights{};
  for (auto& row : links) row.fill(-1);
  std::uniform_int_distribution<int> node(0, 39), percent(0, 99);
  auto freeSlot = [&](int n) -> int {
    std::vector<int> free;
    for (std::size_t slot = 0; slot < links[n].size(); ++slot)
      if (links[n][slot] == -1) free.push_back(static_cast<int>(slot));
    if (free.empty()) return -1;
    return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
  };
  const int count = std::uniform_int_distribution<int>(20, 70)(rng);
  for (int l = 0; l < count; ++l) {
    const int a = node(rng), b = node(rng);
    if (a == b) continue;
    const int sa = freeSlot(a), sb = freeSlot(b);
    if (sa < 0 || sb < 0) continue;
    const double w = pickWeight(rng);
    links[a][sa] = b;
    weights[a][sa] = w;
    if (percent(rng) >= 8) {
      links[b][sb] = a;
      weights[b][sb] = percent(rng) < 3 ? w + 1 : w;
    }
  }
  Network network;
  for (int i = 0; i < Network::NodeCount; ++i) {
    network.Nodes[i].Index = i;
    network.Nodes[i].SetLinks(links[i]);
    network.Nodes[i].SetWeights(weights[i]);
  }
  return network;
}

struct Outcomes {
  int failed = 0;
  int withoutChoice = 0;        // failed before the walk: no node was left to choose
  int settledAboveNoOffer = 0;  // settled a node above 99999
  int roundALoop = 0;           // failed with the route grown to 41 entries
};

struct WeightCase {
  const char* name;
  WeightPick pickWeight;
  // Outcomes that the networks must give at least once, with what they show.
  std::vector<std::pair<int Outcomes::*, const char*>> mustOccur;
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

class SearchModelTest : public testing::TestWithParam<WeightCase> {};

// Runs every ordered pair on 60 random networks with the real search and with
// the plain one and expects the same answer, route, tick reads and node state.
TEST_P(SearchModelTest, MatchesThePlainAlgorithmOnRandomNetworks) {
  const std::uint32_t seed = testing::UnitTest::GetInstance()->random_seed();
  std::mt19937 rng(seed);
  // The clock advances 10 ms a reading, so a walk that is stuck fails after
  // about a hundred steps while a real route never comes near the limit.
  ScriptedTicks ticks({0}, 10);
  Outcomes outcomes;
  for (int n = 0; n < 60; ++n) {
    const Network start = RandomNetwork(rng, GetParam().pickWeight);
    Network fast = start;
    auto nodes = start.Nodes;
    for (int s = 0; s < 40; ++s) {
      for (int t = 0; t < 40; ++t) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " network " << n << ": " << s << " -> " << t);
        ticks.Restart();
        const reference::Result expected = reference::Search(nodes, s, t);
        const std::size_t referenceReads = ticks.ReadCount();
        ticks.Restart();
        ASSERT_EQ(fast.DijkstraSearch(s, t), expected.found);
        ASSERT_EQ(ticks.ReadCount(), referenceReads);
        ASSERT_EQ(fast.Path, expected.path);
        ASSERT_EQ(fast.PathLength, static_cast<std::int32_t>(expected.path.size()));
        for (int i = 0; i < 40; ++i) {
          ASSERT_EQ(StateOf(fast, i), (NodeState{nodes[i].VisitNumber, nodes[i].Distance, nodes[i].TempVar}))
              << "node " << i;
        }
        outcomes.failed += expected.found ? 0 : 1;
        outcomes.withoutChoice += expected.path.empty() ? 1 : 0;
        outcomes.roundALoop += !expected.found && expected.path.size() == 41 ? 1 : 0;
        if (s != t && std::any_of(nodes.begin(), nodes.end(), [](const GraphNode& g) {
              return g.VisitNumber >= 0 && g.Distance > 99999;
            }))
          ++outcomes.settledAboveNoOffer;
      }
    }
  }
  for (const auto& [outcome, what] : GetParam().mustOccur) EXPECT_GT(outcomes.*outcome, 0) << what;
}

INSTANTIATE_TEST_SUITE_P(
    Weights, SearchModelTest,
    testing::Values(
        WeightCase{
            "small whole weights", &SmallWholeWeight, {{&Outcomes::failed, "some searches should fail"}}},
        WeightCase{"weights of 0 among them",
                   &WholeWeightOrZero,
                   {{&Outcomes::roundALoop, "some walks should go round a loop"}}},
        // The selection keeps the nodes without an offer apart from the
        // offered ones and gives each offered node a key of its own; these
        // weights make the two meet at 99999 and drive keys past it, to the
        // ceiling and beyond.
        WeightCase{"weights at the edges of the selection",
                   &EdgeWeight,
                   {{&Outcomes::withoutChoice, "some destinations should never be chosen"},
                    {&Outcomes::settledAboveNoOffer, "some nodes should be chosen above 99999"}}}));

}  // namespace
