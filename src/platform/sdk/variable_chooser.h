#pragma once

#include "platform/sdk/components.h"

class QWidget;

namespace quorvix {

enum class VariableFilter {
  Control = 16,  ///< variables that can switch something
  Numeric = 32,
};

/// The host's list of the open project's variables.
class VariableChooser : public Component {
 public:
  static constexpr auto ProgId = "Quorvix.VariableChooser";

  /// The name that the user chose, or the empty text.
  virtual QString ChooseVariable(QWidget* owner, const QString& current, VariableFilter filter) = 0;
};

}  // namespace quorvix
