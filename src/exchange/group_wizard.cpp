/*
 * Shows the groups of a GroupAssignment in a list and turns clicks and Space into toggles of it.
 * Each toggle may change the state of other groups too, so all icons are drawn again from the
 * assignment afterwards. The dialog changes only that object; the database is written once the
 * dialog has been confirmed.
 */
#include "exchange/group_wizard.h"

#include <QFormLayout>
#include <QKeyEvent>

#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/icons.h"

namespace quorvix {
namespace {

QIcon IconOf(Assignment state) {
  return EditorIcon(state == Assignment::All    ? "AssignedAll"
                    : state == Assignment::Some ? "AssignedSome"
                                                : "AssignedNone");
}

}  // namespace

FGroupWizzard::FGroupWizzard(GroupAssignment& assignment, QWidget* owner)
    : Dialog(owner, Text::WizardTitle, HelpContext::Groups), assignment(assignment) {
  AddFrame(Text::WizardGroups)->addRow(lvwGroupList);
  for (const GroupAssignment::Group& group : assignment.Groups()) lvwGroupList->addItem(group.Name);
  lvwGroupList->setCurrentRow(0);
  lvwGroupList->installEventFilter(this);
  // Key events reach the list itself, but mouse events reach its viewport, so both need the
  // filter.
  lvwGroupList->viewport()->installEventFilter(this);
  ShowStates();
}

bool FGroupWizzard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lvwGroupList && event->type() == QEvent::KeyRelease) {
    const auto& key = static_cast<QKeyEvent&>(*event);
    // A held key can send repeated releases; only the real one toggles.
    if (key.key() == Qt::Key_Space && !key.isAutoRepeat()) Toggle(lvwGroupList->currentRow());
  } else if (watched == lvwGroupList->viewport() && event->type() == QEvent::MouseButtonRelease) {
    Toggle(lvwGroupList->indexAt(static_cast<QMouseEvent*>(event)->pos()).row());
  }
  return Dialog::eventFilter(watched, event);
}

void FGroupWizzard::Toggle(int index) {
  // A click below the last row gives an invalid index, whose row is -1.
  if (index < 0) return;
  assignment.ToggleGroupAssignment(index);
  // The current row stays, so Space still has its target.
  lvwGroupList->clearSelection();
  ShowStates();
}

void FGroupWizzard::ShowStates() {
  // Rows were added in the order of Groups(), so a row number is also the group's index.
  for (int row = 0; const GroupAssignment::Group& group : assignment.Groups()) {
    lvwGroupList->item(row++)->setIcon(IconOf(group.state));
  }
}

bool FGroupWizzard::Validate() {
  return assignment.AllItemsHaveGroup() || Refuse(Text::ItemNeedsGroup, lvwGroupList);
}

bool RunGroupWizzard(Connection& connection, const BookmarkList& itemIds, QWidget* owner) {
  const WaitPointer wait;
  GroupAssignment assignment(connection, itemIds);
  // The order matters: without groups no dialog appears, and Write runs only after ShowModal
  // succeeds.
  return !assignment.Groups().empty() && FGroupWizzard(assignment, owner).ShowModal() && assignment.Write();
}

}  // namespace quorvix
