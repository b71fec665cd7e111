// The route walk's time limit and the networks on which the walk cannot
// finish, driven by a scripted tick count instead of real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "network.h"
#include "scripted_ticks.h"

namespace {

using Route = std::vector<std::int32_t>;

// Gives each test a newly built network of its own, which the test may alter before it calls
// DijkstraSearch. The search settles nodes until the destination is settled, then walks back from
// the destination, reading the tick count once at the start and once before each step. A
// ScriptedTicks object thus decides at which step time runs out, and it has to be alive during the
// search.
class WalkLimitTest : public testing::Test {
 protected:
  WalkLimitTest() { network.BuildNetwork(); }

  // Removes the link a-b from a's slots only.
  void Unlink(int a, int b) {
    // Edits a copy and hands it back whole. Node b still lists a, so cutting a link completely
    // takes a second call with the arguments swapped.
    auto links = network.Nodes[a].Links();
    std::replace(links.begin(), links.end(), b, -1);
    network.Nodes[a].SetLinks(links);
  }

  Network network;
};

// The limit is 1000. From 0xFFFFFF00 to 0x100 is 512 and passes; to 0x300 is 1024 and fails. From
// 5000 to 4000 is -1000 as a signed number, but would be far past the limit as an unsigned one.
TEST_F(WalkLimitTest, TheLimitIsStrictOnTheSignedWrappingDifference) {
  struct Case {
    const char* name;
    std::uint32_t start, later;
    bool found;
  };
  const Case cases[] = {
      {"no time passes", 5000, 5000, true},
      {"exactly the limit", 5000, 6000, true},
      {"one past the limit", 5000, 6001, false},
      {"wraps within the limit", 0xFFFF'FF00u, 0x0000'0100u, true},
      {"wraps past the limit", 0xFFFF'FF00u, 0x0000'0300u, false},
      {"exactly the limit across the wrap", 0xFFFF'FE0Cu, 500u, true},
      {"the count goes backwards", 5000, 4000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptedTicks ticks({c.start, c.later});
    EXPECT_EQ(network.DijkstraSearch(0, 39), c.found);
    if (c.found) {
      // Twelve entries take 11 steps, which with the first reading makes the 12 reads below.
      EXPECT_EQ(network.PathLength, 12);
      EXPECT_EQ(ticks.ReadCount(), 12u) << "once at the start and once before each step";
    } else {
      EXPECT_EQ(network.Path, (Route{39})) << "the walk ends before its first step";
      EXPECT_EQ(ticks.ReadCount(), 2u);
    }
  }
}

TEST_F(WalkLimitTest, AnUnreachableDestinationFailsJustAfterTheLimit) {
  Unlink(0, 1);
  Unlink(1, 0);
  // Measured from the first reading, the checks see 0, 493, 1000 and 1001; only the last is past
  // the limit.
  const ScriptedTicks ticks({7, 7, 500, 1007, 1008});

  EXPECT_FALSE(network.DijkstraSearch(5, 0));
  EXPECT_EQ(ticks.ReadCount(), 5u) << "the walk is given until the count passes the limit";
  EXPECT_EQ(network.Path, (Route{0}));
  EXPECT_EQ(network.PathLength, 1);
  // Without an offer node 0 stays at 99999, behind the 39 nodes that have a route, so it is
  // settled last.
  EXPECT_EQ(network.Nodes[0].VisitNumber, 40);
  EXPECT_EQ(network.Nodes[0].Distance, 99999);
  EXPECT_EQ(network.Nodes[0].TempVar, 99999);
  for (int i = 1; i < 40; ++i) EXPECT_GE(network.Nodes[i].VisitNumber, 1) << i;
}

TEST_F(WalkLimitTest, UnreachedNodesAreSettledFromTheHighestIndexDown) {
  Unlink(0, 1);
  Unlink(1, 0);
  const ScriptedTicks ticks({0, 2000});

  EXPECT_FALSE(network.DijkstraSearch(0, 5));
  EXPECT_EQ(network.Nodes[0].VisitNumber, 1);
  // Node 0 takes number 1 and offers nothing, so the rest tie at 99999 and the highest index wins:
  // 39 gets 2, 38 gets 3, and 5 gets 36. Settling the destination ends the loop, which leaves 1 to
  // 4 at -1.
  for (int i = 39; i >= 5; --i) {
    EXPECT_EQ(network.Nodes[i].VisitNumber, 1 + (40 - i)) << i;
    EXPECT_EQ(network.Nodes[i].Distance, 99999) << i;
  }
  EXPECT_EQ(network.Nodes[5].VisitNumber, 36);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(network.Nodes[i].VisitNumber, -1) << i;
  EXPECT_EQ(network.Path, (Route{5}));
}

TEST_F(WalkLimitTest, AOneSidedLinkCannotBeWalkedBackAndTheWalkIsNotReversed) {
  Unlink(1, 0);  // 0 still lists 1, so the settle loop crosses from 0 to 1
  // The second reading lets the walk step from 2 to 1, the third finds it stuck there, and the
  // fourth ends it.
  const ScriptedTicks ticks({0, 0, 0, 1001});

  EXPECT_FALSE(network.DijkstraSearch(0, 2));
  EXPECT_EQ(network.Path, (Route{2, 1})) << "destination first, as far as the walk got";
  EXPECT_EQ(network.PathLength, 2);
  EXPECT_EQ(network.Nodes[2].Distance, 330);
}

TEST_F(WalkLimitTest, SourceOrDestinationOutsideTheNetworkChangesNothing) {
  ASSERT_TRUE(network.DijkstraSearch(0, 2));
  const Network before = network;
  // The pairs of equal values outside the range must fail too, although a search from a valid node
  // to itself succeeds.
  const std::int32_t bad[][2] = {
      {-1, 5},
      {5, -1},
      {40, 5},
      {5, 40},
      {40, 40},
      {-1, -1},
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
  for (const auto& pair : bad) {
    SCOPED_TRACE(testing::Message() << pair[0] << " -> " << pair[1]);
    EXPECT_FALSE(network.DijkstraSearch(pair[0], pair[1]));
    EXPECT_EQ(network.Path, before.Path);
    EXPECT_EQ(network.PathLength, before.PathLength);
    for (int i = 0; i < 40; ++i) {
      EXPECT_EQ(network.Nodes[i].VisitNumber, before.Nodes[i].VisitNumber);
      EXPECT_EQ(network.Nodes[i].TempVar, before.Nodes[i].TempVar);
    }
  }
}

// The three altered nodes lie on the expected route, so the search has to pass over these slots
// both when it settles nodes and when it walks back.
TEST_F(WalkLimitTest, LinkValuesThatNameNoNodeAreEmptySlots) {
  network.Nodes[1].Link4 = 40;
  network.Nodes[11].Link4 = -2;
  network.Nodes[12].Link4 = std::numeric_limits<std::int32_t>::min();
  ASSERT_TRUE(network.DijkstraSearch(0, 39));
  EXPECT_EQ(network.Path, (Route{0, 1, 11, 12, 13, 17, 22, 27, 28, 37, 38, 39}));
  EXPECT_EQ(network.Nodes[39].Distance, 935);
}

TEST_F(WalkLimitTest, ANodeTheSelectionRefusesEndsTheSearchWithoutARoute) {
  // A negative tentative value is never chosen, so node 1 can never be
  // settled; once every other node is, the search gives up.
  network.Nodes[0].Weight1 = -500;
  EXPECT_FALSE(network.DijkstraSearch(0, 1));
  EXPECT_TRUE(network.Path.empty());
  EXPECT_EQ(network.PathLength, 0);
  EXPECT_EQ(network.Nodes[1].VisitNumber, -1);
  EXPECT_EQ(network.Nodes[1].TempVar, -500);
  // Numbers start at 2 because the source took 1. Node 1 is never settled and so passes on no
  // offers, yet the others are still chosen at 99999.
  for (int i = 2; i < 40; ++i) EXPECT_GE(network.Nodes[i].VisitNumber, 2) << i;
}

TEST_F(WalkLimitTest, AWalkGoingRoundALoopStopsGrowingTheRoute) {
  // Nodes 0 and 1 at one place: the link between them weighs 0, so the walk
  // from 0 steps to 1 and back for ever.
  network.Nodes[0].Weight1 = 0;
  network.Nodes[1].Weight1 = 0;
  // Readings run 0, 1, 2 and so on, so the 1002nd is 1001, the first past the limit. The route
  // stops at 41 entries long before that.
  const ScriptedTicks ticks({0}, 1);

  EXPECT_FALSE(network.DijkstraSearch(2, 0));
  EXPECT_EQ(ticks.ReadCount(), 1002u) << "the limit still ends the walk";
  EXPECT_EQ(network.PathLength, Network::NodeCount + 1);
  ASSERT_EQ(network.Path.size(), 41u);
  for (std::size_t k = 0; k < network.Path.size(); ++k) EXPECT_EQ(network.Path[k], k % 2 == 0 ? 0 : 1);
}

TEST(TickCountTest, TheSystemClockIsBackOnceASubstituteGoes) {
  constexpr std::uint32_t kScripted = 0xDEAD'BEEF;
  {
    const ScriptedTicks ticks({kScripted});
    EXPECT_EQ(tick_count::Now(), kScripted);
  }
  // The system clock: never the scripted reading, and never backwards.
  const std::uint32_t a = tick_count::Now();
  // The signed difference stays right even if the count wraps between the two readings.
  const std::uint32_t b = tick_count::Now();
  EXPECT_NE(a, kScripted);
  EXPECT_GE(static_cast<std::int32_t>(b - a), 0);

  // A null source is the system clock as well.
  tick_count::Substitute(nullptr);
  const std::uint32_t c = tick_count::Now();
  tick_count::Restore();
  EXPECT_GE(static_cast<std::int32_t>(c - b), 0);
}

}  // namespace
