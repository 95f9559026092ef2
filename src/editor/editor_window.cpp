/*
 * Builds the editor window and keeps it in step with the node on show. Form_Load fills it from the
 * open project and the settings, and SaveSettings writes the layout back. ShowNode does the
 * switching: it commits pending edits, brings the matching grid to the front, records the node in
 * PID and rereads the list. FollowTree starts from the tree's selection and ends in ShowNode,
 * except when a group is selected while the group grid is in front. NodeShown is raised last, when
 * PID and the list already agree.
 */
#include "editor/editor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolBar>

#include "editor/column_orders.h"
#include "editor/grid_definitions.h"
#include "editor/grid_lists.h"
#include "editor/window_properties.h"
#include "model/node_key.h"
#include "platform/sdk/host_tree.h"
#include "platform/ui/event_entry.h"
#include "platform/ui/wait_pointer.h"
#include "services/icons.h"
#include "services/messages.h"
#include "services/texts.h"

namespace quorvix {

frmtabgridOPC::frmtabgridOPC()
    : abr(new MenuBands),
      tbrfunc(new QToolBar),
      cmbLanguage(new QComboBox),
      sb(new QWidget),
      gridStack(new QStackedLayout) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->setMenuBar(abr);
  column->addWidget(tbrfunc);
  column->addLayout(gridStack, 1);
  column->addWidget(sb);
  for (DataGrid* grid : Grids()) gridStack->addWidget(grid);
  setWidget(content);
  setWindowIcon(EditorIcon("icoOPCEditor"));
  abr->setNativeMenuBar(false);
  AddToolButtons();

  auto* row = new QHBoxLayout(sb);
  row->setContentsMargins(0, 2, 0, 0);
  row->setSpacing(2);
  // The width is ignored in the layout, so long status texts cannot force the window wider.
  sb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // There is one panel for each text. ShowStatusCounters uses the index of a text as the index of
  // its panel, so PanelTexts must not grow after this.
  for (qsizetype i = statusCounters.PanelTexts().size(); i > 0; --i) {
    panels.push_back(new QLabel);
    panels.back()->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panels.back()->setMargin(1);
    row->addWidget(panels.back(), 1);
  }
  statusCounters.Changed = [this] { ShowStatusCounters(); };
}

frmtabgridOPC::~frmtabgridOPC() {
  // Else the stack would bring the next grid to the front as each one goes.
  hide();
  // The combo box is held by pointer and lives on past the grids. A change of its index during
  // destruction must not reach the handler, which would call VerifyAdds on them.
  cmbLanguage->disconnect(this);
}

void frmtabgridOPC::AddToolButtons() {
  tbrfunc->setIconSize({20, 20});
  for (const QString key : {"Devices", "Groups", "GroupWizzard"}) {
    QAction* button = tbrfunc->addAction(EditorIcon(key), QString());
    button->setObjectName(key);
    if (key == "GroupWizzard") {
      button->setToolTip("Gruppenzuordnung");
      button->setShortcut(Qt::ALT | Qt::Key_Z);  // Tab would not get there without ending the selection
    }
    // The key is captured by value because the loop variable is gone when the button is pressed.
    // ButtonClick is called without a test, so it has to be set by then.
    connect(button, &QAction::triggered, this, [this, key] { RunHandler([&] { ButtonClick(key); }); });
  }
  tbrfunc->addSeparator();
  cmbLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  tbrfunc->addWidget(cmbLanguage);
}

void frmtabgridOPC::Form_Load(const CInit* earlierSettings) {
  CSim.Initialize();
  dblangs.Init(CItemTexts.rsSeek, ADOOPC.rscfgLanguages);
  names.NamesInGroup(ADOOPC.rsOPCDevices, NameGroup::Dev);
  names.NamesInGroup(ADOOPC.rsOPCGroups, NameGroup::Grp);
  names.NamesInGroup(ADOOPC.rsOPCStructDefs, NameGroup::Str);
  names.NamesInGroup(ADOOPC.rsOPCUnitClasses, NameGroup::Utc);
  ShowStatusCounters();
  setWindowTitle(GetResourceText(Text::CaptionEditor) + m_dbFullPath);
  InitLanguageComboBox(dblangs.DeveloperLanguage);

  if (earlierSettings) {
    inits = *earlierSettings;
  } else {
    // The defaults go in first and the file is read over them, so a setting that the file lacks
    // still has a value.
    inits.LoadDefaultInit("frmOPCEditor");
    AddUnboundColumnDefaults(inits);
    inits.LoadInits(SettingsPath());
  }
  // This has to follow the branch above, where a copy of earlier settings replaces inits as a
  // whole, and precede SetInitToControl, which applies settings to the controls of this window.
  inits.Motherobject = WindowProperties(*this);
  inits.SetInitToControl("sb");
  inits.SetInitToControl("Me");
}

// Needs Form_Load first: the layout comes from inits, and the list of simulation functions from
// CSim.
void frmtabgridOPC::DefineGrids() {
  DefineItemGrid(*this);
  DefineUnitGrid(*this);
  DefineStructMemberGrid(*this);
  DefineGroupGrid(*this);
}

QString frmtabgridOPC::SettingsPath() const {
  return QFileInfo(m_dbFullPath).dir().filePath("QXEditors.ini");
}

void frmtabgridOPC::SaveSettings() {
  if (!inits.ReadAValueFromCInits("SaveOnExit", true).ToBool()) {
    // Only the switch itself is written, so the layout already in the file stays as it was.
    inits.WriteToIni("SaveOnExit", false);
    return;
  }
  // The state of the controls is collected into inits first. SaveInits comes last, as it writes
  // what has been gathered there.
  for (const char* control : {"tdbI", "tdbU", "tdbS", "tdbG", "Me"}) inits.GetInitFromControl(control);
  SaveColumnOrders(*this);
  inits.SaveInits();
}

