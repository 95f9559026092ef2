#pragma once

#include <QPoint>

#include "platform/core/key_stroke.h"
#include "platform/core/value.h"
#include "platform/sdk/components.h"
#include "platform/sdk/host_tree.h"

class QObject;

namespace quorvix {

inline constexpr auto EditorLibrary = "VAZUREditor.so";
inline constexpr auto EditorProgId = "VAZUREditor.Connect";
inline constexpr auto ToolboxProgId = "VAZUREditor.CToolbox";

/// The one function that the host looks up in an add-in library. It registers the library's classes.
extern "C" void RegisterAddInClasses();

struct NodeMouseEvent {
  Qt::MouseButton Button = Qt::NoButton;
  Qt::KeyboardModifiers Shift;
  QPoint screenPosition;
};

/// What the host calls in an add-in. A method that fails throws an Error, which the host reports.
class CQX4Extensibility : public Component {
 public:
  /// Without QX4Any, the project's settings decide whether the add-in takes part.
  virtual void Initialize(const QString& QX4ProjectName, const QString& VBProjectName, HostTree& QX4AddIn,
                          QObject* QX4Any) = 0;
  virtual void StartupComplete() {}
  virtual void Terminate() = 0;
  virtual void Deactivate() {}

  /// The user has selected the node, by either mouse button or by keyboard. Precedes its other events.
  virtual void NodeClick(const TreeNodeInfo& node) = 0;
  virtual void NodeDblClick(const TreeNodeInfo& node) = 0;
  virtual void NodeExpand(const TreeNodeInfo& node) = 0;
  virtual void NodeMouseDown(const TreeNodeInfo&, const NodeMouseEvent&) {}
  virtual void NodeMouseMove(const TreeNodeInfo&, const NodeMouseEvent&) {}
  virtual void NodeMouseUp(const TreeNodeInfo& node, const NodeMouseEvent& mouse) = 0;
  virtual void NodeKeyDown(const TreeNodeInfo& node, KeyStroke& key) = 0;
  /// Setting KeyAscii to 0 keeps the character from the tree.
  virtual void NodeKeyPress(const TreeNodeInfo& node, int& KeyAscii) = 0;
  virtual void NodeKeyUp(const TreeNodeInfo&, KeyStroke&) {}
  virtual Value GetMessage(const QString& /*Sender*/, const QString& /*Message*/, const Value& /*Params*/) {
    return {};
  }
};

/// How a caller outside an add-in limits what its user may do.
class Toolbox : public Component {
 public:
  /// The level counts only while OverwriteInternal is set.
  virtual void SetExternalAuthorizationLevel(int Level, bool OverwriteInternal = false) = 0;
};

}  // namespace quorvix
