#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTreeView>

#include "platform/core/files.h"
#include "platform/sdk/registry.h"
#include "support/testing.h"

namespace quorvix {

/// Gives the installation a server file. The name is "PROGID" or "COMPUTER/PROGID".
inline void InstallServer(const QString& name, const QByteArray& json) {
  const QFileInfo file(InstallationFolder() + "/servers/" + name + ".json");
  QDir().mkpath(file.path());
  ReplaceFile(file.filePath(), json);
}

/// The row of a server's tree that these texts, joined by slashes, lead to from the server's own row.
inline QModelIndex ServerRow(const QTreeView& tree, const QString& path) {
  const QAbstractItemModel& model = *tree.model();
  QModelIndex row = model.index(0, 0);
  for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
    row = model.match(model.index(0, 0, row), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
    EXPECT_TRUE(row.isValid()) << path;
  }
  return row;
}

/// Toggles the check box of a row in the one tree of a window, by keyboard.
inline void ToggleServerRow(const QWidget& window, const QString& path) {
  QTreeView& tree = *window.findChild<QTreeView*>();
  const QModelIndex row = ServerRow(tree, path);
  tree.scrollTo(row);
  tree.setCurrentIndex(row.siblingAtColumn(tree.model()->columnCount() - 1));
  QTest::keyClick(&tree, Qt::Key_Space);
}

}  // namespace quorvix
