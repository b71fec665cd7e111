// A high-resolution counter for tests: it reads 0 first and then a fixed
// number of counts more at every reading, at a chosen frequency, and it
// counts how often it was read.
#pragma once

#include <cstdint>

#include "hires_counter.h"
#include "reading_script.h"

class ScriptedCounter {
 public:
  // Substitutes the counter for the lifetime of this object.
  ScriptedCounter(std::int64_t countsPerReading, std::int64_t frequency) {
    Script().Start({0}, countsPerReading);
    Rate() = frequency;
    hires_counter::Substitute({&Next, &Frequency});
  }
  ~ScriptedCounter() { hires_counter::Restore(); }
  ScriptedCounter(const ScriptedCounter&) = delete;
  ScriptedCounter& operator=(const ScriptedCounter&) = delete;

  // Readings only: asking for the frequency does not count.
  std::size_t ReadCount() const { return Script().ReadCount(); }

 private:
  static ReadingScript<std::int64_t>& Script() {
    static ReadingScript<std::int64_t> script;
    return script;
  }
  static std::int64_t& Rate() {
    static std::int64_t rate = 0;
    return rate;
  }
  static std::int64_t Next() { return Script().Next(); }
  static std::int64_t Frequency() { return Rate(); }
};
