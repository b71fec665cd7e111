// Times Network::DijkstraSearch against boost::dijkstra_shortest_paths with
// route extraction, each over all 1,600 ordered pairs of the built-in network
// (sources outer, destinations inner, a node with itself included), and ends
// with one line: the time per search of each and their ratio.
//
// Our search stops once the destination is settled; Boost's searches the
// whole graph, as the plain library call does.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "boost_comparison.h"
#include "network.h"
#include "ratio_reporter.h"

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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter("BM_OurSearch", "BM_BoostSearch", static_cast<double>(kPairs), "per search");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
