#include "hires_counter.h"

#include <time.h>

namespace hires_counter {
namespace {

std::int64_t SystemRead() {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return 0;
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::int64_t SystemFrequency() { return 1'000'000'000; }

Source current = System();

}  // namespace

Source System() { return {&SystemRead, &SystemFrequency}; }

std::int64_t Read() { return current.read(); }
std::int64_t Frequency() { return current.frequency(); }

Source SetSource(Source source) {
  const Source previous = current;
  current = source;
  return previous;
}

FixedPoint ElapsedMilliseconds(std::int64_t first, std::int64_t second, std::int64_t frequency) {
  if (frequency <= 0) return FixedPoint();
  // Subtracting as unsigned wraps instead of overflowing; for any two real
  // readings the result is their exact difference.
  const auto counts =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(second) - static_cast<std::uint64_t>(first));
  return FixedPoint::FromDouble(static_cast<double>(counts) * 1000 / static_cast<double>(frequency));
}

}  // namespace hires_counter
