#pragma once

#include <QString>

// The project that is measured: one channel, whose items are all in the default group. Nine tenths of them
// stand in branches of 100 and the last tenth in one large branch. Every tenth item has an index text and a
// simulation. Every name has an umlaut, which makes it dearer to keep names unique.

namespace quorvix {

class TestProject;

/// 100,000, or the number in QUORVIX_BENCH_ITEMS, to see how the cases grow.
int PlantSize();
inline const int FullSize = PlantSize();
inline constexpr int SmallSize = 1'000;
inline constexpr int SmallBranchSize = 100;
inline const int LargeBranchSize = FullSize / 10;

inline constexpr int PlantChannel = 1;
inline constexpr int EmptyGroup = 2;
inline const QString PlantServer = QStringLiteral("Bench.Plant.1");
inline const QString LargeBranch = QStringLiteral("Kühlhalle");

QString SmallBranch(int number);
/// The items are numbered from 0; an item's ID is its number plus 1.
QString ItemName(int number, int plantSize);

/// Makes the project a copy of the plant with so many items, all of it on the disk.
void CopyPlant(int plantSize, TestProject& project);

}  // namespace quorvix
