#include "dialogs/options_dialog.h"

#include <QApplication>
#include <QFontDialog>
#include <QFormLayout>

#include "dialogs/column_lists.h"
#include "editor/column_orders.h"
#include "editor/editor_window.h"
#include "model/alias_function.h"
#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {
namespace {

/// Copies only what the settings can hold, so that the font looks the same after a restart.
void CopyFont(const QFont& source, QWidget& target) {
  QFont font(source.family(), source.pointSize(), source.weight());
  font.setItalic(source.italic());
  font.setStrikeOut(source.strikeOut());
  font.setUnderline(source.underline());
  target.setFont(font);
}

}  // namespace

FConfigEditor::FConfigEditor(frmtabgridOPC& frm)
    : Dialog(&frm, Text::OptionsTitle, HelpContext::Editor), frm(frm) {
  QFormLayout* common = AddPage(Text::OptionsCommonPage);
  AddRow(common, Text::OptionsEditorFont, txtEditorFont, cmdEditorFont);
  AddWideRow(common, Text::OptionsRequestOnDelete, chkDelQuestion);
  AddWideRow(common, Text::OptionsShowStatusBar, chkShowStatusBar);
  AddWideRow(common, Text::OptionsSaveOnExit, chkSaveOnExit);

  QFormLayout* items = AddGridPage(frm.tdbI, "tdbI", Text::OptionsItemPage, Text::OptionsItemExisting,
                                   Text::OptionsItemChosen);
  AddWideRow(items, Text::OptionsAliasFunction, chkSwitchView);
  AddGridPage(frm.tdbU, "tdbU", Text::OptionsUnitPage, Text::OptionsUnitExisting, Text::OptionsUnitChosen);
  AddGridPage(frm.tdbS, "tdbS", Text::OptionsStructurePage, Text::OptionsStructureExisting,
              Text::OptionsStructureChosen);
  AddGridPage(frm.tdbG, "tdbG", Text::OptionsGroupPage, Text::OptionsStructureExisting,
              Text::OptionsStructureChosen);

  txtEditorFont->setReadOnly(true);
  txtEditorFont->setFocusPolicy(Qt::NoFocus);
  On(cmdEditorFont, &QToolButton::clicked, [this] { ChooseFont(); });
  On(chkSwitchView, &QCheckBox::clicked, [this] { chkSwitchView_Click(); });
}

QFormLayout* FConfigEditor::AddGridPage(DataGrid& grid, const QString& settingsKey, Text title, Text existing,
                                        Text chosen) {
  QFormLayout* page = AddPage(title);
  gridPages.push_back(
      {grid, settingsKey, new ColumnLists(GetResourceText(existing), GetResourceText(chosen))});
  page->addRow(gridPages.back().lists);
  return page;
}

ColumnLists& FConfigEditor::ListsOf(const DataGrid& grid) const {
  return *std::ranges::find(gridPages, &grid, [](const GridPage& page) { return &page.grid; })->lists;
}

void FConfigEditor::LoadConfigEditor() {
  ShowFont(frm.tdbI.font());
  for (const auto& [grid, settingsKey, lists] : gridPages) {
    const QString split = grid.SplitCount() > 1 ? ".Splits(1)" : "";
    lists->FillColumnLists(grid, frm.inits, settingsKey + split + ".Columns");
  }
  chkSwitchView->setChecked(frm.switchview == AliasOn);
  chkSwitchView_Click();
  chkSaveOnExit->setChecked(frm.inits.ReadAValueFromCInits("SaveOnExit", false).ToBool());
  chkDelQuestion->setChecked(frm.inits.ReadAValueFromCInits("RequestOnDelete", false).ToBool());
  chkShowStatusBar->setChecked(!frm.sb->isHidden());
}

void FConfigEditor::ShowFont(const QFont& font) {
  CopyFont(font, *txtEditorFont);
  txtEditorFont->setText(font.family());
}

void FConfigEditor::ChooseFont() {
  // The dialog lists only installed families, so it starts on the one that is really shown.
  QFont shown = txtEditorFont->font();
  shown.setFamily(txtEditorFont->fontInfo().family());
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, shown, this);
  if (chosen) ShowFont(font);
}

void FConfigEditor::chkSwitchView_Click() {
  if (!chkSwitchView->isChecked() && frm.switchview == AliasOn) {
    chkSwitchView->setChecked(true);  // until the user has agreed
    chkSwitchView->setChecked(!ConfirmAliasOff());
  }
  ListsOf(frm.tdbI).OfferItemIdColumn(chkSwitchView->isChecked());
}

bool FConfigEditor::ConfirmAliasOff() {
  const QString question =
      GetResourceText(Text::AliasOffResetsNames) + '\n' + GetResourceText(Text::ConfirmContinue);
  const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Help;
  const auto answer = ShowMessageBox(question, {QMessageBox::Question, buttons});
  if (answer == QMessageBox::Help) ShowHelpContext(this, HelpContext::Editor);
  return answer == QMessageBox::Yes;
}

bool FConfigEditor::SwitchAlias(int switchview) {
  try {
    const WaitPointer wait;
    SwitchAliasFunction(frm, switchview);
    return true;
  } catch (const Error& error) {
    if (error.Code() != ErrorCode::DuplicateKey) throw;
    QApplication::beep();
    ShowMessageBox(Text::DuplicateItemIDs, {.title = GetResourceText(Text::IntegrityError)});
    return false;
  }
}

OptionsResult FConfigEditor::WritebackConfigDialog() {
  const int switchview = chkSwitchView->isChecked() ? AliasOn : AliasOff;
  const bool switches = switchview != frm.switchview;
  if (switches && !SwitchAlias(switchview)) return OptionsResult::NotWritten;

  CopyFont(txtEditorFont->font(), *frm.widget());
  for (const auto& [grid, settingsKey, lists] : gridPages) {
    CopyFont(txtEditorFont->font(), grid);
    lists->ApplyColumnLists(grid);
    frm.inits.GetInitFromControl(settingsKey);
  }
  SaveColumnOrders(frm);
  frm.inits.WriteAValueToCInits("SaveOnExit", chkSaveOnExit->isChecked());
  frm.inits.WriteAValueToCInits("RequestOnDelete", chkDelQuestion->isChecked());
  frm.sb->setVisible(chkShowStatusBar->isChecked());
  frm.inits.GetInitFromControl("sb");
  return switches ? OptionsResult::AliasSwitched : OptionsResult::Written;
}

OptionsResult ShowConfigEditor(frmtabgridOPC& window) {
  OptionsResult result = OptionsResult::NotWritten;
  FConfigEditor dialog(window);
  try {
    dialog.LoadConfigEditor();
  } catch (const Error& error) {
    ShowFailure(Text::OptionsInitFailed, error);
    return result;
  }
  if (!dialog.ShowModal()) return result;

  try {
    result = dialog.WritebackConfigDialog();
  } catch (const Error& error) {
    ShowMessageBox(error.Description() + "Fehlernummer:" + QString::number(error.Number()),
                   {.title = "WritebackConfigDialog"});
  }
  if (result == OptionsResult::NotWritten) ShowMessageBox(Text::OptionsWriteBackFailed);
  return result;
}

}  // namespace quorvix
