#pragma once

#include <QStringList>

#include <functional>

namespace quorvix {

struct ObjectCounts {
  int channels = 0;
  int groups = 0;
  int items = 0;
  int unitClasses = 0;
  int units = 0;
  int structures = 0;
  int members = 0;
};

enum class CountMode { Add, Reset, Set, Get };

/// What the status bar shows: the last operation and the objects that it counted.
class StatusCounters {
 public:
  /// Answers the counters as they then are.
  ObjectCounts UpdateStatusBarCounts(const QString& operationName, CountMode mode,
                                     const ObjectCounts& counts = {});
  /// One text for each of the eight panels; without numbers until the first update.
  QStringList PanelTexts() const;

  std::function<void()> Changed;

 private:
  QString operation;
  ObjectCounts counters;
  bool updated = false;
};

}  // namespace quorvix
