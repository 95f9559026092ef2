#include <QLineEdit>

#include "platform/ui/data_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/value_popup.h"

namespace quorvix {

bool DataGrid::EditActive() const {
  return !editBox->isHidden() || !popup->isHidden();
}

bool DataGrid::CanEdit() const {
  return CurrentCell().isValid() && !Column(Col()).Locked;
}

/// A typed text replaces the cell's; without one, the cell's text is there to be changed.
void DataGrid::BeginEdit(const std::optional<QString>& typed) {
  if (!CanEdit()) return;
  ShowCurrentCell();

  const int column = Col();
  const QString text = typed.value_or(QString());
  posted.clear();
  if (BeforeColEdit && !BeforeColEdit(column, text.isEmpty() ? QChar() : text.front())) {
    DeliverPosted();
    return;
  }

  const ValueList& values = Column(column).ValueItems;
  if (values.presentation == Presentation::CheckBox) {
    CommitValue(!CellValue(column).ToBool());
  } else if (values.DropsDown() && !values.allowsOthers) {
    OpenList(text.trimmed());
  } else {
    editBox->setParent(SplitOf(column).viewport());
    editBox->setText(typed.value_or(CellText(column)));
    editBox->setModified(typed.has_value());
    editBox->show();
    PlaceEditBox();
    editBox->setFocus();
  }
}

void DataGrid::OpenList(const QString& typed) {
  const GridSplit& split = SplitOf(Col());
  const QRect cell = split.visualRect(CurrentCell());
  const ValueList& values = Column(Col()).ValueItems;
  popup->Open(values, values.Find(CellValue(Col())),
              {split.viewport()->mapToGlobal(cell.topLeft()), cell.size()}, typed);
}

void DataGrid::PressButton() {
  if (!CanEdit() || !Column(Col()).HasButton() || !CommitEdit()) return;

  const int column = Col();
  posted.clear();
  if (ButtonClick) ButtonClick(column);
  DeliverPosted();
  if (Column(column).ValueItems.DropsDown() && (!BeforeColEdit || BeforeColEdit(column, {}))) OpenList({});
}

void DataGrid::PlaceEditBox() {
  if (editBox->isHidden()) return;
  const GridSplit& split = SplitOf(Col());
  const QModelIndex cell = CurrentCell();
  editBox->setGeometry(split.visualRect(cell).adjusted(0, 0, -split.ButtonRect(cell).width(), 0));
}

void DataGrid::CloseEditBox() {
  if (editBox->isHidden()) return;
  // Else Qt would hand the focus to the next widget.
  if (window()->focusWidget() == editBox) setFocus();
  editBox->hide();
}

bool DataGrid::CommitEdit() {
  if (const std::optional<int> entry = popup->TakeChoice()) {
    return CommitValue(Column(Col()).ValueItems.items.at(*entry).value);
  }
  if (editBox->isHidden()) return true;

  CloseEditBox();
  return !editBox->isModified() ||
         Commit([this] { return Column(Col()).ValueItems.FromText(editBox->text()); }, true);
}

/// False also if the handlers have brought another list into the grid: the key or click that ended the edit
/// was not meant for that one.
bool DataGrid::CommitAndStay() {
  const auto list = rows;
  return CommitEdit() && rows == list;
}

bool DataGrid::CommitValue(Value value) {
  return CanEdit() && Commit([&] { return value; });
}

/// A typed value comes from the edit box, which Save opens again if the value is not taken.
bool DataGrid::Commit(const std::function<Value()>& entered, bool typed) {
  const int column = Col();
  bool pending = false;
  try {
    const ScopedValue inCommit(committing, true);
    Value value = entered();
    if (BeforeColUpdate && !BeforeColUpdate(column, value)) {
      posted.clear();
      if (typed && keepRefused) ReopenEditBox();
      return false;
    }
    if (const QString field = Column(column).DataField; !field.isEmpty()) source->Set(field, value);
    pending = true;
    if (AfterColUpdate) AfterColUpdate(column, value);
  } catch (const Error& error) {
    if (KeepsRefused(error)) {
      posted.clear();
      Refresh();
      if (typed && !pending) ReopenEditBox();
      throw;
    }
    // A value that the field did not even take costs the row none of its other changes.
    if (pending && source) source->CancelUpdate();
    Refuse(error);
    return false;
  }
  Refresh();
  DeliverPosted();
  return true;
}

bool DataGrid::KeepsRefused(const Error& error) const {
  return keepRefused && error.Code() != ErrorCode::RowDeleted;
}

/// With the text that it held.
void DataGrid::ReopenEditBox() {
  editBox->show();
  PlaceEditBox();
  editBox->setFocus();
}

bool DataGrid::Update() {
  const bool taken = CommitEdit();
  // Under a message box of the commit, the row is not yet what the handlers will make of it.
  if (committing || !source) return taken;
  try {
    source->Update();
    return taken;
  } catch (const Error& error) {
    source->CancelUpdate();
    Refuse(error);
    return false;
  }
}

bool DataGrid::Save() {
  const ScopedValue keep(keepRefused, true);
  if (!CommitEdit()) return false;
  if (committing || !source) return true;
  try {
    source->Update();
    return true;
  } catch (const Error& error) {
    if (KeepsRefused(error)) {
      Refresh();
      throw;
    }
    source->CancelUpdate();
    Refuse(error);
    return false;
  }
}

void DataGrid::Refuse(const Error& error) {
  posted.clear();
  Refresh();
  ShowCurrentCell();
  if (DataError) {
    DataError(error);
  } else {
    MsgBox(error.Description());
  }
}

void DataGrid::DeliverPosted() {
  for (const int message : std::exchange(posted, {})) {
    if (PostEvent) PostEvent(message);
  }
}

}  // namespace quorvix
