// A console reporter that also notes the median time of each benchmark (or
// its single run, when runs are not repeated) and, after all have run,
// prints the time per item of one of them against each of some others, with
// their ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Compares `numerator` with each of `denominators`, names of benchmark
  // functions, each run doing `items` of what `label` names.
  RatioReporter(std::string numerator, std::vector<std::string> denominators, double items, std::string label)
      : numerator_(std::move(numerator)),
        denominators_(std::move(denominators)),
        items_(items),
        label_(std::move(label)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool stands =
          run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
      if (stands && !run.error_occurred) {
        nsPerItem_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9 / items_;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintSummary() const {
    const auto numerator = nsPerItem_.find(numerator_);
    if (numerator == nsPerItem_.end()) return;
    for (const std::string& name : denominators_) {
      const auto denominator = nsPerItem_.find(name);
      if (denominator == nsPerItem_.end()) continue;
      std::printf("%s: %s %.1f ns, %s %.1f ns, ratio %.3f\n", label_.c_str(), numerator_.c_str(),
                  numerator->second, name.c_str(), denominator->second,
                  numerator->second / denominator->second);
    }
  }

 private:
  std::string numerator_;
  std::vector<std::string> denominators_;
  double items_;
  std::string label_;
  std::map<std::string, double> nsPerItem_;
};
