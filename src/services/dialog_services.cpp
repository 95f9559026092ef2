/*
 * Moves values between widgets and recordset fields. A combo box carries an int as each entry's
 * data, and selecting, reading and storing go by that number, not by the text shown. Text boxes go
 * through FieldToTextBox and TextBoxToField, both of which choose the conversion by the field's
 * type, so a change to one usually needs its counterpart in the other.
 */
#include "services/dialog_services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

#include "platform/core/numbers.h"
#include "platform/db/recordset.h"
#include "platform/ui/grid_column.h"

namespace quorvix {
namespace {

QString ShownText(const FieldInfo& field, const Value& value) {
  if (value.IsNull() || value.IsText()) return value.ToText();
  switch (field.type) {
    case FieldType::Single: return PlainNumber(value.ToDouble(), SingleDigits);
    case FieldType::Double: return PlainNumber(value.ToDouble());
    default: return value.ToText();
  }
}

}  // namespace

void LocalizeControl(QWidget* control, Text caption) {
  const QString text = GetResourceText(caption);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    frame->setTitle(text);
  } else {
    control->setWindowTitle(text);
  }
}

ComboEntries ComboEntriesOf(const ValueList& values) {
  ComboEntries entries;
  for (const ValueItem& item : values.items) entries.push_back({item.display, item.value.ToInt()});
  return entries;
}

void FillComboBox(QComboBox* cmb, const ComboEntries& entries, const Value& selectedData) {
  // Stands outside the blocker, so handlers still hear that the old selection has gone.
  cmb->clear();
  {
    // Adding selects the first entry, which is no choice that a handler should hear of.
    const QSignalBlocker quiet(cmb);
    for (const ComboEntry& entry : entries) cmb->addItem(entry.text, entry.data);
    cmb->setCurrentIndex(-1);
  }
  // Runs after the blocker has ended, with no entry selected. Handlers therefore hear of a
  // selection only if an entry is found; going from -1 to -1 raises no signal.
  SelectComboItemByData(cmb, selectedData);
}

void SelectComboItemByData(QComboBox* cmb, const Value& data) {
  // findData answers -1 for an unknown number, which clears the selection just as Null does.
  cmb->setCurrentIndex(data.IsNull() ? -1 : cmb->findData(data.ToInt()));
}

Value SelectedComboData(const QComboBox* cmb) {
  return cmb->currentIndex() < 0 ? Value() : Value(cmb->currentData().toInt());
}

void ComboItemDataToField(Recordset& rs, const QString& field, const QComboBox* cmb) {
  if (cmb->currentIndex() >= 0) rs.Set(field, SelectedComboData(cmb));
}

void FieldToTextBox(const Recordset& rs, const QString& field, QLineEdit* txt) {
  const QString text = ShownText(rs.Field(field), rs[field]);
  // A QLineEdit cuts its text to maxLength, and TextBoxToField would then store the shortened
  // text. The limit is lifted for good, not only for this text.
  if (text.size() > txt->maxLength()) txt->setMaxLength(std::numeric_limits<int>::max());
  txt->setText(text);
  // Setting the text leaves the cursor at the end, where a long text would show only its tail.
  txt->setCursorPosition(0);
}

void TextBoxToField(Recordset& rs, const QString& field, const QLineEdit* txt) {
  const FieldInfo& info = rs.Field(field);
  const QString text = txt->text();
  switch (info.type) {
    case FieldType::SmallInt: rs.Set(field, LeadingWord(text)); break;
    case FieldType::Integer: rs.Set(field, LeadingNumber(text)); break;
    case FieldType::Single:
    case FieldType::Double: rs.Set(field, LeadingDecimal(text)); break;
    // A text of unlimited length, such as a comment, has no special form for being empty.
    case FieldType::Text:
      // A limited text field gets the special empty value. With a maxLength of 0 the empty text is
      // stored as it is.
      rs.Set(field, text.isEmpty() && info.maxLength > 0 ? Value::StoredEmptyText() : text);
      break;
    // A text box does not write to fields of these types; they keep their value.
    case FieldType::Boolean:
    case FieldType::Other: break;
  }
}

}  // namespace quorvix
