#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "dialogs/property_dialog.h"

namespace quorvix {

class FStructure : public PropertyDialog {
 public:
  FStructure(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const TxtName = new QLineEdit;
  QCheckBox* const chkOrderByOffset = new QCheckBox;
  QLineEdit* const txtComment = new QLineEdit;
};

/// Lets the user edit the structure on which the recordset stands.
void EditStructure(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
