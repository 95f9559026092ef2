/*
 * Plays random users against the editor and checks the project file after their steps; the first
 * two tests also compare tree and grid with the file. The fixture can delete the selected object,
 * or the current item, through a second connection. Tests put such a deletion, or a stop of the
 * editor, into the meanwhile hook, so that it strikes while a menu or dialog is open. The last
 * test plays one such stop as a fixed script.
 */
#include <QPushButton>

#include "dialogs/dialog.h"
#include "exchange/inconsistent_item_dialog.h"
#include "model/channel_operations.h"
#include "model/object_operations.h"
#include "model/record_operations.h"
#include "safety/random_user.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

class RandomUse : public RandomUser {
 protected:
  void ExpectSoundAfterEachStep() {
    Start();
    // Ends at the first failure, so that the history printed by the destructor leads up to it.
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
      Act();
      ExpectUnlockedFile();
      ExpectSoundProject();
      ExpectTrueDisplay();
    }
  }

  /// A second editor deletes the object that this one shows, or its current item.
  void DeleteBehindItsBack() {
    if (!Session()) return;

    FilledTree other(project.Path());
    const int id = GetIDFromNodeKey(SelectedKey());
    const NodeKind kind = GetNodeKind(SelectedKey());
    if (kind == NodeKind::Structure) {
      DeleteStructure(other, id);
    } else if (kind == NodeKind::UnitClass) {
      DeleteUnitClass(other, id);
    } else if (kind == NodeKind::Group && id != DefaultGroup) {
      DeleteGroup(other, id);
    } else if (kind == NodeKind::Channel && dice.OneIn(3)) {
      DeleteChannel(other, SelectedKey());
    } else {
      // Also reached for the default group, which is spared above, and for a channel in the cases
      // where the dice do not choose it.
      DeleteItems(other, {Window().tdbI.CurrentBookmark().value_or(0)});
    }
  }
};

TEST_F(RandomUse, KeepsFileTreeAndGridInStepWithAliases) {
  ExpectSoundAfterEachStep();
}

TEST_F(RandomUse, KeepsFileTreeAndGridInStepWithoutAliases) {
  project.SwitchAliasOff();
  ExpectSoundAfterEachStep();
}

TEST_F(RandomUse, LeavesNoOrphansWhileAnotherEditorDeletes) {
  Start();
  meanwhile = [this] {
    if (dice.OneIn(3)) DeleteBehindItsBack();
  };
  for (int step = 0; step < 200 && !HasFailure(); ++step) {
    // The hook strikes while something is open; this strikes between two steps.
    if (dice.OneIn(15)) DeleteBehindItsBack();
    Act();
    ExpectSoundProject();
  }
}

TEST_F(RandomUse, SurvivesTheHostClosingTheEditorUnderMenusAndDialogs) {
  meanwhile = [this] {
    if (dice.OneIn(3)) Stop();
  };
  for (int step = 0; step < 150 && !HasFailure(); ++step) {
    // The hook may have stopped the editor in the step before. A new start needs a node to be
    // chosen, or the next step would work on the root.
    if (!Session()) {
      Start();
      ChooseNode();
    }
    Act();
    ExpectSoundProject();
  }
}

using ClosedUnderADialog = SafetyTest;

TEST_F(ClosedUnderADialog, TheWriteBackOfBrowsedItemsEndsWhenTheHostClosesTheEditorUnderItsQuestion) {
  Start();
  script.Expect<Dialog>([](Dialog& dialog) { dialog.accept(); });
  script.Expect<FBrowseItemsOCXMessage>([this](FBrowseItemsOCXMessage& question) {
    Stop();
    question.cmdAnswer.at(static_cast<size_t>(UpdateAnswer::YesToAll))->click();
  });
  script.ExpectMessage("The project file is closed");
  ChooseFromNodeMenu(ChannelKey(1), "mnuDeviceHelperItemsBrowse");
  EXPECT_FALSE(Session());
  ExpectSoundProject();
}

}  // namespace
}  // namespace quorvix
