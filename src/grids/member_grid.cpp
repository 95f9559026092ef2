/*
 * Checks and normalizes names and order numbers of structure members, writes each committed cell
 * at once and posts it for the selected rows. An order number depends on the data type: a bit
 * keeps one decimal, other types a whole number. That rule shows up on input, on a change of type
 * and in the display. In a copy, names and order numbers count on from row to row, while other
 * values are the same for each row.
 */
#include "grids/member_grid.h"

#include <cmath>

#include "editor/editor_window.h"
#include "editor/grid_lists.h"
#include "grids/name_numbering.h"
#include "model/data_types.h"
#include "platform/core/numbers.h"
#include "services/messages.h"

namespace quorvix {
namespace {

constexpr int MaxNameAttempts = 10000;

bool AcceptName(const QString& name) {
  // A name that reads as a number is refused as well, with a message of its own.
  if (!name.isEmpty() && !ReadsAsNumber(name)) return true;
  ShowMessageBox(name.isEmpty() ? Text::NameFieldNeedsName : Text::NameIsNumber, PlainBox);
  return false;
}

double RoundToTenths(double number) {
  // 2.34 becomes 23.4, then 23, then 2.3.
  return RoundHalfEven(number * 10) / 10;
}

/// Only the order number of a bit has a decimal: the bit within its byte.
double ReadOrderNumber(QString text, int dataType) {
  if (dataType != DataTypeCode::Bit) return std::trunc(LeadingNumber(text.replace('.', ',')));
  // A bit's text has to be a number as a whole. Otherwise the error below refuses the edit,
  // whereas other types take the leading number.
  if (const std::optional<double> number = ParseNumber(text)) return RoundToTenths(*number);
  throw Error(ErrorCode::TypeMismatch, FilledText(Text::NoOrderNumber, {text}));
}

void ChangeType(Recordset& member, int listValue) {
  FieldValues fields = DataTypeFields(listValue);
  const Value orderNumber = member["OrderNum"];
  // A bit at 4.3 that becomes another elementary type moves to 4. Structures keep their number,
  // and a null stays null.
  if (listValue != DataTypeCode::Bit && listValue <= CombinedDataType::StructureBase && !orderNumber.IsNull())
    fields.push_back({"OrderNum", std::trunc(orderNumber.ToDouble())});
  member.Update(fields);
}

}  // namespace

MemberGrid::MemberGrid(frmtabgridOPC& window, EditorCommands& commands)
    : GridHandlers(window, commands, window.tdbS, "mnuStructMember") {
  grid.BeforeColUpdate = std::bind_front(&MemberGrid::tdbS_BeforeColUpdate, this);
  grid.AfterColUpdate = std::bind_front(&MemberGrid::tdbS_AfterColUpdate, this);
  grid.PostEvent = std::bind_front(&MemberGrid::tdbS_PostEvent, this);
  grid.UnboundColumnFetch = std::bind_front(&MemberGrid::tdbS_UnboundColumnFetch, this);
  grid.FormatText = std::bind_front(&MemberGrid::tdbS_FormatText, this);
  grid.KeyDown = std::bind_front(&MemberGrid::tdbS_KeyDown, this);
}

bool MemberGrid::tdbS_BeforeColUpdate(int column, Value& value) {
  if (FieldOf(column) == u"Name") return AcceptName(value.ToText());
  // `value` is a reference, so the normalized number replaces the typed text.
  if (FieldOf(column) == u"OrderNum") value = ReadOrderNumber(value.ToText(), Rows()["DataType"].ToInt());
  return true;
}

void MemberGrid::tdbS_AfterColUpdate(int column, const Value& value) {
  Recordset& member = Rows();
  if (IsUnbound(column, Text::ItemColumnIndexText)) {
    window.CItemTexts.WriteText(member, value.ToText(), window.dblangs.actualLCID);
    // Leaves before PostCopy, so the text is not copied into other rows.
    return;
  }

  if (IsUnbound(column, Text::MemberColumnDataType)) ChangeType(member, value.ToInt());
  // Writes the pending edit of a bound column. A data type has been written by ChangeType already.
  member.Update();
  PostCopy(column, value);
}

void MemberGrid::tdbS_PostEvent(int column) {
  CopyToSelectedRows(CopyChange(column, postedValue));
}

GridHandlers::RowChange MemberGrid::CopyChange(int column, const Value& value) {
  const QString& field = FieldOf(column);
  if (field == u"Name") return NameNumbering(value.ToText(), {field}, MaxNameAttempts);
  if (field == u"OrderNum") {
    // The counter lives in the change, which is one object for all rows. With 4.1 posted, three
    // selected rows get 4.1, 5.1 and 6.1. Rounding keeps binary fractions from adding up.
    return [next = value.ToDouble()](Recordset& member) mutable {
      member.Update({{"OrderNum", RoundToTenths(next++)}});
    };
  }
  // An empty field means the data type here, since the index text is never posted.
  const FieldValues fields = field.isEmpty() ? DataTypeFields(value.ToInt()) : FieldValues{{field, value}};
  return [fields](Recordset& member) { member.Update(fields); };
}

Value MemberGrid::tdbS_UnboundColumnFetch(Bookmark member, int column) {
  if (IsUnbound(column, Text::MemberColumnDataType)) return DataTypeAt(member);
  return IndexTextAt(member);
}

QString MemberGrid::tdbS_FormatText(Bookmark member, int, const Value& orderNumber) {
  if (orderNumber.IsNull()) return {};
  const double number = orderNumber.ToDouble();
  // A bit at 3 shows as 3.0. For other types a stored decimal is cut off in the display only.
  return DataTypeAt(member) == DataTypeCode::Bit ? QString::number(number, 'f', 1)
                                                 : PlainNumber(std::trunc(number));
}

void MemberGrid::tdbS_KeyDown(KeyStroke& key) {
  if (key.Is(Qt::Key_PageUp) || key.Is(Qt::Key_PageDown)) {
    // Paging ends the selection, and the key stays unconsumed.
    selectionMode.Reset();
    grid.ClearSelection();
    return;
  }

  if (key.Is(Qt::Key_C, Qt::ControlModifier)) {
    if (!grid.SelBookmarks().empty()) RunTool("Copy");
  } else if (key.Is(Qt::Key_V, Qt::ControlModifier)) {
    RunTool("Paste");
  } else if (key.Is(Qt::Key_O, Qt::ControlModifier)) {
    SortByCurrentColumn();
  } else {
    StepColumn(grid, key);
    selectionMode.HandleKey(grid, key);
    HandleCommandKey(key);
    return;
  }
  key.Consume();
}

void MemberGrid::SortByCurrentColumn() {
  const int column = grid.Col();
  if (column < 0 || !window.VerifyAdds()) return;

  // The data type column has no field of its own and sorts by the two behind it. For the index
  // text the key is empty, which gives the order of the IDs.
  ToggleSortKey(IsUnbound(column, Text::MemberColumnDataType) ? "DataType, StructID" : FieldOf(column));
  RequeryRSTabStructMembers(window);
}

}  // namespace quorvix
