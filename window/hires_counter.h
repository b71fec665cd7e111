// The high-resolution counter that times searches: a signed 64-bit count that
// advances Frequency() times a second. Tests replace it to control readings.
#pragma once

#include <cstdint>

#include "fixed_point.h"

namespace hires_counter {

struct Source {
  std::int64_t (*read)();
  std::int64_t (*frequency)();
};

// The current reading, and the counts per second, of the current source.
std::int64_t Read();
std::int64_t Frequency();

// The system's monotonic clock in nanoseconds; 0 if it cannot be read.
Source System();

// Makes `source` the one that Read() and Frequency() use and returns the one
// it replaces.
Source SetSource(Source source);

// The milliseconds between two readings, rounded to four decimals: the exact
// 64-bit difference times 1000, divided by the frequency. A frequency that is
// not positive means the counter cannot measure time, and gives 0 rather
// than a division by zero.
FixedPoint ElapsedMilliseconds(std::int64_t first, std::int64_t second, std::int64_t frequency);

}  // namespace hires_counter
