#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include <array>

#include "dialogs/dialog.h"

class QFileDialog;

namespace quorvix {

class frmtabgridOPC;

/// The items that an export writes or an import updates.
enum class ItemScope { Selection, Node, Project };

/// What the dialogs of export and import share: the choice of the items and of the file.
class CSVDialog : public Dialog {
 public:
  ItemScope Scope() const;

  QString FilePath;  ///< empty until a file is chosen
  /// In the order of ItemScope.
  const std::array<QRadioButton*, 3> optSelItems{new QRadioButton, new QRadioButton, new QRadioButton};

 protected:
  struct Captions {
    Text title, frame, selection, channel, group, project;
  };

  CSVDialog(frmtabgridOPC& window, const Captions& captions);

  void EnableScopes(bool enabled);

  QFileDialog* const cdlFile;

 private:
  const bool hasSelection;
};

/// Asks for the file on OK, and stays open if none is chosen.
class FExportToCSV : public CSVDialog {
 public:
  explicit FExportToCSV(frmtabgridOPC& window);

 private:
  bool Validate() override;
};

/// Asks for the file as soon as it is shown. Without one it can only be cancelled.
class FImportFromCSV : public CSVDialog {
 public:
  explicit FImportFromCSV(frmtabgridOPC& window);

  QCheckBox* const chkInsertNewItems = new QCheckBox;
  QCheckBox* const chkInsertAllItemsAsNew = new QCheckBox;

 private:
  void Activate() override;
};

/// The two commands, with their dialogs.
void ExportToCSV(frmtabgridOPC& window);
void ImportFromCSV(frmtabgridOPC& window);

}  // namespace quorvix