void frmtabgridOPC::InitLanguageComboBox(int LCID) {
  for (const CDBLanguage& language : dblangs) cmbLanguage->addItem(language.HeaderString, language.LCID);
  dblangs.SelectLanguage(LCID);
  // The box follows actualLCID and not the requested LCID, so it shows the language that was
  // really selected. Both handlers are connected only afterwards, so that filling the box does not
  // set them off.
  cmbLanguage->setCurrentIndex(cmbLanguage->findData(dblangs.actualLCID));

  dblangs.LanguageChanged = [this](auto*, auto*) { dblangs_LanguageChanged(); };
  connect(cmbLanguage, &QComboBox::currentIndexChanged, this, [this] {
    RunHandler([this] {
      VerifyAdds();  // a text that is being typed belongs to the language that was shown
      dblangs.SelectLanguage(cmbLanguage->currentData().toInt());
    });
  });
}

void frmtabgridOPC::dblangs_LanguageChanged() {
  tdbI.Refresh();
  tdbS.Refresh();
}

void frmtabgridOPC::ShowStatusCounters() {
  const QStringList texts = statusCounters.PanelTexts();
  for (qsizetype i = 0; i < texts.size(); ++i) panels[i]->setText(texts[i]);
}

bool frmtabgridOPC::VerifyAdds() {
  bool taken = true;
  // The &= evaluates Update for each grid even after a refusal, where && would leave the remaining
  // grids uncommitted.
  for (DataGrid* grid : Grids()) taken &= grid->Update();
  return taken;
}

bool frmtabgridOPC::SaveRowBeforeShowing(const QString& key) {
  const QString prefix = GetNodeKeyPrefix(key);
  DataGrid* grid = prefix == UnitClassPrefix ? &tdbU : prefix == StructurePrefix ? &tdbS : nullptr;
  if (!grid) return true;
  try {
    if (grid->Save()) return true;
  } catch (const Error& error) {
    ShowMessageBox(DescribeFailure(error), PlainBox);
  }
  // The focus moves to the grid with the refused row, unless it is already on a widget inside it,
  // such as the editor the user is typing in.
  if (!grid->isAncestorOf(QApplication::focusWidget())) grid->setFocus();
  return false;
}

DataGrid& frmtabgridOPC::FrontGrid() const {
  return *static_cast<DataGrid*>(gridStack->currentWidget());
}

// A key that matches none of the cases leaves the present grid in front.
void frmtabgridOPC::SwitchGrids(const QString& ndkey) {
  const QString prefix = GetNodeKeyPrefix(ndkey);
  if (ndkey == GroupsKey) {
    gridStack->setCurrentWidget(&tdbG);
  } else if (prefix == ChannelPrefix || prefix == GroupPrefix) {
    gridStack->setCurrentWidget(&tdbI);
  } else if (prefix == UnitClassPrefix) {
    gridStack->setCurrentWidget(&tdbU);
  } else if (prefix == StructurePrefix) {
    gridStack->setCurrentWidget(&tdbS);
  }
}

void frmtabgridOPC::ShowNode(const QString& key) {
  // This comes before PID changes, so pending rows are committed while their own node is still the
  // one shown. The answer is not used: a caller that wants a refusal to hold the node asks
  // SaveRowBeforeShowing first.
  VerifyAdds();

  const WaitPointer wait;
  SwitchGrids(key);
  PID = key == RootKey ? QString() : key;
  const QString prefix = GetNodeKeyPrefix(PID);
  if (prefix == UnitClassPrefix) {
    RequeryUnits(*this);
  } else if (prefix == StructurePrefix) {
    RequeryRSTabStructMembers(*this);
  } else {
    RebindRecord(*this);
    if (PID == GroupsKey) RequeryGroups(*this);
  }
  if (NodeShown) NodeShown(key);
}

void frmtabgridOPC::FollowTree() {
  const QString selected = Tree().GetSelectedTreeNode().key;
  // ShowNode keeps the root as an empty PID, so it is turned back into RootKey for the comparison.
  if (selected == (PID.isEmpty() ? RootKey : PID) || GetNodeKind(selected) == NodeKind::None) return;

  // ShowNode would bring the item grid to the front for a group. Here the group grid stays, and
  // only PID and its rows follow the selection.
  if (ShowsGroupGrid() && GetNodeKind(selected) == NodeKind::Group) {
    PID = selected;
    RequeryGroups(*this);
    if (NodeShown) NodeShown(selected);
  } else {
    ShowNode(selected);
  }
}

void frmtabgridOPC::MakeMyCaption(const QString& key) {
  const QString prefix = GetNodeKeyPrefix(key);
  const auto titled = [&](Text kind) {
    return GetResourceText(kind) + Tree().GetTreeNodeInfo(GetChannelKeyFromNodeKey(key)).Text;
  };

  QString subject;
  if (prefix == ChannelPrefix) {
    subject = GetIDFromNodeKey(key) == InternalChannel ? GetResourceText(Text::CaptionInternalVariables)
                                                       : titled(Text::CaptionChannel);
  } else if (prefix == GroupPrefix) {
    subject = titled(Text::CaptionGroup);
  } else if (prefix == StructurePrefix) {
    subject = titled(Text::CaptionStructure);
  } else if (prefix == UnitClassPrefix) {
    subject = titled(Text::CaptionUnitClass);
  } else if (prefix != RootPrefix) {
    // A key of an unknown kind leaves the title as it is. The root passes through with an empty
    // subject and gets the bare editor caption.
    return;
  }
  setWindowTitle(GetResourceText(Text::CaptionEditor) + subject);
}

}  // namespace quorvix
