// Times Network::DijkstraSearch against boost::dijkstra_shortest_paths with
// route extraction, each over all 1,600 ordered pairs of the built-in network
// (sources outer, destinations inner, a node with itself included), and ends
// with one line: the time per search of each and their ratio.
//
// Our search stops once the destination is settled; Boost's searches the
// whole graph, as the plain library call does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "boost_comparison.h"
#include "network.h"

namespace {

constexpr std::int64_t kPairs = std::int64_t{Network::NodeCount} * Network::NodeCount;

template <typename Search>
void AllPairs(benchmark::State& state, Search search) {
  for (auto _ : state) {
    for (std::int32_t source = 0; source < Network::NodeCount; ++source)
      for (std::int32_t destination = 0; destination < Network::NodeCount; ++destination)
        benchmark::DoNotOptimize(search(source, destination));
  }
  // The inverse of the rate of searches: the time of one, shown in seconds.
  state.counters["per_search"] =
      benchmark::Counter(kPairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OurSearch(benchmark::State& state) {
  Network network;
  network.BuildNetwork();
  AllPairs(state, [&](std::int32_t s, std::int32_t t) { return network.DijkstraSearch(s, t); });
}

void BM_BoostSearch(benchmark::State& state) {
  Network network;
  network.BuildNetwork();
  BoostSearch boost(network);
  AllPairs(state, [&](std::int32_t s, std::int32_t t) { return boost.Search(s, t); });
}

BENCHMARK(BM_OurSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostSearch)->Unit(benchmark::kMicrosecond);

// The console output, and the time per search of each benchmark: the median
// when the runs are repeated, else the single run.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool stands =
          run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
      if (stands && !run.error_occurred) {
        nsPerSearch_[run.run_name.function_name] = run.GetAdjustedRealTime() /
                                                   benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9 /
                                                   static_cast<double>(kPairs);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintSummary() const {
    const auto ours = nsPerSearch_.find("BM_OurSearch");
    const auto boost = nsPerSearch_.find("BM_BoostSearch");
    if (ours == nsPerSearch_.end() || boost == nsPerSearch_.end()) return;
    std::printf("per search: ours %.1f ns, Boost %.1f ns, ours / Boost %.3f\n", ours->second, boost->second,
                ours->second / boost->second);
  }

 private:
  std::map<std::string, double> nsPerSearch_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
