/*
 * Runs a modal dialog over one recordset row from a list of bindings that derived constructors
 * build up. Edit loads each binding and notes what its control then shows; after OK, the bindings
 * whose state differs from that note are saved in one transaction. The row is kept as a bookmark
 * and sought again before loading and before saving. Order matters, since a binding may rely on
 * what an earlier one has loaded.
 */
#include "dialogs/property_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "editor/editor_window.h"
#include "model/data_types.h"
#include "platform/db/transaction.h"
#include "services/messages.h"

namespace quorvix {
namespace {

// A Null DataType with StructID 0 gives an empty Value; with another StructID the pair is still
// combined.
Value ListedDataType(const Recordset& rs) {
  const CombinedDataType type{rs["DataType"].ToInt(), rs["StructID"].ToInt()};
  return rs["DataType"].IsNull() && type.StructID == 0 ? Value() : Value(type.ListValue());
}

}  // namespace

PropertyDialog::PropertyDialog(Recordset& rs, frmtabgridOPC& window, const Texts& texts, int helpContext)
    : Dialog(&window, texts.title, helpContext),
      rs(rs),
      fDblName(window),
      texts(texts),
      row(rs.CurrentBookmark()) {}

bool PropertyDialog::Edit() {
  try {
    Load();
  } catch (const Error& error) {
    ShowFailure(texts.initFailed, error);
    return false;
  }

  if (!ShowModal()) return false;

  try {
    Save();
  } catch (const Error& error) {
    // The resync may fail as well. Its error is dropped so that the message below tells the first
    // one.
    IgnoreFailure([this] { rs.Resync(); });
    ShowFailure(texts.writeBackFailed, error);
  }
  return true;
}

void PropertyDialog::Load() {
  ReturnToRow();
  for (BoundControl& binding : bindings) {
    if (binding.load) binding.load();
    // Noted from the control, not from the field: if a Null shows as an unticked box, false is
    // noted, and the field is not written unless the user ticks the box.
    if (binding.state) binding.loaded = binding.state();
  }
}

bool PropertyDialog::Validate() {
  // Stops at the first check that fails, so the user gets one refusal at a time, in the order of
  // the Require calls.
  return std::ranges::all_of(checks, [](const auto& check) { return check(); });
}

void PropertyDialog::Save() {
  std::vector<BoundControl> changed;
  // Chosen before any save runs. A binding without state always counts as changed, even one that
  // has no save, hence the test in the loop below.
  std::ranges::copy_if(bindings, std::back_inserter(changed), &BoundControl::IsChanged);
  if (changed.empty()) return;

  Transaction transaction(rs.ActiveConnection());
  ReturnToRow();
  for (const BoundControl& binding : changed) {
    if (binding.save) binding.save();
  }
  rs.Update();
  transaction.Commit();
}

/// Reads the row anew. The recordset may have been moved by a re-query, and the row deleted by others.
void PropertyDialog::ReturnToRow() {
  // row is empty if the recordset had no current row at construction; that ends in the same error
  // as a deleted row.
  if (!row || !rs.MoveTo(*row)) throw Error(ErrorCode::RowDeleted, GetResourceText(Text::RecordDeleted));
}

void PropertyDialog::TakeListsFromGrid(const DataGrid& grid,
                                       std::vector<std::pair<QComboBox*, QString>> columns) {
  Bind({.load = [&grid, columns = std::move(columns)] {
    for (const auto& [list, column] : columns)
      FillComboBox(list, ComboEntriesOf(grid.Column(grid.ColumnIndex(column)).ValueItems));
  }});
}

void PropertyDialog::AddField(QFormLayout* form, const QString& field, Text caption, QLineEdit* txt,
                              QWidget* beside) {
  AddRow(form, caption, txt, beside);
  Bind(field, txt);
}

void PropertyDialog::AddField(QFormLayout* form, const QString& field, Text caption, QComboBox* cmb,
                              QWidget* beside) {
  AddRow(form, caption, cmb, beside);
  Bind({.control = cmb,
        .load = [=, this] { SelectComboItemByData(cmb, rs[field]); },
        .state = [=] { return SelectedComboData(cmb); },
        .save = [=, this] { ComboItemDataToField(rs, field, cmb); }});
}

void PropertyDialog::AddField(QFormLayout* form, const QString& field, Text caption, QCheckBox* chk) {
  AddWideRow(form, caption, chk);
  Bind({.control = chk,
        .load = [=, this] { chk->setChecked(rs[field].ToBool()); },
        .state = [=] { return chk->isChecked(); },
        .save = [=, this] { rs.Set(field, chk->isChecked()); }});
}

void PropertyDialog::AddDataTypeField(QFormLayout* form, Text caption, QComboBox* cmb) {
  AddRow(form, caption, cmb);
  Bind({.control = cmb,
        .load = [=, this] { SelectComboItemByData(cmb, ListedDataType(rs)); },
        .state = [=] { return SelectedComboData(cmb); },
        .save =
            [=, this] {
              // One entry stands for both fields, so they are set together and no StructID of the
              // former type stays behind.
              const auto type = CombinedDataType::FromListValue(SelectedComboData(cmb).ToInt());
              rs.Set("DataType", type.DataType);
              rs.Set("StructID", type.StructID);
            }});
  RequireSelection(cmb, Text::NoDataTypeSelected);
}

void PropertyDialog::AddIndexTextField(QFormLayout* form, Text caption, QLineEdit* txt) {
  AddRow(form, caption, txt);
  CIndexTexts& indexTexts = fDblName.CItemTexts;
  // Fixed at construction, so the text is written back in the language in which it was read.
  const int lcid = fDblName.dblangs.actualLCID;
  EnableRow(txt, indexTexts.bInit);
  Bind({.control = txt,
        .load = [=, this, &indexTexts] { txt->setText(indexTexts.ReadText(rs, lcid)); },
        .state = [=] { return txt->text(); },
        .save =
            [=, this, &indexTexts] {
              rs.Set("TextID", indexTexts.ChangeItemText(TextOwner::Of(rs), TextIdOf(rs), txt->text(), lcid));
            }});
}

void PropertyDialog::Bind(const QString& field, QLineEdit* txt) {
  Bind({.control = txt,
        .load = [=, this] { FieldToTextBox(rs, field, txt); },
        .state = [=] { return txt->text(); },
        .save = [=, this] { TextBoxToField(rs, field, txt); }});
}

void PropertyDialog::Bind(Binding binding) {
  bindings.push_back({std::move(binding)});
}

void PropertyDialog::SetNameBox(QLineEdit* txt) {
  nameBox = txt;
  const auto enableOk = [this] { CmdOk->setEnabled(!nameBox->text().trimmed().isEmpty()); };
  On(nameBox, &QLineEdit::textChanged, enableOk);
  // A box that starts out blank has not fired textChanged, so the button is set once by hand.
  enableOk();
}

void PropertyDialog::Require(std::function<bool()> check) {
  checks.push_back(std::move(check));
}

void PropertyDialog::RequireUniqueName(NameGroup group, Text refusal) {
  NameCaches& names = fDblName.names;
  Require([=, this, &names] {
    // An unchanged name passes, since it is the row's own. IsChanged knows the box only through a
    // binding that names it as control; without one, every name would pass.
    if (!IsChanged(nameBox)) return true;
    // These tables have no unique index, and other programs write to them too.
    names.NamesInGroup(rs, group);
    return names.TestNameInGroup(nameBox->text(), group) || Refuse(refusal, nameBox);
  });
  // Has no load, so it notes the text that the binding of the name field has put into the box.
  // Made before that binding, it would note a blank and take a loaded name for a changed one.
  Bind({.state = [this] { return nameBox->text(); },
        .save =
            [=, this, &names] {
              // Both names are captured now, by value; the cache follows only once the row is
              // committed.
              rs.ActiveConnection().AfterCommit(
                  [&names, group, oldName = rs.UnderlyingValue("Name").ToText(), name = nameBox->text()] {
                    names.ChangeNameInGroup(oldName, name, group);
                  });
            }});
}

void PropertyDialog::RequireSelection(QComboBox* cmb, Text refusal) {
  Require([=, this] { return cmb->currentIndex() >= 0 || Refuse(refusal, cmb); });
}

bool PropertyDialog::IsChanged(const QWidget* control) const {
  return std::ranges::any_of(bindings, [&](const BoundControl& binding) {
    return binding.control == control && binding.IsChanged();
  });
}

std::optional<Bookmark> PropertyDialog::RowWithKey(const QString& index, const Row& key) const {
  // A recordset of its own, so that the search does not move rs off the edited row.
  Recordset table(rs.ActiveConnection(), rs.GetSource().table, LockType::ReadOnly);
  return OpenRecordset(table).Seek(index, key) ? table.CurrentBookmark() : std::nullopt;
}

bool PropertyDialog::OtherRowHasKey(const QString& index, const Row& key) const {
  const std::optional<Bookmark> found = RowWithKey(index, key);
  // The edited row is no duplicate of itself, so finding it answers false.
  return found && found != row;
}

void PropertyDialog::Activate() {
  if (nameBox) Focus(nameBox);
}

}  // namespace quorvix
