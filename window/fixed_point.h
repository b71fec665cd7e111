// A number with exactly four decimal places, kept as a signed 64-bit count of
// ten-thousandths so that sums of many small search times are exact.
#pragma once

#include <cstdint>

class FixedPoint {
 public:
  constexpr FixedPoint() = default;

  static constexpr FixedPoint FromTenThousandths(std::int64_t count) { return FixedPoint(count); }

  constexpr std::int64_t TenThousandths() const { return count_; }

  // Exact integer addition, held at the ends of the range instead of wrapping.
  FixedPoint& operator+=(FixedPoint other);

  friend constexpr bool operator==(FixedPoint, FixedPoint) = default;

 private:
  constexpr explicit FixedPoint(std::int64_t count) : count_(count) {}

  std::int64_t count_ = 0;
};
