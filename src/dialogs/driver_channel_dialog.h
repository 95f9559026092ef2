/*
 * Declares the dialog for host-driver channels, whose controls are created without a parent and
 * handed over when the constructor places them. Loading and saving are private, because they run
 * only through the functions that the constructor binds.
 */
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/channel_dialog.h"
#include "dialogs/choose_button.h"

namespace quorvix {

/// A channel of one of the host's own drivers.
class FDriverDevice : public FDevice {
 public:
  FDriverDevice(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const txtNameQXDriver = new QLineEdit;
  QComboBox* const cmbUniversal = new QComboBox;
  QLineEdit* const txtChoosedDriver = new QLineEdit;
  QToolButton* const cmdChooseDriver = NewEllipsisButton();
  QLineEdit* const txtShortDescDriver = new QLineEdit;
  QLabel* const txtDriverConfigState = new QLabel;
  QLineEdit* const txtCommentQXDriver = new QLineEdit;

 private:
  void LoadDriver();
  void SaveDriver();
  void ChooseDriver();
};

}  // namespace quorvix
