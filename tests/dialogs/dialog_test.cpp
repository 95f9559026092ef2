/*
 * Tests the shared behaviour of modal dialogs with a small two-page dialog, then the dialogs that
 * edit bit words and simulation parameters. The script acts while the modal call is running, and
 * the checks after it look at the return value and at the variable passed in. Between them they
 * show how focus, help, validation and failing handlers work together, and that a cancelled dialog
 * leaves its input as it was.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dialogs/bit_word_dialogs.h"
#include "dialogs/simulation_parameters_dialog.h"
#include "platform/sdk/help_viewer.h"
#include "platform/ui/data_grid.h"
#include "services/help.h"
#include "support/dialog_script.h"

namespace quorvix {
namespace {

// Sends the key to whichever control has the focus, so these tests also depend on the dialog
// placing the focus correctly.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

struct TwoPages : Dialog {
  TwoPages() : Dialog(nullptr, Text::GroupTitle, 1) {
    AddRow(AddPage(Text::GroupStandardPage), Text::GroupName, first);
    AddRow(AddPage(Text::GroupExtendedPage), Text::GroupComment, second);
    AddWideRow(AddForm(), Text::GroupActive, below);
    SetHelpContext(second, 2);
    // Fails on purpose, so that toggling the box shows what a dialog does with an error from a
    // handler.
    On(below, &QCheckBox::toggled, [] { throw Error(ErrorCode::Overflow, "Handler failed"); });
  }
  void Activate() override { ++activations; }
  bool Validate() override { return second->text() != "bad" || Refuse(Text::NameInUse, second); }

  QLineEdit* const first = new QLineEdit;
  QLineEdit* const second = new QLineEdit;
  QCheckBox* const below = new QCheckBox;
  int activations = 0;
};

TEST(Dialog, TheKeyboardReachesEveryControlAndItsHelp) {
  // Static because a member function of a local class cannot use the automatic variables of the
  // enclosing function.
  static std::vector<int> topics;
  topics.clear();  // from an earlier run of the test
  struct Viewer : HelpViewer {
    void ShowContext(QWidget*, const QString&, int context) override { topics.push_back(context); }
  };
  RegisterComponent<Viewer>(HelpViewer::ProgId);

  DialogScript script;
  script.Expect<TwoPages>([](TwoPages& dialog) {
    EXPECT_TRUE(dialog.first->hasFocus());
    dialog.first->setText("old");
    Press(Qt::Key_F1);
    Press(Qt::Key_Tab);
    // Tab skips second, which is on the hidden page. Ctrl+Tab then changes the page even though
    // the focus is outside the tabs, and a second one wraps around to the first page.
    EXPECT_TRUE(dialog.below->hasFocus());
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog.second->hasFocus());
    Press(Qt::Key_F1);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog.first->hasFocus());
    EXPECT_EQ(dialog.first->selectedText(), "old");
    dialog.CmdHelp->click();
    Press(Qt::Key_Escape);
  });
  EXPECT_FALSE(TwoPages().ShowModal());
  EXPECT_THAT(topics, testing::ElementsAre(1, 2, 1));
  CloseAllHelp();
}

TEST(Dialog, StaysOpenUntilAFreshEnterIsAccepted) {
  DialogScript script;
  script.Expect<TwoPages>([](TwoPages& dialog) {
    // The last argument marks the press as auto-repeat, as when Enter is still held down from
    // before the dialog opened. Neither it nor the release may close the dialog.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, "\r", true);
    QApplication::sendEvent(dialog.first, &held);
    QTest::keyRelease(dialog.first, Qt::Key_Return);
    dialog.below->click();
    dialog.second->setText("bad");
    Press(Qt::Key_Return);
    ASSERT_TRUE(dialog.isVisible());

    // The refusal has shown the second page and selected the text there, so typing replaces bad
    // instead of giving badgood.
    QTest::keyClicks(QApplication::focusWidget(), "good");
    EXPECT_EQ(dialog.second->text(), "good");
    EXPECT_EQ(dialog.tabs->currentIndex(), 1);
    Press(Qt::Key_Return);
  });
  script.ExpectMessage("Handler failed");
  script.ExpectMessage(GetResourceText(Text::NameInUse));

  TwoPages dialog;
  EXPECT_TRUE(dialog.ShowModal());
  EXPECT_EQ(dialog.activations, 1);
}

TEST(BitWordDialogs, OnlyOkChangesTheWord) {
  DialogScript script;
  script.Expect<FDefaultMode>([](FDefaultMode& dialog) {
    EXPECT_EQ(dialog.checkBoxes[2]->text(), "Beim &Start senden");
    dialog.checkBoxes[0]->click();
    dialog.checkBoxes[2]->click();
    Press(Qt::Key_Return);
  });
  int mode = 0x100 + 16 + 1;
  EXPECT_TRUE(EditDefaultMode(mode, nullptr));
  // Box 0 clears 1 and box 2 sets 4, which turns 16 + 1 into 16 + 4. The bit 0x100 is not carried
  // over.
  EXPECT_EQ(mode, 20);

  script.Expect<FItemOptions>([](FItemOptions& dialog) {
    dialog.checkBoxes[0]->click();
    dialog.close();
  });
  int options = 3;
  EXPECT_FALSE(ShowItemOptionsDialog(options, nullptr));
  EXPECT_EQ(options, 3);
}

TEST(SimulationParametersDialog, OkTakesTheCellsAsTypedAndCancelTakesNone) {
  CSimulationFunctions catalogue;
  catalogue.Initialize();
  const auto type = [](std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) Press(key);
  };
  DialogScript script;
  QString parameters = "5;";
  EXPECT_FALSE(SimulationParameterDialog(catalogue, "", parameters, nullptr));

  script.Expect<FSimulationParameters>([&](FSimulationParameters&) {
    // Return ends the editing of the cell, so Escape reaches the dialog and discards the 9 already
    // entered.
    type({Qt::Key_9, Qt::Key_Return, Qt::Key_Escape});
  });
  EXPECT_FALSE(SimulationParameterDialog(catalogue, "Function4", parameters, nullptr));
  EXPECT_EQ(parameters, "5;");

  script.Expect<FSimulationParameters>([&](FSimulationParameters& dialog) {
    EXPECT_EQ(dialog.tdb->CellText(1, 0), "Faktor");
    // 7 goes into the first value and x into the third, taken as typed though it is no number. The
    // 8 is typed in the name column and leaves no trace. The second value stays empty and the
    // fourth becomes 0, which gives 7;;x;0.
    type({Qt::Key_7, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_8, Qt::Key_Right, Qt::Key_X});
    dialog.CmdOk->click();  // while the cell is still being edited
  });
  EXPECT_TRUE(SimulationParameterDialog(catalogue, "Function4", parameters, nullptr));
  EXPECT_EQ(parameters, "7;;x;0");

  // With no parameter to edit, the 1 goes nowhere and Return confirms, which clears the old
  // values.
  script.Expect<FSimulationParameters>([&](FSimulationParameters&) { type({Qt::Key_1, Qt::Key_Return}); });
  EXPECT_TRUE(SimulationParameterDialog(catalogue, "FunctionWithoutParameters", parameters, nullptr));
  EXPECT_EQ(parameters, "");
}

}  // namespace
}  // namespace quorvix
