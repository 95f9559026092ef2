#pragma once

#include <QMainWindow>

#include <memory>

class QMdiArea;

namespace quorvix {

class CQX4Extensibility;
class ProjectTree;

/// The host's window: the project tree at the left, and at the right the area for the editor.
class StudioWindow : public QMainWindow {
 public:
  StudioWindow();
  ~StudioWindow() override;

  /// Takes a path or a registered name, and starts the add-in that is registered as the editor.
  /// A failure is reported, and the window stays usable.
  void OpenProject(const QString& name);
  /// Terminates the add-in, which may be waiting in a dialog.
  void CloseProject();

  ProjectTree& Tree() const { return *tree; }
  /// Null while no project is open.
  CQX4Extensibility* AddIn() const { return addIn.get(); }

 private:
  void closeEvent(QCloseEvent* event) override;

  QMdiArea* editorArea;
  ProjectTree* tree;
  std::shared_ptr<CQX4Extensibility> addIn;
};

}  // namespace quorvix
