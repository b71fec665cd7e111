// Times Network::DijkstraSearch against three other searches, each over all
// 1,600 ordered pairs of the built-in network (sources outer, destinations
// inner, a node with itself included) and each with route extraction, and
// ends with one line per peer: the time per search of ours and of the peer,
// and their ratio.
//
//   - BM_BoostToDestination: Boost's Dijkstra stopped once the destination's
//     distance is final, as ours stops; its maps are reused across calls and
//     its colours kept one byte per vertex.
//   - BM_BoostToDestinationTwoBitColours: the same with Boost's default
//     two-bit colour map.
//   - BM_BoostWholeGraph: the plain boost::dijkstra_shortest_paths call, which
//     searches the whole graph.
//   - BM_TextbookDijkstra: a binary-heap search that writes the same search
//     state as ours.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "boost_comparison.h"
#include "network.h"
#include "ratio_reporter.h"
#include "textbook_dijkstra.h"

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

Network BuiltNetwork() {
  Network network;
  network.BuildNetwork();
  return network;
}

void BM_OurSearch(benchmark::State& state) {
  Network network = BuiltNetwork();
  AllPairs(state, [&](std::int32_t s, std::int32_t t) { return network.DijkstraSearch(s, t); });
}

void BM_BoostToDestination(benchmark::State& state) {
  BoostSearch boost(BuiltNetwork());
  AllPairs(state, [&](std::int32_t s, std::int32_t t) { return boost.SearchToDestination(s, t); });
}

void BM_BoostToDestinationTwoBitColours(benchmark::State& state) {
  BoostSearch boost(BuiltNetwork());
  AllPairs(state,
           [&](std::int32_t s, std::int32_t t) { return boost.SearchToDestinationTwoBitColours(s, t); });
}

void BM_BoostWholeGraph(benchmark::State& state) {
  BoostSearch boost(BuiltNetwork());
  AllPairs(state, [&](std::int32_t s, std::int32_t t) { return boost.SearchWholeGraph(s, t); });
}

void BM_TextbookDijkstra(benchmark::State& state) {
  TextbookDijkstra textbook(BuiltNetwork());
  AllPairs(state, [&](std::int32_t s, std::int32_t t) { return textbook.Search(s, t); });
}

BENCHMARK(BM_OurSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostToDestination)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostToDestinationTwoBitColours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostWholeGraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookDijkstra)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter("BM_OurSearch",
                         {"BM_BoostToDestination", "BM_BoostToDestinationTwoBitColours", "BM_BoostWholeGraph",
                          "BM_TextbookDijkstra"},
                         static_cast<double>(kPairs), "per search");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
