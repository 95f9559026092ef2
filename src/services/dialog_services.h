#pragma once

#include <vector>

#include "platform/core/value.h"
#include "services/texts.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace quorvix {

class Recordset;
struct ValueList;

/// The text of a label or button, the title of a frame, or else the title of a window.
void LocalizeControl(QWidget* control, Text caption);

struct ComboEntry {
  QString text;
  int data = 0;
};
using ComboEntries = std::vector<ComboEntry>;

/// The entries that a column of a grid offers.
ComboEntries ComboEntriesOf(const ValueList& values);

/// The entries for a table of codes and their captions.
template <typename Code, size_t Count>
ComboEntries ComboEntriesOf(const std::pair<Code, Text> (&table)[Count]) {
  ComboEntries entries;
  for (const auto& [code, caption] : table)
    entries.push_back({GetResourceText(caption), static_cast<int>(code)});
  return entries;
}

/// Replaces the entries, and selects as SelectComboItemByData does.
void FillComboBox(QComboBox* cmb, const ComboEntries& entries, const Value& selectedData = {});
/// Selects the first entry with that number; nothing for Null or for a number that no entry has.
void SelectComboItemByData(QComboBox* cmb, const Value& data);
/// The number of the selected entry; Null without one.
Value SelectedComboData(const QComboBox* cmb);
/// Without a selected entry the field keeps its value.
void ComboItemDataToField(Recordset& rs, const QString& field, const QComboBox* cmb);

/// Floating-point numbers are shown with a decimal point in every locale.
void FieldToTextBox(const Recordset& rs, const QString& field, QLineEdit* txt);
/// A number field takes the number that the text begins with, a floating-point one also with a comma.
/// The change is left pending; a value that the field cannot hold is refused.
void TextBoxToField(Recordset& rs, const QString& field, const QLineEdit* txt);

}  // namespace quorvix
