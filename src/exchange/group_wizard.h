#pragma once

#include <QListWidget>

#include "dialogs/dialog.h"
#include "exchange/group_assignment.h"

namespace quorvix {

/// Lists the groups, each with an icon for its assignment, which Space or a click toggles.
class FGroupWizzard : public Dialog {
 public:
  FGroupWizzard(GroupAssignment& assignment, QWidget* owner);

  QListWidget* const lvwGroupList = new QListWidget;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool Validate() override;
  void Toggle(int index);
  void ShowStates();

  GroupAssignment& assignment;
};

/// Lets the user choose the groups of the items. Tells whether anything was written.
bool RunGroupWizzard(Connection& connection, const BookmarkList& itemIds, QWidget* owner);

}  // namespace quorvix
