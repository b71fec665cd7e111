// The millisecond tick count that limits the route walk of a search.
//
// A 32-bit count of milliseconds since an arbitrary start that wraps around
// after about 49.7 days; only differences between two readings mean anything.
// Tests replace the source to drive the limit without sleeping.
#pragma once

#include <cstdint>

namespace tick_count {

using Source = std::uint32_t (*)();

// Reads the current source.
std::uint32_t Now();

// The system's monotonic clock in milliseconds, cut to 32 bits.
std::uint32_t SystemTicks();

// Makes `source` the one that Now() reads, or the system clock for nullptr,
// and returns the source it replaces.
Source SetSource(Source source);

}  // namespace tick_count
