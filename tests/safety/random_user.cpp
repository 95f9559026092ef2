/*
 * Carries out random user actions through real clicks and keys. Act draws a weighted deed and
 * performs it, and the menu and key helpers below it choose the details. Dialogs that come up on
 * the way arrive at Answer through the script's fallback, which may be in the middle of a deed,
 * and can nest when Operate clicks a button that opens another one. The meanwhile hook may end the
 * session at these points, so code that goes on afterwards asks for the session, the focus or the
 * popup again. What is done goes into history, which is printed after a failure.
 */
#include "safety/random_user.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListView>
#include <QMenu>
#include <QToolBar>

#include "support/csv_answers.h"

namespace quorvix {
namespace {

/// Few and alike, so that names collide and branches come and go.
constexpr const char* Texts[] = {"",         " ",   "a",   "A",    "a.b",  "A.b",  "a.b.c", "a.",   ".",
                                 "a..b",     "a/b", "Kü",  "KÜ",   "ÿ",    "aÿ.b", "'",     "\";%", "0",
                                 "Filler.a", "1",   "2,5", "-1.5", "1e99", "&H7",  "Fast",  "70000"};

// Controls in another window nested below the dialog are left out, and so are the buttons of its
// button box: how the dialog ends is decided by Answer, after the controls were tried.
bool IsOperable(const QWidget* control, const QDialog& dialog) {
  if (control->window() != &dialog || !control->isEnabled() ||
      qobject_cast<QDialogButtonBox*>(control->parentWidget())) {
    return false;
  }
  if (const auto* box = qobject_cast<const QLineEdit*>(control))
    return !box->isReadOnly() && !box->isHidden();
  return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control) ||
         qobject_cast<const QTreeView*>(control) || qobject_cast<const QListView*>(control) ||
         dynamic_cast<const DataGrid*>(control);
}

}  // namespace

RandomUser::RandomUser() {
  script.otherwise = [this](QDialog& dialog) { Answer(dialog); };
}

// The hook is dropped before Stop, because it may capture the derived test, whose own part is
// already destroyed here. With fewer than 30 entries in the history the start index is negative,
// and mid returns the whole list.
RandomUser::~RandomUser() {
  constexpr int ToldSteps = 30;
  meanwhile = nullptr;
  Stop();
  if (HasFailure()) std::cout << history.mid(history.size() - ToldSteps).join('\n') << std::endl;
}

void RandomUser::Act() {
  if (!Session()) {
    // The root is clicked if the tree has it; this is how a user brings the editor back.
    if (Tree().ItemOf(RootKey)) ClickNode(RootKey);
    return;
  }

  struct Deed {
    void (RandomUser::*perform)();
    // The weight of the deed among all deeds. The weights add up to 96, so a node is chosen in 12
    // of 96 draws, which is one in eight.
    int frequency;
    const char* name;
  };
  static constexpr Deed Deeds[] = {
      {&RandomUser::ChooseNode, 12, "node"},
      {&RandomUser::UseNodeMenu, 8, "node menu"},
      {&RandomUser::UseMenuBar, 8, "menu bar"},
      {&RandomUser::PressKeyInTree, 5, "tree key"},
      {&RandomUser::PressKeyInGrid, 20, "grid key"},
      {&RandomUser::EditCell, 20, "edit"},
      {&RandomUser::PressCellButton, 4, "button"},
      {&RandomUser::SelectRows, 10, "select"},
      {&RandomUser::TypeAndWalkAway, 3, "walk away"},
      {&RandomUser::AssignGroups, 3, "groups"},
      {&RandomUser::ChangeLanguage, 1, "language"},
      {&RandomUser::Export, 1, "export"},
      {&RandomUser::Import, 1, "import"},
  };
  std::vector<const Deed*> lots;
  // Puts a pointer to the deed into the pot as often as its frequency says, so that a plain even
  // draw respects the weights.
  for (const Deed& deed : Deeds) lots.insert(lots.end(), deed.frequency, &deed);

  // Most grid deeds do nothing on an empty grid, so a third of these steps go straight to another
  // node. This relies on ChooseNode being the first entry of the table.
  const bool isBored = Window().FrontGrid().RowCount() == 0 && dice.OneIn(3);
  const Deed& deed = isBored ? Deeds[0] : *dice.Pick(lots);
  // Noted before the deed runs, so that a deed that fails is in the history too.
  history << deed.name + (" on " + SelectedKey().left(80));
  (this->*deed.perform)();

  // An open list would take the next click.
  if (QApplication::activePopupWidget()) PressOneOf({Qt::Key_Down, Qt::Key_End});
  // The key before this one moved within the list; this one takes the entry. A popup that outlives
  // both is closed, so that the next step starts without one.
  if (QApplication::activePopupWidget()) PressOneOf({Qt::Key_Return, Qt::Key_Tab});
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QApplication::processEvents();
}

