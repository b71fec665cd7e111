// The choice of the next node to settle in a search.
//
// The plain rule scans all nodes in index order, starting from the ceiling
// 100999, and takes every unsettled node whose tentative value is 0 or more
// and at most the best so far: the highest index among the smallest values
// wins, and no node at all when none qualifies. FrontierSelection gives the
// same answer while looking only at the few nodes that have received an offer
// (the frontier); the scan over all 40 was most of the work of a search.
//
// The nodes without an offer all hold NoOffer, so the rule keeps the highest
// index of them: they need only a mask, no values. An offered node keeps a
// key: its tentative value when the rule may take it, +infinity when it may
// not (negative or NaN). A node's tentative value changes only through an
// offer, so both stay true until the node is settled and leaves both sets.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "network.h"

class FrontierSelection {
 public:
  // The tentative value of a node that has received no offer.
  static constexpr double NoOffer = 99999;
  // Where every selection starts. It lies above NoOffer so that a node
  // without an offer can still be settled: an unreachable destination is
  // settled at NoOffer after every reachable node, and the settle loop ends.
  static constexpr double Ceiling = 100999;

  // Every node but `source` unsettled, none offered.
  explicit FrontierSelection(std::int32_t source) : unoffered_(kAllNodes & ~Bit(source)) {}

  // `node` received an offer that left its tentative value at `value`. A
  // settled node stays settled.
  void Offered(std::int32_t node, double value) {
    if (IsSettled(node)) return;
    key_[node] = value >= 0 ? value : kRefused;
    offered_ |= Bit(node);
    unoffered_ &= ~Bit(node);
  }

  // `node` is settled and is taken no more.
  void Settled(std::int32_t node) {
    offered_ &= ~Bit(node);
    unoffered_ &= ~Bit(node);
  }

  // The node that the plain rule takes, or -1 when no node qualifies.
  std::int32_t Next() const {
    // The plain rule over the frontier alone, in index order.
    double best = Ceiling;
    std::int32_t chosen = -1;
    for (std::uint64_t rest = offered_; rest != 0; rest &= rest - 1) {
      const auto node = static_cast<std::int32_t>(std::countr_zero(rest));
      const double key = key_[node];
      chosen = key <= best ? node : chosen;
      best = key <= best ? key : best;
    }
    // Then the highest node without an offer: it beats the frontier's best
    // above NoOffer and, on a tie at NoOffer, when its index is higher.
    if (unoffered_ != 0) {
      const std::int32_t highest = 63 - std::countl_zero(unoffered_);
      if (NoOffer < best || (NoOffer == best && highest > chosen)) chosen = highest;
    }
    return chosen;
  }

 private:
  static_assert(Network::NodeCount <= 64, "a set of nodes is one 64-bit mask");
  static constexpr std::uint64_t kAllNodes = ~std::uint64_t{0} >> (64 - Network::NodeCount);
  static constexpr double kRefused = std::numeric_limits<double>::infinity();

  static constexpr std::uint64_t Bit(std::int32_t node) { return std::uint64_t{1} << node; }
  bool IsSettled(std::int32_t node) const { return ((offered_ | unoffered_) & Bit(node)) == 0; }

  std::uint64_t unoffered_;
  std::uint64_t offered_ = 0;
  // Meaningful only for the nodes in offered_.
  std::array<double, Network::NodeCount> key_;
};
