#pragma once

#include "model/editor_state.h"
#include "platform/sdk/add_in.h"

namespace quorvix {

class CInit;
struct EditorSession;

/// The add-in as the host sees it. It adds its root node to the host's tree, and starts the editor when
/// one of its nodes is first clicked or expanded.
class Connect final : public CQX4Extensibility, public ConnectInterface {
 public:
  Connect();
  ~Connect() override;

  void Initialize(const QString& QX4ProjectName, const QString& VBProjectName, HostTree& QX4AddIn,
                  QObject* QX4Any) override;
  void Terminate() override;

  void NodeClick(const TreeNodeInfo& node) override;
  void NodeDblClick(const TreeNodeInfo& node) override;
  void NodeExpand(const TreeNodeInfo& node) override;
  void NodeMouseUp(const TreeNodeInfo& node, const NodeMouseEvent& mouse) override;
  void NodeKeyDown(const TreeNodeInfo& node, KeyStroke& key) override;
  void NodeKeyPress(const TreeNodeInfo& node, int& KeyAscii) override;

  HostTree& HostTreeObject() override;
  void RefreshDeviceNode(int channelId) override;
  void ReloadEditor() override;

  /// Null unless the editor is started.
  EditorSession* Session() const { return session.get(); }

 private:
  void InitTreeView();
  bool InitEditor(const CInit* earlierSettings = nullptr);
  void CloseEditor();
  void DropSession();
  void ClearRootNode();
  void ActivateEditor(const QString& key);

  HostTree* hostTree = nullptr;
  QString ProjectName;
  QString ProjectFilePath;
  std::shared_ptr<EditorSession> session;
};

}  // namespace quorvix
