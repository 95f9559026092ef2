#pragma once

#include "platform/sdk/variable_chooser.h"

namespace quorvix {

/// Offers the open project's single values, each as "channel.item"; an internal variable by its name alone.
/// Numeric takes numbers and Booleans, Control only the whole ones among them.
class VariableList : public VariableChooser {
 public:
  QString ChooseVariable(QWidget* owner, const QString& current, VariableFilter filter) override;
};

}  // namespace quorvix
