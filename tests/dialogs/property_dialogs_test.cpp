/*
 * Drives the property dialogs for groups, structures, structure members and unit classes against a
 * test project and checks what they store. A test first queues in the script how the coming dialog
 * is operated and which messages are to appear, then calls an Edit function, which runs the dialog
 * to its end. The dialog gets one of the window's recordsets, placed on the row to edit. Results
 * are read back from the project by SQL and, for groups, also from the window's recordset and name
 * cache.
 */
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "dialogs/group_dialog.h"
#include "dialogs/member_dialog.h"
#include "dialogs/structure_dialog.h"
#include "dialogs/unit_class_dialog.h"
#include "editor/editor_window.h"
#include "editor/grid_definitions.h"
#include "support/dialog_script.h"
#include "support/project.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

class PropertyDialogs : public testing::Test {
 protected:
  PropertyDialogs() {
    window.OpenDatabase(project.Path());
    window.dblangs.Init(window.CItemTexts.rsSeek, window.ADOOPC.rscfgLanguages);
    window.Form_Load();
    window.DefineGrids();
  }

  // The Edit functions work on the row the recordset stands on, so it is opened and moved first.
  // The same recordset comes back, which lets the call be nested in theirs.
  static Recordset& StandingOn(Recordset& rs, int id) {
    rs.Open();
    rs.MoveTo(id);
    return rs;
  }
  void EditTheGroup() { EditGroup(StandingOn(window.ADOOPC.rsOPCGroups, group), window); }
  // The fields go into the SQL as text, so a test may pass expressions such as hex(Activation) or
  // a null check. A deleted group gives no row, and value(0) then returns a null string.
  QString GroupRow(const QString& fields) {
    return project.Rows("SELECT " + fields + " FROM TpdbGroups WHERE ID = ?", {group}).value(0);
  }
  void EditMember(const QString& name) {
    // The lookup spans all structures, so the member's name must be unique in the project when the
    // dialog opens.
    const int id = project.Get("SELECT ID FROM TpdbStructMembers WHERE Name = ?", {name}).ToInt();
    // Tests add structures and unit classes after the constructor has opened the window, so both
    // lists are refreshed before the dialog offers them.
    RefreshDataTypeLists(window);
    RefreshUnitClassLists(window);
    EditStructMember(StandingOn(window.ADOOPC.rsOPCStructMembers, id), window);
  }
  void ExpectMessage(Text text) { script.ExpectMessage(GetResourceText(text)); }

  // Members are initialised in this order: the group needs the project, and the constructor body
  // then opens a file that already holds the group.
  TestProject project;
  int group = project.AddGroup("Kühler");
  frmtabgridOPC window;
  DialogScript script;
};

