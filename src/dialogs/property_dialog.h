#pragma once

#include <vector>

#include "dialogs/dialog.h"
#include "editor/name_caches.h"
#include "platform/db/recordset.h"
#include "services/dialog_services.h"

class QCheckBox;

namespace quorvix {

class DataGrid;
class frmtabgridOPC;

/// A dialog on the current row of a recordset. Its constructor lists each field once, with its caption
/// and its control; Edit walks that list to fill the controls and to write them back.
///
/// Only what the user changed is written, so a Null stays Null, and what another program wrote into the
/// other fields meanwhile survives.
class PropertyDialog : public Dialog {
 public:
  /// Fills the dialog, shows it and, after OK, writes back in one transaction. A failure is reported and
  /// leaves the file as it was. Tells whether the user confirmed, even if the write-back then failed.
  bool Edit();

 protected:
  struct Texts {
    Text title;
    Text initFailed;
    Text writeBackFailed;
  };

  /// Ties a control to what it edits. Any of the steps may be left out.
  struct Binding {
    QWidget* control = nullptr;
    std::function<void()> load;
    /// What the control shows. If it is what load left, save is skipped.
    std::function<Value()> state;
    /// Sets fields of the row, or writes other rows. Effects outside the file belong in AfterCommit.
    std::function<void()> save;
  };

  PropertyDialog(Recordset& rs, frmtabgridOPC& window, const Texts& texts, int helpContext);

  /// Makes lists offer exactly what columns of a grid do, each named by its key. Comes before their fields.
  void TakeListsFromGrid(const DataGrid& grid, std::vector<std::pair<QComboBox*, QString>> columns);

  /// Each places a control and binds it to a field.
  void AddField(QFormLayout* form, const QString& field, Text caption, QLineEdit* txt,
                QWidget* beside = nullptr);
  void AddField(QFormLayout* form, const QString& field, Text caption, QComboBox* cmb,
                QWidget* beside = nullptr);
  void AddField(QFormLayout* form, const QString& field, Text caption, QCheckBox* chk);
  /// For "DataType" and "StructID" together. One of the entries has to be selected.
  void AddDataTypeField(QFormLayout* form, Text caption, QComboBox* cmb);
  /// For the index text of an item or member, in the project language that is selected. Comes after "Name".
  void AddIndexTextField(QFormLayout* form, Text caption, QLineEdit* txt);

  /// For a control that the dialog places itself.
  void Bind(const QString& field, QLineEdit* txt);
  /// Bindings are loaded and saved in the order in which they were made.
  void Bind(Binding binding);

  /// The box that names the object: it gets the focus, and OK is disabled while it is blank.
  void SetNameBox(QLineEdit* txt);

  /// OK leaves the dialog open, with all that was entered, unless every check answers true.
  void Require(std::function<bool()> check);
  /// Refuses a name that the table has, and keeps the cache in step.
  void RequireUniqueName(NameGroup group, Text refusal = Text::NameInUse);
  /// The refusal says what is missing.
  void RequireSelection(QComboBox* cmb, Text refusal);

  /// Whether a bound control shows something else than it was filled with.
  bool IsChanged(const QWidget* control) const;
  /// The row of the table that has this key in an index, without regard to case.
  std::optional<Bookmark> RowWithKey(const QString& index, const Row& key) const;
  bool OtherRowHasKey(const QString& index, const Row& key) const;

  void Activate() override;

  Recordset& rs;
  frmtabgridOPC& fDblName;

 private:
  struct BoundControl : Binding {
    Value loaded;

    bool IsChanged() const { return !state || state() != loaded; }
  };

  void Load();
  bool Validate() final;
  void Save();
  void ReturnToRow();

  Texts texts;
  std::optional<Bookmark> row;
  std::vector<BoundControl> bindings;
  std::vector<std::function<bool()>> checks;
  QLineEdit* nameBox = nullptr;
};

}  // namespace quorvix
