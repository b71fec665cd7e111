#include "fixed_point.h"

#include <cmath>
#include <limits>

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr double kScale = 10000;
}  // namespace

FixedPoint FixedPoint::FromDouble(double value) {
  if (std::isnan(value)) return FixedPoint();
  // Scaling first lets a decimal half such as 0.00005, whose nearest double
  // lies a hair above it, land on exactly 0.5 and go to the even neighbour.
  const double rounded = std::nearbyint(value * kScale);
  // 2^63 is exactly representable; every double below it converts safely.
  if (rounded >= 0x1p63) return FixedPoint(kMax);
  if (rounded < -0x1p63) return FixedPoint(kMin);
  return FixedPoint(static_cast<std::int64_t>(rounded));
}

double FixedPoint::ToDouble() const { return static_cast<double>(count_) / kScale; }

FixedPoint& FixedPoint::operator+=(FixedPoint other) {
  if (other.count_ > 0 && count_ > kMax - other.count_) {
    count_ = kMax;
  } else if (other.count_ < 0 && count_ < kMin - other.count_) {
    count_ = kMin;
  } else {
    count_ += other.count_;
  }
  return *this;
}
