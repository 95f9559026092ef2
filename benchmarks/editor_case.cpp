/*
 * Times steps of the editor on one copy of the plant, and the matching plain SQLite work on
 * another. The constructor copies the plant before it starts the editor, and Measure keeps the
 * shortest of the body's Timed steps. MeasureFloor follows it, since Check compares what both have
 * left behind.
 */
#include "editor_case.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace quorvix {
namespace {

/// Notes whether a grid's cells are painted while it lives.
class PaintWatch : public QObject {
 public:
  PaintWatch() { qApp->installEventFilter(this); }

  bool painted = false;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The paint event reaches a child of the grid, so the parent is tested; a null parent casts to
    // null.
    if (event->type() == QEvent::Paint && dynamic_cast<GridSplit*>(watched->parent())) painted = true;
    return false;
  }
};

void RunUntilIdle() {
  while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
  }
}

/// The rows that the grid shows at once in the benchmark's window, with some to spare.
constexpr int ScreenRows = 40;

Seconds Elapsed(const QElapsedTimer& clock) {
  return std::chrono::nanoseconds(clock.nsecsElapsed());
}

}  // namespace

EditorCase::EditorCase(int plantSize) : plantSize(plantSize) {
  CopyPlant(plantSize, project);
  Start();
}

Seconds EditorCase::Measure() {
  TestBody();
  script.ExpectDone();
  return shortest;
}

void EditorCase::Timed(const std::function<void()>& step) {
  // Events still pending from earlier steps run before the watch and the clock exist, so they
  // neither count as time nor pass for the step's painting.
  RunUntilIdle();
  const PaintWatch watch;
  clock.start();
  step();
  RunUntilIdle();
  shortest = std::min(shortest, Elapsed(clock));
  EXPECT_TRUE(watch.painted);
}

void EditorCase::SelectLargeBranch() {
  ShowBranch(LargeBranch);
  Items().ClickCell(0, "Comment");
  Press(Qt::Key_A, Qt::ControlModifier);
}

Seconds FloorCase::MeasureFloor() {
  TestProject copy;
  CopyPlant(plantSize, copy);
  PlainFile file(copy.Path());

  QElapsedTimer floorClock;
  floorClock.start();
  Floor(file);
  const Seconds time = Elapsed(floorClock);

  Check(project);
  Check(copy);
  return time;
}

void ReadKeysAndScreen(PlainFile& file, PlainStatement& keys) {
  std::vector<qint64> shown;
  while (keys.NextRow()) shown.push_back(keys.Number(0));

  // Only ever shrinks the list: 1,000 keys become 40, while 12 stay 12.
  shown.resize(std::min<size_t>(shown.size(), ScreenRows));
  PlainStatement(file,
                 "SELECT item.*, (SELECT Name FROM TpdbDevices WHERE ID = item.DeviceID) FROM TpdbItems item "
                 "WHERE ID IN (SELECT value FROM json_each(?))")
      .Run(JsonList(shown));
}

}  // namespace quorvix
