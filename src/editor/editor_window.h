#pragma once

#include <QMdiSubWindow>

#include <array>

#include "editor/name_caches.h"
#include "model/editor_state.h"
#include "model/recordset_services.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/menu_bands.h"
#include "services/settings_store.h"

class QComboBox;
class QLabel;
class QStackedLayout;
class QToolBar;

namespace quorvix {

/// The editor's window: four grids in one place, of which one is in front, below a menu bar and a tool bar.
/// It shows the node that `PID` names. What the user's keys and clicks do is up to others.
class frmtabgridOPC : public QMdiSubWindow, public EditorState {
 public:
  frmtabgridOPC();
  ~frmtabgridOPC() override;

  /// Reads the settings and fills the controls. The project must be open.
  void Form_Load();
  /// Gives the grids their columns and their recordsets.
  void DefineGrids();
  /// Writes the layout to the settings file, unless "SaveOnExit" is off.
  void SaveSettings();
  /// The first time in the state that the settings name; later as it was, but not minimized.
  void Show();

  /// Commits what is pending in the grids; a refusal is reported. Tells whether nothing was refused.
  bool VerifyAdds();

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
  HostTree& Tree() const { return mConnect->HostTreeObject(); }

  /// The window state that settings know: 0 normal, 1 minimized, 2 maximized.
  int WindowState() const;
  void SetWindowState(int state);
  /// Where the window stands within the host's while it is neither minimized nor maximized.
  QRect NormalGeometry() const { return normalGeometry; }
  void SetNormalGeometry(const QRect& area);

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

  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void NoteGeometry();

  QStackedLayout* const gridStack;
  std::vector<QLabel*> panels;
  std::optional<int> stateToShow = 0;  ///< until the first Show
  QRect normalGeometry;
};

}  // namespace quorvix
