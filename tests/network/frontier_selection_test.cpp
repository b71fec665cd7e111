// FrontierSelection against the plain rule that it stands for, the scan of
// all nodes that the reference search makes (reference::PlainSelection).
#include "frontier_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "reference_search.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The plain scan passes over a node at NaN because comparisons with it are false, and over one at
// +infinity because that exceeds the ceiling 100999.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The selection next to the node table that the plain rule reads: every
// node's tentative value and whether it is settled. Both receive the same
// events.
class SelectionAndTable {
 public:
  // Brings the table to the state before the first offer: the source settled, the others unsettled
  // at 99999, the value that stands for no offer. The scan looks only at the sign of VisitNumber,
  // so 1 serves for any settled node.
  explicit SelectionAndTable(std::int32_t source) : selection_(source) {
    for (GraphNode& node : nodes_) {
      node.VisitNumber = -1;
      node.TempVar = 99999;
    }
    nodes_[source].VisitNumber = 1;
  }

  // Overwrites the value even with a larger one, whereas the search keeps the minimum. That lets a
  // test raise a value or replace a NaN, and the selection must go by the latest offer.
  void Offer(std::int32_t node, double value) {
    nodes_[node].TempVar = value;
    selection_.Offered(node, value);
  }

  // May be called for a node that is settled already, and must then change nothing. SettleAllBut
  // does this to the source unless the source is in its list.
  void Settle(std::int32_t node) {
    nodes_[node].VisitNumber = 1;
    selection_.Settled(node);
  }

  std::int32_t Next() const { return selection_.Next(); }
  std::int32_t PlainScan() const { return reference::PlainSelection(nodes_); }

 private:
  FrontierSelection selection_;
  std::array<GraphNode, Network::NodeCount> nodes_{};
};

// One event of a case: an offer that leaves `nodes` at `value`, or the
// settling of `nodes`, or of every node but `nodes`.
struct Event {
  enum Kind { kOffer, kSettle, kSettleAllBut } kind;
  // An offer or a single settling reads only the first entry. For kSettleAllBut these are the
  // nodes to spare, so an empty list settles every node.
  std::vector<std::int32_t> nodes;
  double value = 0;
};

Event Offer(std::int32_t node, double value) { return {Event::kOffer, {node}, value}; }
Event Settle(std::int32_t node) { return {Event::kSettle, {node}}; }
Event SettleAllBut(std::vector<std::int32_t> nodes) { return {Event::kSettleAllBut, std::move(nodes)}; }

struct Case {
  const char* name;
  std::int32_t source;
  std::vector<Event> events;
  // The expected answer after the last event, -1 when no node may be taken.
  std::int32_t next;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FrontierSelectionCaseTest : public testing::TestWithParam<Case> {};

TEST_P(FrontierSelectionCaseTest, TakesWhatThePlainScanTakes) {
  const Case& c = GetParam();
  SelectionAndTable nodes(c.source);
  for (const Event& event : c.events) {
    switch (event.kind) {
      case Event::kOffer:
        nodes.Offer(event.nodes[0], event.value);
        break;
      case Event::kSettle:
        nodes.Settle(event.nodes[0]);
        break;
      case Event::kSettleAllBut:
        for (std::int32_t n = 0; n < Network::NodeCount; ++n)
          if (std::find(event.nodes.begin(), event.nodes.end(), n) == event.nodes.end()) nodes.Settle(n);
        break;
    }
  }
  // The scan is held against the expected value first, so a mistake in the table can be told from
  // one in FrontierSelection.
  EXPECT_EQ(nodes.PlainScan(), c.next) << "the case itself is wrong";
  EXPECT_EQ(nodes.Next(), c.next);
}

// The scan goes upwards and accepts equal values, so the highest index wins a tie: nodes 3, 5 and
// 7 at 50 give 7. Nodes without an offer compete at 99999, so with node 3 at 100000 and node 39 at
// 100500 the answer is 38. Rows that test whether a value above 99999 or a refused one can be
// taken at all therefore settle the other nodes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontierSelectionCaseTest,
    testing::Values(
        Case{"no offer: the highest node but the source", 39, {}, 38},
        Case{"no offer, source 0: node 39", 0, {}, 39},
        Case{"an offer below 99999 beats every node without one", 0, {Offer(3, 50)}, 3},
        Case{"the smaller value wins over the higher index", 0, {Offer(3, 40), Offer(7, 50)}, 3},
        Case{"among equal values the highest index", 0, {Offer(3, 50), Offer(7, 50), Offer(5, 50)}, 7},
        Case{"a value of 0", 9, {Offer(4, 1), Offer(2, 0)}, 2},
        Case{"-0 counts as 0", 9, {Offer(4, 0), Offer(2, -0.0)}, 4},
        Case{"node 0 and node 39 are nodes like any other", 20, {Offer(39, 8), Offer(0, 7)}, 0},
        Case{"offered at 99999 below the highest node without an offer", 0, {Offer(2, 99999)}, 39},
        Case{"offered at 99999 above every node without an offer", 39, {Offer(38, 99999)}, 38},
        Case{"offered at 99999 ties with offered and without", 0, {Offer(39, 99999), Offer(5, 99999)}, 39},
        Case{"above 99999 the nodes without an offer win", 0, {Offer(3, 100000), Offer(39, 100500)}, 38},
        Case{"the ceiling itself qualifies", 0, {Offer(4, 100999), SettleAllBut({4})}, 4},
        Case{"above the ceiling never", 0, {Offer(4, 101000), SettleAllBut({4})}, -1},
        Case{"+infinity never", 0, {Offer(4, kInf), SettleAllBut({4})}, -1},
        Case{"+infinity does not hide the nodes without an offer", 0, {Offer(39, kInf)}, 38},
        Case{"NaN never", 0, {Offer(4, kNaN), SettleAllBut({4})}, -1},
        Case{"a negative value never", 0, {Offer(4, -1), SettleAllBut({4})}, -1},
        Case{"-infinity never", 0, {Offer(4, -kInf), Offer(6, 99999), SettleAllBut({4, 6})}, 6},
        Case{"a later offer replaces a refused value",
             0,
             {Offer(4, kNaN), Offer(4, 100500), SettleAllBut({4})},
             4},
        Case{"a later offer can make a node refused", 0, {Offer(4, 20), Offer(4, -20), Offer(3, 30)}, 3},
        Case{"a settled node is taken no more", 0, {Offer(3, 10), Offer(4, 20), Settle(3)}, 4},
        Case{"an offer to a settled node leaves it settled", 0, {Offer(3, 10), Settle(3), Offer(3, 5)}, 39},
        Case{"an offer to the source leaves it settled", 12, {Offer(12, 0), SettleAllBut({12})}, -1},
        Case{"every node settled", 0, {SettleAllBut({})}, -1}));

