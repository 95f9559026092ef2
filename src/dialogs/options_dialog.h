#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "dialogs/choose_button.h"
#include "dialogs/dialog.h"

namespace quorvix {

class ColumnLists;
class DataGrid;
class frmtabgridOPC;

enum class OptionsResult { NotWritten, AliasSwitched, Written };

/// The editor's options: font, switches, the columns of the four grids, and the alias function.
class FConfigEditor : public Dialog {
 public:
  explicit FConfigEditor(frmtabgridOPC& frm);

  void LoadConfigEditor();
  /// Changes the window and its settings. A refused alias switch is reported, and nothing is written.
  OptionsResult WritebackConfigDialog();

  ColumnLists& ListsOf(const DataGrid& grid) const;

  QLineEdit* const txtEditorFont = new QLineEdit;
  QToolButton* const cmdEditorFont = NewEllipsisButton();
  QCheckBox* const chkDelQuestion = new QCheckBox;
  QCheckBox* const chkShowStatusBar = new QCheckBox;
  QCheckBox* const chkSaveOnExit = new QCheckBox;
  QCheckBox* const chkSwitchView = new QCheckBox;

 private:
  struct GridPage {
    DataGrid& grid;
    QString settingsKey;
    ColumnLists* lists;
  };

  QFormLayout* AddGridPage(DataGrid& grid, const QString& settingsKey, Text title, Text existing,
                           Text chosen);
  void ShowFont(const QFont& font);
  void ChooseFont();
  void chkSwitchView_Click();
  bool ConfirmAliasOff();
  bool SwitchAlias(int switchview);

  frmtabgridOPC& frm;
  std::vector<GridPage> gridPages;
};

/// Lets the user edit the options. After AliasSwitched the editor has to be reloaded.
OptionsResult ShowConfigEditor(frmtabgridOPC& window);

}  // namespace quorvix
