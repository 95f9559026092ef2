#pragma once

#include <QCheckBox>

#include "dialogs/property_dialog.h"
#include "services/input_filter.h"

namespace quorvix {

/// What the dialogs of the two kinds of channel share: the title, the rules for the name, and "Enabled".
class FDevice : public PropertyDialog {
 public:
  QCheckBox* const chkEnabled = new QCheckBox;

 protected:
  FDevice(Recordset& rs, frmtabgridOPC& window);

  /// To be called once the pages are there.
  void AddSharedFields(QLineEdit* nameBox);

 private:
  CCheckField nameFilter;
};

/// Lets the user edit the channel on which the recordset stands. Tells whether that was confirmed, even if
/// the write-back then failed.
bool EditDevice(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
