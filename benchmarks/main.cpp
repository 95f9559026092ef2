/*
 * Registers each target as a benchmark with a single iteration and prints how the editor's time
 * compares with the one it is held against. Measure repeats the target's round and reports the
 * best times and their ratio. A failed check turns into a benchmark error and a failing exit code,
 * while a missed ratio only sets a label.
 */
#include <benchmark/benchmark.h>

#include "editor_case.h"
#include "support/offscreen_application.h"

namespace quorvix {
namespace {

/// Other work on the machine only ever adds time, so the best of the rounds counts.
constexpr int Rounds = 3;

// Assertions outside a running test land in GoogleTest's ad hoc result, where an EXPECT that
// passes leaves no part.
int FailedChecks() {
  return testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
}

void Measure(benchmark::State& state, const Target& target) {
  const int failedBefore = FailedChecks();
  Round best{Seconds::max(), Seconds::max()};
  while (state.KeepRunning()) {
    for (int number = 0; number < Rounds; ++number) {
      const Round round = target.run();
      // Each side keeps its own minimum, so the ratio may pair two rounds: 30 against 15, then 20
      // against 18, gives 20 / 15.
      best = {std::min(best.editor, round.editor), std::min(best.against, round.against)};
    }
    state.SetIterationTime(best.editor.count());
  }
  if (FailedChecks() > failedBefore) return state.SkipWithError("a check has failed");

  const double ratio = best.editor / best.against;
  state.counters["against_ms"] = std::chrono::duration<double, std::milli>(best.against).count();
  state.counters["ratio"] = ratio;
  state.counters["target"] = target.highestRatio;
  if (ratio > target.highestRatio) state.SetLabel("target missed");
}

}  // namespace
}  // namespace quorvix

int main(int argc, char** argv) {
  using namespace quorvix;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  testing::InitGoogleMock();
  const OffscreenApplication application(argc, argv);

  for (const auto& targets : {ViewingTargets(), EditingTargets(), ExchangeTargets()}) {
    for (const Target& target : targets) {
      benchmark::RegisterBenchmark(target.name, Measure, target)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return FailedChecks() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
