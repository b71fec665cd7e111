/*
 * Both reads go through `current`, a pair of function pointers that starts as the system clock.
 */
#include "hires_counter.h"

#include <time.h>

namespace hires_counter {
namespace {

std::int64_t SystemRead() {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return 0;
  // Widened to 64 bits before multiplying: 2 s and 5 ns give 2000000005.
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::int64_t SystemFrequency() { return 1'000'000'000; }

constexpr Source kSystem{&SystemRead, &SystemFrequency};

Source current = kSystem;

}  // namespace

std::int64_t Read() { return current.read(); }
std::int64_t Frequency() { return current.frequency(); }

void Substitute(Source source) {
  // Nulls are replaced here, so Read() and Frequency() can call without checking.
  current = {source.read != nullptr ? source.read : kSystem.read,
             source.frequency != nullptr ? source.frequency : kSystem.frequency};
}

void Restore() { current = kSystem; }

}  // namespace hires_counter