void RandomUser::ChooseNode() {
  // The nodes of one kind are taken together, or those below the groups would get most of the clicks.
  std::map<NodeKind, QStringList> nodesByKind;
  for (const QString& key : Nodes()) nodesByKind[GetNodeKind(key)] << key;
  using enum NodeKind;
  // A kind without nodes yields an empty list here, and the choice below then falls back to all
  // nodes. All nodes are also used one time in three, which lets the root and other kinds have
  // their turn.
  const QStringList& nodes =
      nodesByKind[dice.Pick(std::array{Channel, ItemBranch, Groups, UnitClass, Structure})];
  ClickNode(dice.Pick(nodes.empty() || dice.OneIn(3) ? Nodes() : nodes));
}

void RandomUser::UseNodeMenu() {
  // Half of the right clicks stay on the selected node, the others move to any node first.
  ClickNode(dice.OneIn(2) ? SelectedKey() : dice.Pick(Nodes()), Qt::RightButton);
  ChooseFromOpenMenu();
}

void RandomUser::UseMenuBar() {
  MenuBands& bar = *Window().abr;
  QList<QAction*> menus = bar.actions();
  // A disabled menu would not open, and the click would be wasted.
  menus.removeIf([](const QAction* menu) { return !menu->isEnabled(); });
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(dice.Pick(menus)).center());
  QApplication::processEvents();
  ChooseFromOpenMenu();
}

void RandomUser::ChooseFromOpenMenu() {
  // The hook may close the menu or the whole editor, so the menu is looked up after it has run,
  // not before.
  if (meanwhile && QApplication::activePopupWidget()) meanwhile();
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return;

  QList<QAction*> entries = menu->actions();
  // Entries are chosen by object name, so those without one cannot be used.
  entries.removeIf([](const QAction* entry) { return !entry->isEnabled() || entry->objectName().isEmpty(); });
  history << "  " + dice.Pick(entries)->objectName();
  // Reads the name back from the history, without the indent it was noted with.
  ChooseTool(history.last().trimmed());
}

void RandomUser::PressOneOf(std::initializer_list<QKeyCombination> keys) {
  // A key that is listed twice is twice as likely.
  const QKeyCombination key = dice.Pick(keys);
  history << "  " + QKeySequence(key).toString();
  // After the editor was closed nothing may have the focus, and then the key is noted but not
  // sent.
  if (QApplication::focusWidget()) Press(key.key(), key.keyboardModifiers());
}

void RandomUser::PressKeyInTree() {
  using namespace Qt;
  Tree().setFocus();
  PressOneOf({Key_F8, Key_F9, CTRL | Key_C, CTRL | Key_V, CTRL | Key_Delete, Key_Up, Key_Down, Key_Left});
}

void RandomUser::PressKeyInGrid() {
  using namespace Qt;
  // An open cell editor inside the grid keeps the focus, so that the keys reach it and can end or
  // change the edit.
  if (!Window().FrontGrid().isAncestorOf(QApplication::focusWidget())) Window().FrontGrid().setFocus();
  // F8 and F9 stand here twice among 22 entries, so each comes up once in eleven presses.
  PressOneOf(
      {Key_F8,         Key_F8,       Key_F9, Key_F9,   CTRL | Key_C,   CTRL | Key_V,     CTRL | Key_Delete,
       CTRL | Key_O,   CTRL | Key_A, Key_Up, Key_Down, SHIFT | Key_Up, SHIFT | Key_Down, Key_PageDown,
       Key_Tab,        Key_Space,    Key_F2, Key_F4,   Key_Delete,     Key_Escape,       Key_Return,
       SHIFT | Key_F10});
}