// Random events on value sets chosen to meet every edge of the rule, checked
// against the plain scan after each one.
struct Values {
  const char* name;
  // Offers draw from this list alone, so a short list makes ties and repeated values frequent.
  std::vector<double> values;
};

void PrintTo(const Values& v, std::ostream* os) { *os << v.name; }

class FrontierSelectionRandomTest : public testing::TestWithParam<Values> {};

TEST_P(FrontierSelectionRandomTest, AgreesWithThePlainScanAfterEveryEvent) {
  const std::vector<double>& values = GetParam().values;
  // Every random choice follows from this one seed, which the failure message prints so that the
  // same run can be repeated.
  const std::uint32_t seed = testing::UnitTest::GetInstance()->random_seed();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::int32_t> anyNode(0, Network::NodeCount - 1);
  std::uniform_int_distribution<std::size_t> anyValue(0, values.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 500; ++round) {
    SelectionAndTable nodes(anyNode(rng));
    // Few events leave most nodes without an offer, many settle most nodes.
    const int events = std::uniform_int_distribution<int>(0, 120)(rng);
    for (int e = 0; e < events; ++e) {
      // Out of 100 rolls, 60 make an offer, 20 settle a random node, which may be settled already
      // or be the source, and 20 settle the node that Next() names. When Next() gives -1 the last
      // kind does nothing, but the comparison below still runs.
      const int roll = percent(rng);
      if (roll < 60) {
        nodes.Offer(anyNode(rng), values[anyValue(rng)]);
      } else if (roll < 80) {
        nodes.Settle(anyNode(rng));
      } else if (const std::int32_t next = nodes.Next(); next >= 0) {
        nodes.Settle(next);  // as the search does
      }
      // Stops at the first disagreement, because later events build on the same state and would
      // only repeat the failure.
      ASSERT_EQ(nodes.Next(), nodes.PlainScan()) << "seed " << seed << ", round " << round << ", event " << e;
    }
  }
}

// 99998, 99999 and 100000 lie just below, at and just above the value of a node without an offer.
// 100999 is the last whole value the scan accepts. The final set mixes all kinds, so that within
// one round a refused value can replace an acceptable one and the other way round.
INSTANTIATE_TEST_SUITE_P(ValueSets, FrontierSelectionRandomTest,
                         testing::Values(Values{"small whole values, many ties", {0, 1, 2, 3}},
                                         Values{"+infinity among small values", {1, 2, kInf}},
                                         Values{"NaN among small values", {1, 2, kNaN}},
                                         Values{"at and around the no-offer value", {99998, 99999, 100000}},
                                         Values{"at and around the ceiling",
                                                {100500, 100998, 100999, 101000}},
                                         Values{"negative values", {-kInf, -1, -0.5, -0.0, 0, 1}},
                                         Values{"all of them",
                                                {-kInf, -1, -0.5, -0.0, 0, 1, 2, 99998, 99999, 100000, 100500,
                                                 100999, 101000, kInf, kNaN}}));

}  // namespace
