#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "editor_case.h"

namespace quorvix {
namespace {

/// What the process holds in memory, in MB, once it has given back what it has freed.
double HeldMegabytes() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// Shows the group of all items, sorts it by a column and scrolls to its end.
class SortedAndScrolled : public EditorCase {
 public:
  double opened = 0;
  double shown = 0;
  double sorted = 0;

 private:
  void TestBody() override {
    opened = HeldMegabytes();
    Timed([this] { ShowDefaultGroup(); });
    shown = HeldMegabytes();
    Items().ClickCell(0, "Comment");
    Timed([] { Press(Qt::Key_O, Qt::ControlModifier); });
    Timed([] { Press(Qt::Key_End, Qt::ControlModifier); });
    sorted = HeldMegabytes();
  }
};

/// The process holds the test's own plant besides the editor, so what it holds before the editor opens is
/// told too.
void Memory(benchmark::State& state) {
  for (auto _ : state) {
    {
      TestProject plant;
      CopyPlant(FullSize, plant);
    }
    const double before = HeldMegabytes();
    SortedAndScrolled round;
    round.Measure();
    state.counters["before_MB"] = before;
    state.counters["opened_MB"] = round.opened;
    state.counters["shown_MB"] = round.shown;
    state.counters["sorted_MB"] = round.sorted;
  }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvix
