#pragma once

#include "host/editor_session.h"
#include "model/node_key.h"
#include "studio/project_tree.h"
#include "studio/studio_window.h"
#include "support/dialog_script.h"
#include "support/grid_driver.h"
#include "support/project.h"

namespace quorvix {

/// The real editor in the real host, on a real project file. Fill the project, then call Start.
class EditorTest : public testing::Test {
 protected:
  explicit EditorTest(TestProject::Content content = TestProject::Empty);
  ~EditorTest() override;

  /// Opens the project; the root is shown and the tree has the focus. Also starts again after a Stop.
  void Start(int language = LcidEnglish) { Open(project.Path(), language); }
  /// The same on another project file.
  void Open(const QString& path, int language = LcidEnglish);
  void Stop() { studio.CloseProject(); }

  /// Another one after the editor has been reloaded; null while it is not started.
  EditorSession* Session();
  frmtabgridOPC& Window() { return Session()->window; }
  EditorCommands& Commands() { return Session()->commands; }
  ProjectTree& Tree() { return studio.Tree(); }

  GridDriver Items() { return GridDriver(Window().tdbI); }
  GridDriver Members() { return GridDriver(Window().tdbS); }
  GridDriver Groups() { return GridDriver(Window().tdbG); }
  GridDriver Units() { return GridDriver(Window().tdbU); }

  QString ChannelKey(int channelId);
  QString BranchKey(int channelId, const QString& path) {
    return MakeItemBranchKey(ChannelKey(channelId), path);
  }
  QString SelectedKey() { return Tree().GetSelectedTreeNode().key; }
  void ClickNode(const QString& key, Qt::MouseButton button = Qt::LeftButton);

  /// The names of the commands that the open menu shows enabled. Closes it.
  QStringList OfferedTools();
  /// Clicks an entry of the open menu.
  void ChooseTool(const QString& name);
  /// Drops down the menu of the menu bar that has the tool.
  void OpenMenuOf(const QString& tool);
  void ChooseFromMenuBar(const QString& tool);
  void ChooseFromNodeMenu(const QString& key, const QString& tool);

  TestProject project;
  DialogScript script;
  StudioWindow studio;
};

/// The same on the sample plant.
class SampleEditorTest : public EditorTest {
 protected:
  SampleEditorTest() : EditorTest(TestProject::Sample) {}
};

}  // namespace quorvix
