// The readings behind the scripted clocks of the tests: a list of readings,
// then on from the last one by a fixed step, wrapping as a real counter
// would; it counts how often it was read.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

template <typename Reading>
class ReadingScript {
 public:
  // `readings` holds at least one reading.
  void Start(std::vector<Reading> readings, Reading stepAfter) {
    readings_ = std::move(readings);
    stepAfter_ = stepAfter;
    reads_ = 0;
  }
  // Starts again from the first reading.
  void Restart() { reads_ = 0; }
  std::size_t ReadCount() const { return reads_; }

  Reading Next() {
    const std::size_t i = reads_++;
    if (i < readings_.size()) return readings_[i];
    using Unsigned = std::make_unsigned_t<Reading>;
    const auto beyond = static_cast<Unsigned>(i - readings_.size() + 1);
    return static_cast<Reading>(static_cast<Unsigned>(readings_.back()) +
                                beyond * static_cast<Unsigned>(stepAfter_));
  }

 private:
  std::vector<Reading> readings_;
  Reading stepAfter_{};
  std::size_t reads_ = 0;
};