std::optional<std::pair<int, QString>> RandomUser::AnyCell() {
  const DataGrid& grid = Window().FrontGrid();
  if (grid.RowCount() == 0) return std::nullopt;

  // A click on another row would end the selection.
  const bool stays = !grid.SelBookmarks().empty() && grid.CurrentRow() >= 0;
  const int row = stays ? grid.CurrentRow() : dice.Below(grid.RowCount());
  const QString nameField = Window().FieldNameFromSwitchView();
  // The name column gets extra turns, as renaming is what moves items between branches and makes
  // names collide.
  const bool takesName = grid.FindColumn(nameField) && dice.OneIn(3);
  const QString column = takesName ? nameField : grid.Column(dice.Below(grid.ColumnCount())).Key();
  // The caller gives up its deed for these columns, as there is no cell to click.
  if (QStringList{"DeviceID", "ParentID", "TextID"}.contains(column)) return std::nullopt;  // never shown
  history << QString("  %1 in row %2").arg(column).arg(row);
  return std::pair(row, column);
}

QString RandomUser::AnyText() {
  const QString text = dice.Pick(Texts);
  history << "  '" + text + "'";
  return text;
}

void RandomUser::EditCell() {
  const auto cell = AnyCell();
  if (!cell) return;

  GridDriver(Window().FrontGrid()).ClickCell(cell->first, cell->second);
  for (const QChar letter : AnyText()) {
    // Asked anew for each letter, because a letter can bring up a dialog, and the hook that runs
    // there may close the editor.
    if (Session() && QApplication::focusWidget()) Type(letter);
  }
  // One time in four the cell is left as it is, so that the next step meets an edit that is still
  // pending.
  if (!dice.OneIn(4)) PressOneOf({Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down});
}

void RandomUser::PressCellButton() {
  if (const auto cell = AnyCell()) {
    GridDriver(Window().FrontGrid()).ClickCell(cell->first, cell->second);
    PressOneOf({Qt::Key_F4, Qt::Key_Space});
  }
}

void RandomUser::SelectRows() {
  // Counts down to zero inclusive, so a draw of 0, 1 or 2 gives one, two or three clicks. The
  // session is asked again before each, since a click can lead to a dialog and so to the hook.
  for (int clicks = dice.Below(3); clicks >= 0 && Session(); --clicks) {
    DataGrid& grid = Window().FrontGrid();
    if (grid.RowCount() == 0 || grid.Col() < 0) return;
    GridDriver(grid).ClickSelector(dice.Below(grid.RowCount()),
                                   dice.OneIn(4) ? Qt::ShiftModifier : Qt::ControlModifier);
  }
}

/// What was typed is not lost, however the cell is left, unless the user is told.
void RandomUser::TypeAndWalkAway() {
  // Remembers how many messages there were. One more by the end means that the user was told, and
  // the loss of the text is then accepted.
  const qsizetype told = messages.size();
  DataGrid& grid = Window().FrontGrid();
  // An earlier pending edit has to be stored first, or its failure would be taken for that of the
  // new text.
  if (!grid.Update() || grid.RowCount() == 0) return;

  GridDriver(grid).ClickCell(dice.Below(grid.RowCount()), "Comment");
  if (messages.size() > told || !grid.CurrentBookmark()) return;
  // Table and row are noted now, because the grid in front may be another one, or gone, when the
  // file is read.
  const QString query = "SELECT Comment FROM " + grid.DataSource().GetSource().table + " WHERE rowid = ?";
  const Bookmark id = *grid.CurrentBookmark();
  // The history grows with every step, so the text differs from those of earlier steps: at 57
  // entries it is "n57".
  const QString comment = "n" + QString::number(history.size());
  Type(comment);

  (this->*dice.Pick(
              std::array{&RandomUser::ChooseNode, &RandomUser::ChangeLanguage, &RandomUser::Restart}))();
  const bool isStillTyping = Session() && Window().FrontGrid().EditActive();  // the node was out of reach
  if (messages.size() == told && !isStillTyping) {
    // Reads the file itself rather than the grid, which could show a text that was never stored.
    EXPECT_EQ(project.Get(query, {id}), Value(comment));
  }
}