TEST_F(PropertyDialogs, EveryFieldOfAGroupIsShownAndWrittenUnderADecimalComma) {
  const GermanLocale german;
  project.Execute("UPDATE TpdbGroups SET PercentDeadband = 0.5, Activation = 'Run', Comment = 'old'");
  script.Expect<FGroup>([](FGroup& dialog) {
    // The stored 0.5 is shown with a point and without a leading zero, even under the German
    // locale.
    EXPECT_EQ(dialog.txtPercentDeadband->text(), ".5");
    EXPECT_TRUE(dialog.optReadAsync->isChecked());
    // Typing into whatever has the focus also shows that the dialog starts in the name box with
    // its text selected: "Fast" replaces "Kühler" instead of being added to it.
    QTest::keyClicks(QApplication::focusWidget(), "Fast");
    dialog.txtUpdateRate->setText("25,9 ms");
    dialog.optReadSync->click();
    dialog.txtComment->clear();
    dialog.txtPercentDeadband->setText("2,5");
    dialog.txtTimeBias->setText("-1.5");
    dialog.cmbActiveMode->setCurrentIndex(3);
    dialog.txtActivation->clear();
    dialog.chkEnabled->click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EditTheGroup();

  // "25,9 ms" is cut to 25, and a comma and a point both pass as decimal sign. List index 3 is
  // stored as mode 4. The cleared comment becomes an empty text, but the cleared activation
  // becomes a single zero byte, hence hex 00.
  EXPECT_EQ(
      GroupRow(
          "Name, UpdateRate, AsyncRead, AsyncWrite, Comment = '', PercentDeadband, TimeBias, ActiveMode, "
          "hex(Activation), Enabled"),
      "Fast|25|0|-1|1|2,5|-1,5|4|00|0");
  // TestNameInGroup is true for a free name. After the rename the new name is taken, whatever its
  // case, and the old one is free again.
  EXPECT_FALSE(window.names.TestNameInGroup("fast", NameGroup::Grp));
  EXPECT_TRUE(window.names.TestNameInGroup("Kühler", NameGroup::Grp));
}

TEST_F(PropertyDialogs, OnlyWhatTheUserChangedIsWrittenAndOnlyToTheRowThatWasShown) {
  // The comment holds a line feed and is longer than 32767 characters, the default limit of a
  // QLineEdit, so any trimming on the way through the dialog would show.
  const QString longComment = "two\nlines" + QString(40000, 'x');
  project.Execute("UPDATE TpdbGroups SET TimeBias = NULL, Enabled = NULL, ActiveMode = 3, Comment = ?",
                  {longComment});
  script.Expect<FGroup>([&](FGroup& dialog) {
    // While the dialog is open, the rate changes in the file and the shared recordset moves to
    // another row. The 77 survives only if the unchanged rate is not written back, and the comment
    // reaches the right row only if the dialog remembers which group it showed.
    project.Execute("UPDATE TpdbGroups SET UpdateRate = 77");
    window.ADOOPC.rsOPCGroups.MoveTo(DefaultGroup);
    dialog.txtComment->setText(dialog.txtComment->text() + '!');
    dialog.CmdOk->click();
  });
  EditTheGroup();
  EXPECT_EQ(GroupRow("TimeBias ISNULL, Enabled ISNULL, ActiveMode, UpdateRate"), "1|1|3|77");
  EXPECT_TRUE(GroupRow("Comment") == longComment + '!');

  script.Expect<FGroup>([](FGroup& dialog) {
    dialog.TxtName->setText("Other");
    dialog.CmdCancel->click();
  });
  EditTheGroup();
  EXPECT_EQ(GroupRow("Name"), "Kühler");
}

TEST_F(PropertyDialogs, ABlankOrTakenNameIsRefusedUntilTheStoredOneIsBack) {
  script.Expect<FGroup>([&](FGroup& dialog) {
    // Added after the dialog has opened, so a list of names read at opening would not contain it.
    project.AddGroup("Taken");
    // Four attempts give three messages: the blank name is refused silently. "KÜHLER" counts as
    // taken because it differs from the group's own stored name in case alone, while the exact
    // stored spelling is accepted below.
    for (const char* name : {" ", "taken", "taken", "KÜHLER"}) {
      dialog.TxtName->setText(name);
      QTest::keyClick(dialog.TxtName, Qt::Key_Return);
      ASSERT_TRUE(dialog.isVisible()) << name;
    }
    dialog.TxtName->setText("Kühler");
    dialog.CmdOk->click();
  });
  for (int i = 0; i < 3; ++i) ExpectMessage(Text::DuplicateName);
  EditTheGroup();
  EXPECT_EQ(GroupRow("Name"), "Kühler");
}

TEST_F(PropertyDialogs, AFailureIsReportedAndLeavesFileRecordsetAndCacheAsTheyWere) {
  script.Expect<FGroup>([](FGroup& dialog) {
    dialog.TxtName->setText("Fast");
    // The number does not fit into 32 bits, so the write fails. The name was valid, yet it must
    // not be stored without the rate.
    dialog.txtUpdateRate->setText("99999999999");
    dialog.CmdOk->click();
  });
  ExpectMessage(Text::GroupWriteBackFailed);
  EditTheGroup();
  EXPECT_EQ(GroupRow("Name, UpdateRate"), "Kühler|1000");
  // The failed edit must not linger in the recordset's current row, and the name it tried must be
  // free again in the cache.
  EXPECT_EQ(window.ADOOPC.rsOPCGroups["Name"], Value("Kühler"));
  EXPECT_TRUE(window.names.TestNameInGroup("Fast", NameGroup::Grp));

  script.Expect<FGroup>([&](FGroup& dialog) {
    // With its row gone the group cannot be written. The next call finds nothing to show either,
    // so it reports that and opens no dialog.
    project.Execute("DELETE FROM TpdbGroups WHERE ID = ?", {group});
    dialog.chkEnabled->click();
    dialog.CmdOk->click();
  });
  ExpectMessage(Text::GroupWriteBackFailed);
  EditTheGroup();

  ExpectMessage(Text::GroupInitFailed);
  EditTheGroup();
}

TEST_F(PropertyDialogs, TheActivationModeDecidesHowTheControlVariableIsEntered) {
  struct Chooser : VariableChooser {
    QString ChooseVariable(QWidget*, const QString& current, VariableFilter filter) override {
      // The first call gets an empty text and answers "Pump.On". The second gets "Pump.On" and
      // returns an empty text, which stands for a cancelled choice and must leave the entry alone.
      return current.isEmpty() && filter == VariableFilter::Control ? "Pump.On" : "";
    }
  };
  RegisterComponent<Chooser>(VariableChooser::ProgId);

  script.Expect<FGroup>([](FGroup& dialog) {
    // Mode 1 allows typing and choosing, mode 2 typing alone, 0 and 4 neither. Mode 1 comes last
    // because the clicks below need the button enabled.
    for (const int mode : {0, 2, 4, 1}) {
      SelectComboItemByData(dialog.cmbActiveMode, mode);
      EXPECT_EQ(dialog.txtActivation->isEnabled(), mode == 1 || mode == 2) << mode;
      EXPECT_EQ(dialog.cmdChooseActivation->isEnabled(), mode == 1) << mode;
    }
    dialog.cmdChooseActivation->click();
    dialog.cmdChooseActivation->click();  // cancelled
    dialog.CmdOk->click();
  });
  EditTheGroup();
  EXPECT_EQ(GroupRow("ActiveMode, Activation"), "1|Pump.On");
}

TEST_F(PropertyDialogs, AStructureIsRenamedOnlyToAFreeName) {
  project.AddStructure("Valve");
  const int motor = project.AddStructure("Motor");
  script.Expect<FStructure>([](FStructure& dialog) {
    dialog.chkOrderByOffset->click();
    dialog.txtComment->setText("drive");
    // "valve" collides with "Valve" regardless of case and costs the one expected message. The
    // dialog stays open with its other entries, and "Pump" then closes it.
    for (const char* name : {"valve", "Pump"}) {
      dialog.TxtName->setText(name);
      dialog.CmdOk->click();
    }
  });
  ExpectMessage(Text::NameInUse);
  EditStructure(StandingOn(window.ADOOPC.rsOPCStructDefs, motor), window);
  EXPECT_THAT(project.Rows("SELECT Name, OrderByOffset, Comment FROM TpdbStructDefs"),
              ElementsAre("Valve|0|", "Pump|-1|drive"));
}

TEST_F(PropertyDialogs, AMemberNeedsANameThatIsNoNumberAndIsFreeInItsStructure) {
  // The same name in another structure must not count as taken, so "Valve" already has a member
  // "012".
  project.AddStructure("Valve", {"012"});
  project.Execute("INSERT INTO TpdbUnitClasses (ID, Name, SwitchType) VALUES (3, 'Heat', 0)");
  project.AddStructure("Motor", {"Speed", "On"});
  script.Expect<FStructMember>([](FStructMember& dialog) {
    dialog.cmbDataType->setCurrentText("Valve");
    dialog.cmbUnitClassIDItemDependent->setCurrentText("Heat");
    dialog.txtItemText->setText("Drehzahl");
    dialog.txtMaxVal->setText("1,5");
    // "-3" is refused as a number and "on" because the structure has "On". "012" passes although
    // it consists of digits.
    for (const char* name : {"-3", "on", "012"}) {
      dialog.TxtName->setText(name);
      dialog.CmdOk->click();
    }
  });
  script.ExpectPlainMessage(GetResourceText(Text::NameIsNumber));
  script.ExpectPlainMessage(GetResourceText(Text::NameInUse));
  EditMember("Speed");

  // The join drops members without an index text, which leaves the edited one. A structure chosen
  // as data type is stored as type 12 with the structure's ID beside it, and the untouched MinVal
  // stays null.
  EXPECT_THAT(project.Rows(
                  "SELECT m.Name, DataType, StructID, UnitClassIDItemDependent, MaxVal, MinVal ISNULL, L1031 "
                  "FROM TpdbStructMembers m JOIN TidxTexts t ON t.ID = m.TextID"),
              ElementsAre("012|12|1|3|1.5|1|Drehzahl"));
}

TEST_F(PropertyDialogs, AMemberThatCannotBeWrittenLeavesNoIndexTextBehind) {
  project.AddStructure("Motor", {"Speed"});
  // The index text lives in a table of its own and the member points to it. When the member's
  // update is refused, a text already inserted must be taken back.
  project.Refuse("UPDATE ON TpdbStructMembers");
  script.Expect<FStructMember>([](FStructMember& dialog) {
    dialog.txtItemText->setText("Drehzahl");
    dialog.CmdOk->click();
  });
  ExpectMessage(Text::MemberWriteBackFailed);
  EditMember("Speed");
  EXPECT_EQ(project.Count("TidxTexts"), 0);
}

TEST_F(PropertyDialogs, AMemberWithoutADataTypeKeepsWhatWasEnteredUntilOneIsChosen) {
  project.AddStructure("Motor", {"Odd"});
  project.Execute("UPDATE TpdbStructMembers SET DataType = NULL");
  script.Expect<FStructMember>([](FStructMember& dialog) {
    dialog.txtComment->setText("kept");
    dialog.CmdOk->click();
    // The refusal moves the focus to the missing choice. The second OK writes the type together
    // with the comment entered before.
    EXPECT_EQ(dialog.focusWidget(), dialog.cmbDataType);
    dialog.cmbDataType->setCurrentText("VT_I2");
    dialog.CmdOk->click();
  });
  script.ExpectPlainMessage(GetResourceText(Text::NoDataTypeSelected));
  EditMember("Odd");
  EXPECT_THAT(project.Rows("SELECT DataType, Comment FROM TpdbStructMembers"), ElementsAre("2|kept"));
}

TEST_F(PropertyDialogs, AViewClassGetsTheUnitsOfTheLanguagesThatItLacks) {
  const int view = project.Insert("INSERT INTO TpdbUnitClasses (Name, SwitchType) VALUES ('Heat', 1)");
  // The row for 1033 belongs to class 99, so it must not count as a unit that the view class
  // already has.
  project.Execute("INSERT INTO TpdbUnits (ParentID, SwitchID) VALUES (?, '1031'), (99, '1033')", {view});
  const auto edit = [&](bool updateUnits) {
    // Capturing updateUnits by reference works because the dialog runs inside EditUnitClass,
    // before this lambda returns.
    script.Expect<FUnitClass>([&](FUnitClass& dialog) {
      dialog.txtSwitch->setText("1033");
      dialog.txtComment->setText("warm");
      dialog.chkUpdateUnits->setChecked(updateUnits);
      dialog.CmdOk->click();
    });
    EditUnitClass(StandingOn(window.ADOOPC.rsOPCUnitClasses, view), window);
    return project.Count("TpdbUnits WHERE ParentID = ?", {view});
  };
  // Without the option nothing is added. With it the missing 1033 joins 1031, and a repeat finds
  // both there and adds no duplicate.
  EXPECT_EQ(edit(false), 1);
  EXPECT_EQ(edit(true), 2);
  EXPECT_EQ(edit(true), 2);
  EXPECT_THAT(project.Rows("SELECT SwitchID FROM TpdbUnits WHERE ParentID = ?", {view}),
              ElementsAre("1031", "1033"));
  EXPECT_THAT(project.Rows("SELECT Switch, Comment FROM TpdbUnitClasses"), ElementsAre("1033|warm"));
}

}  // namespace
}  // namespace quorvix
