#pragma once

#include <QElapsedTimer>

#include <chrono>

#include "plain_sqlite.h"
#include "plant.h"
#include "support/editor_test.h"

namespace quorvix {

using Seconds = std::chrono::duration<double>;

/// One round of a case: the real editor in the real host, started on a fresh copy of the plant.
/// The cases check their results as tests do, with GoogleTest's assertions.
class EditorCase : public EditorTest {
 public:
  explicit EditorCase(int plantSize = FullSize);

  /// Runs the case. Answers the time of its timed step; of several, the shortest.
  Seconds Measure();

 protected:
  void TestBody() override = 0;

  /// Times the step and all that follows from it in the event loop, which must include painting the grid.
  void Timed(const std::function<void()>& step);
  /// Within a timed step: what has happened so far does not count.
  void RestartClock() { clock.start(); }

  void ShowBranch(const QString& path) { ClickNode(BranchKey(PlantChannel, path)); }
  void ShowDefaultGroup() { ClickNode(MakeGroupKey(DefaultGroup)); }
  /// Shows the large branch with all its rows selected, standing in the column "Comment".
  void SelectLargeBranch();
  int RowCount() { return Window().tdbI.RowCount(); }

  const int plantSize;

 private:
  QElapsedTimer clock;
  Seconds shortest = Seconds::max();
};

/// A case that is held against plain SQLite doing the same to another copy of the file.
class FloorCase : public EditorCase {
 public:
  using EditorCase::EditorCase;

  /// After Measure. Both files must pass Check, which shows that the floor has done the same work.
  Seconds MeasureFloor();

 protected:
  virtual void Floor(PlainFile& file) = 0;
  virtual void Check(TestProject&) {}
};

/// The times of one round: the editor's, and the one that it is held against.
struct Round {
  Seconds editor;
  Seconds against;
};

template <typename Case>
Round AgainstFloor() {
  Case round;
  return {round.Measure(), round.MeasureFloor()};
}

template <typename Case>
Round AgainstSmallPlant() {
  const Seconds full = Case(FullSize).Measure();
  return {full, Case(SmallSize).Measure()};
}

/// For a case with a dialog: the floor's work, and what the dialog and painting cost among 1,000 items.
template <typename Case>
Round AgainstFloorAndSmallPlant() {
  const Round full = AgainstFloor<Case>();
  return {full.editor, full.against + Case(SmallSize).Measure()};
}

/// Reads the list of keys that the started statement gives, and the rows of its first screen with the
/// channel's name, as a grid that is bound to the list does.
void ReadKeysAndScreen(PlainFile& file, PlainStatement& keys);

struct Target {
  const char* name;
  Round (*run)();
  double highestRatio;
};

std::vector<Target> ViewingTargets();
std::vector<Target> EditingTargets();
std::vector<Target> ExchangeTargets();

}  // namespace quorvix
