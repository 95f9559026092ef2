#include "host/connect.h"
#include "host/editor_session.h"
#include "model/node_key.h"
#include "services/help.h"

namespace quorvix {
namespace {

QString BandOf(const QString& key) {
  static const std::map<QString, QString> bands = {{RootPrefix, "mnuShowEditorHelper"},
                                                   {ChannelPrefix, "mnuDevice"},
                                                   {GroupPrefix, "mnuGroup"},
                                                   {UnitClassPrefix, "mnuUnitClass"},
                                                   {StructurePrefix, "mnuStructure"}};
  const auto band = bands.find(GetNodeKeyPrefix(key));
  return band != bands.end() ? band->second : QString();
}

/// What follows the band's name in the name of the tool that a key runs on a node; empty for none.
QString ActionOf(const KeyStroke& stroke, const QString& key) {
  const QString prefix = GetNodeKeyPrefix(key);
  const QString onItems = prefix == ChannelPrefix ? "HelperItems" : "";

  if (stroke.Is(Qt::Key_Delete, Qt::ControlModifier)) return onItems + "Delete";
  if (stroke.Is(Qt::Key_C, Qt::ControlModifier)) return onItems + "Copy";
  if (stroke.Is(Qt::Key_V, Qt::ControlModifier)) return onItems + "Paste";
  if (stroke.KeyCode == Qt::Key_F9) return "Edit";
  if (stroke.KeyCode != Qt::Key_F8) return {};
  if (prefix != UnitClassPrefix || GetSecondKeyPart(key) == ProcessClassMark) return "New";
  return GetSecondKeyPart(key) == ViewClassMark ? "ViewNew" : "";
}

}  // namespace

void Connect::NodeClick(const TreeNodeInfo& node) {
  if (!InitEditor()) return;

  frmtabgridOPC& window = session->window;
  if (!window.SaveRowBeforeShowing(node.key)) {
    HostTreeObject().SelectTreeNode(window.PID.isEmpty() ? RootKey : window.PID);
    return;
  }
  // Committing a rename can remove the very branch that was clicked, or move the selection.
  window.VerifyAdds();
  HostTreeObject().SelectTreeNode(node.key);
  window.ShowNode(hostTree->GetSelectedTreeNode().key);
}

void Connect::NodeExpand(const TreeNodeInfo&) {
  InitEditor();
}

void Connect::NodeDblClick(const TreeNodeInfo&) {
  if (session) session->window.Show();
}

void Connect::NodeMouseUp(const TreeNodeInfo& node, const NodeMouseEvent& mouse) {
  const QString band = BandOf(node.key);
  if (session && mouse.Button == Qt::RightButton && !band.isEmpty()) {
    session->commands.PopUpBand(node.key, band, mouse.screenPosition);
  }
}

void Connect::NodeKeyDown(const TreeNodeInfo& node, KeyStroke& key) {
  if (!session) return;

  if (key.Is(Qt::Key_F6, Qt::AltModifier)) {
    ActivateEditor(node.key);
    key.Consume();
  } else if (key.KeyCode == Qt::Key_F1) {
    key.Consume();
    ShowHelpContext(&session->window, GetHelpContextFromNodeKey(node.key));
  } else if (const QString action = ActionOf(key, node.key), band = BandOf(node.key);
             !action.isEmpty() && !band.isEmpty()) {
    if (session->commands.RunTool(node.key, band, band + action)) key.Consume();
  }
}

void Connect::NodeKeyPress(const TreeNodeInfo&, int& KeyAscii) {
  constexpr int ControlC = 3;
  constexpr int ControlV = 22;
  if (KeyAscii == ControlC || KeyAscii == ControlV) KeyAscii = 0;
}

void Connect::ActivateEditor(const QString& key) {
  frmtabgridOPC& window = session->window;
  window.FollowTree();
  window.Show();
  if (key != RootKey) window.FrontGrid().setFocus();
}

}  // namespace quorvix
