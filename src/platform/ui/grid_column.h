#pragma once

#include <QIcon>

#include <optional>
#include <vector>

#include "platform/core/value.h"

namespace quorvix {

struct ValueItem {
  Value value;
  QString display;
};

enum class Presentation { Text, ComboBox, CheckBox };

/// The values that a column knows by name. A cell shows the name in place of the value.
struct ValueList {
  Presentation presentation = Presentation::Text;
  std::vector<ValueItem> items;
  bool firstIsDefault = false;  ///< the first entry stands for a value that matches none
  bool allowsOthers = false;    ///< a text that is not listed may be typed

  /// The position of the entry that stands for a value.
  std::optional<int> Find(const Value& value) const;
  /// What a typed text stands for. Fails for one that the list does not allow.
  Value FromText(const QString& text) const;

  bool DropsDown() const { return presentation == Presentation::ComboBox && !items.empty(); }
};

struct GridColumn {
  QString DataField;  ///< empty for an unbound column
  QString Caption;
  ValueList ValueItems;
  QIcon ButtonPicture;       ///< gives the current cell a button; a combo box has one in any case
  bool FormatEvent = false;  ///< the text shown comes from the grid's FormatText
  bool Locked = false;       ///< neither keys nor clicks nor its button change a cell

  /// What settings and sort keys call the column.
  QString Key() const { return DataField.isEmpty() ? Caption : DataField; }
  bool HasButton() const {
    return !Locked && (!ButtonPicture.isNull() || ValueItems.presentation == Presentation::ComboBox);
  }
};

}  // namespace quorvix
