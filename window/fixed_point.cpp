/*
 * Adds counts of ten-thousandths, testing for overflow before the sum is formed.
 */
#include "fixed_point.h"

#include <limits>

FixedPoint& FixedPoint::operator+=(FixedPoint other) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // For a positive other.count_ this subtraction cannot itself overflow.
  if (other.count_ > 0 && count_ > kMax - other.count_) {
    count_ = kMax;
  } else if (other.count_ < 0 && count_ < kMin - other.count_) {
    count_ = kMin;
  } else {
    count_ += other.count_;
  }
  return *this;
}
