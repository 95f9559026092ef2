#pragma once

#include <array>

#include "editor/name_caches.h"
#include "model/editor_state.h"
#include "model/recordset_services.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/embedded_window.h"
#include "platform/ui/menu_bands.h"
#include "services/settings_store.h"

class QComboBox;
class QLabel;
class QStackedLayout;
class QToolBar;

namespace quorvix {

/// The editor's window: four grids in one place, of which one is in front, below a menu bar and a tool bar.
/// It shows the node that `PID` names. What the user's keys and clicks do is up to others.
class frmtabgridOPC : public EmbeddedWindow, public EditorState {
 public:
  frmtabgridOPC();
  ~frmtabgridOPC() override;

  /// Reads the settings, the languages and the simulation catalogue, and fills the controls. The project must
  /// be open. The settings of an earlier window, if given, take the place of those in the file.
  void Form_Load(const CInit* earlierSettings = nullptr);
  /// Gives the grids their columns and their recordsets.
  void DefineGrids();
  /// Writes the layout to the settings file, unless "SaveOnExit" is off.
  void SaveSettings();

  /// Commits what is pending in the grids; a refusal is reported. Tells whether nothing was refused.
  bool VerifyAdds();

  /// Before a unit class or structure is shown, the pending row of its grid is written. A refusal is shown
  /// and keeps what was typed; then the answer is false, and the node shown is to stay.
  bool SaveRowBeforeShowing(const QString& key);
  /// Makes the node the one shown, with its grid in front and its list read anew. The tree is left alone.
  void ShowNode(const QString& key);
  /// Shows the node that the tree has selected, unless that is shown already. The group grid stays in
  /// front for a group. Call it after anything that may have removed or selected a node.
  void FollowTree();
  /// Whether the group grid is in front. `PID` then follows its current row.
  bool ShowsGroupGrid() const { return &FrontGrid() == &tdbG; }
  void SwitchGrids(const QString& ndkey);
  DataGrid& FrontGrid() const;
  std::array<DataGrid*, 4> Grids() { return {&tdbI, &tdbS, &tdbU, &tdbG}; }

  /// Titles the window after a node of the tree.
  void MakeMyCaption(const QString& key);

  /// Raised by ShowNode, and when FollowTree changes the group.
  std::function<void(const QString& key)> NodeShown;
  /// The key of the button: "Devices", "Groups" or "GroupWizzard".
  std::function<void(const QString& button)> ButtonClick;

  CInit inits;
  NameCaches names;

  DataGrid tdbI{2};
  DataGrid tdbS{2};
  DataGrid tdbG{2};
  DataGrid tdbU{1};
  MenuBands* const abr;
  QToolBar* const tbrfunc;
  QComboBox* const cmbLanguage;
  QWidget* const sb;

 private:
  void AddToolButtons();
  void InitLanguageComboBox(int LCID);
  void dblangs_LanguageChanged();
  void ShowStatusCounters();
  QString SettingsPath() const;

  QStackedLayout* const gridStack;
  std::vector<QLabel*> panels;
};

}  // namespace quorvix
