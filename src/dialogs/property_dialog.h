#pragma once

#include <vector>

#include "dialogs/dialog.h"
#include "editor/name_caches.h"
#include "services/dialog_services.h"

class QCheckBox;

namespace quorvix {

struct EditorState;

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

  PropertyDialog(Recordset& rs, QWidget* owner, const Texts& texts, int helpContext);

  /// Each places a control and binds it to a field. The entries of a list must be there before Edit.
  void AddField(QFormLayout* form, const QString& field, Text caption, QLineEdit* txt,
                QWidget* beside = nullptr);
  void AddField(QFormLayout* form, const QString& field, Text caption, QComboBox* cmb,
                QWidget* beside = nullptr);
  void AddField(QFormLayout* form, const QString& field, Text caption, QCheckBox* chk);
  /// For "DataType" and "StructID" together. The write-back fails if no entry is selected.
  void AddDataTypeField(QFormLayout* form, Text caption, QComboBox* cmb);
  /// For the index text of an item or member, in the project language that is selected. Comes after "Name".
  void AddIndexTextField(QFormLayout* form, Text caption, QLineEdit* txt, EditorState& state);

  /// For a control that the dialog places itself.
  void Bind(const QString& field, QLineEdit* txt);
  /// Bindings are loaded and saved in the order in which they were made.
  void Bind(Binding binding);

  /// The box that names the object: it gets the focus, and OK is disabled while it is blank.
  void SetNameBox(QLineEdit* txt);
  /// Makes OK refuse a name that another row of the table has, and keeps the cache in step.
  void RequireUniqueName(NameCaches& names, NameGroup group, Text refusal = Text::NameInUse);

  /// Whether a bound control shows something else than it was filled with.
  bool IsChanged(const QWidget* control) const;

  void Activate() override;
  bool Validate() override;

  Recordset& rs;

 private:
  struct BoundControl : Binding {
    Value loaded;

    bool IsChanged() const { return !state || state() != loaded; }
  };

  void Load();
  void Save();
  void ReturnToRow();

  Texts texts;
  std::optional<qint64> row;
  std::vector<BoundControl> bindings;
  QLineEdit* nameBox = nullptr;
  std::function<bool()> checkName;
};

}  // namespace quorvix