void RandomUser::AssignGroups() {
  Window().tbrfunc->findChild<QAction*>("GroupWizzard")->trigger();
}

void RandomUser::ChangeLanguage() {
  QComboBox& languages = *Window().cmbLanguage;
  // With fewer than two languages the index could not change and nothing would happen. Choosing a
  // node instead still makes TypeAndWalkAway leave its cell.
  if (languages.count() < 2) return ChooseNode();
  // Goes round: with two languages, index 1 leads to (1 + 1) % 2 = 0.
  languages.setCurrentIndex((languages.currentIndex() + 1) % languages.count());
}

void RandomUser::Restart() {
  history << "  restart";
  Stop();
  Start(dice.OneIn(2) ? LcidGerman : LcidEnglish);
}

void RandomUser::Export() {
  RunHandler([this] { Commands().Run(OptionCommand::Export); });
}

void RandomUser::Import() {
  Value lastId;
  // The highest ID before the import tells the new items apart afterwards. If it was 40, items
  // from 41 on are entered in Imported, which ExpectSoundProject exempts from needing a group and
  // a channel.
  IgnoreFailure([&] { lastId = project.Get("SELECT ifnull(max(ID), 0) FROM TpdbItems"); });
  RunHandler([this] { Commands().Run(OptionCommand::Import); });
  IgnoreFailure(
      [&] { project.Execute("INSERT INTO Imported SELECT ID FROM TpdbItems WHERE ID > ?", {lastId}); });
}

void RandomUser::Answer(QDialog& dialog) {
  // One that this dialog has opened by itself comes first.
  while (dialog.isVisible() && QApplication::activeModalWidget() != &dialog) QApplication::processEvents();

  const auto* box = dynamic_cast<QMessageBox*>(&dialog);
  history << "  [" + (box ? box->text().left(200) : dialog.windowTitle().left(80)) + ']';
  // A dialog can stay open as long as the user likes, so no lock on the file may be held while it
  // waits.
  ExpectUnlockedFile();
  if (meanwhile) meanwhile();

  if (auto* chooser = dynamic_cast<QFileDialog*>(&dialog)) {
    // Before the first export there is no file to open, so the import is cancelled.
    if (chooser->acceptMode() == QFileDialog::AcceptOpen && !QFile::exists(csvFile)) return dialog.reject();
    // The question about overwriting would otherwise come up as a further dialog at the second
    // export.
    chooser->setOption(QFileDialog::DontConfirmOverwrite);
    chooser->findChild<QLineEdit*>("fileNameEdit")->setText(csvFile);
  } else if (!box) {
    for (int count = dice.Below(6); count > 0 && dialog.isVisible(); --count) {
      // Collected again in each round, since using one control can enable, hide or create others.
      QList<QWidget*> controls = dialog.findChildren<QWidget*>();
      controls.removeIf([&](const QWidget* control) { return !IsOperable(control, dialog); });
      if (!controls.empty()) Operate(*dice.Pick(controls));
    }
  }

  // The hook or one of the controls may have closed the dialog already, and then there is nothing
  // to answer.
  if (!dialog.isVisible()) return;
  const bool isNotice = box && box->buttons().size() == 1;
  // A notice with a single button is always confirmed. A question is declined half of the time,
  // any other dialog one time in five.
  if (isNotice || !dice.OneIn(box ? 2 : 5)) return Agree(dialog);
  history << "  cancelled";
  box && box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : dialog.reject();
}

void RandomUser::Operate(QWidget& control) {
  if (auto* box = qobject_cast<QLineEdit*>(&control)) {
    box->selectAll();
    // Inserting over the selection passes the box's validator and length limit as typing does,
    // which setText would not do for the validator.
    box->insert(AnyText());
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    history << "  click " + button->text();
    // May open another dialog, which is then answered before this call returns.
    button->click();
  } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
    if (list->count() > 0) list->setCurrentIndex(dice.Below(list->count()));
  } else {
    using namespace Qt;
    // Down is listed twice, so that the keys wander through the rows and the others act in
    // different places.
    for (int count = 0; count < 8; ++count)
      QTest::keyClick(&control, dice.Pick(std::array{Key_Down, Key_Down, Key_Right, Key_Space, Key_F8}));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
}

}  // namespace quorvix
