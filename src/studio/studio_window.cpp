/*
 * Builds the host's main window and runs the editor add-in's life inside it. OpenProject first
 * closes what is open, then creates the add-in, hands it the tree and starts it. CloseProject
 * undoes this, and also runs from closeEvent and the destructor. The addIn pointer tells whether
 * there is anything to close, so repeated calls do no harm.
 */
#include "studio/studio_window.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QScreen>
#include <QSplitter>

#include "platform/sdk/project_config.h"
#include "platform/ui/event_entry.h"
#include "studio/open_project.h"
#include "studio/project_tree.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr QSize PreferredSize(1360, 800);
constexpr int TreeWidth = 280;

}  // namespace

StudioWindow::StudioWindow() : editorArea(new QMdiArea), tree(new ProjectTree(editorArea)) {
  tree->setAccessibleName(StudioText("Projektbaum", "Project tree"));
  editorArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  editorArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* splitter = new QSplitter;
  splitter->addWidget(tree);
  splitter->addWidget(editorArea);
  splitter->setChildrenCollapsible(false);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  setWindowTitle("QuorvixStudio");
  resize(PreferredSize.boundedTo(screen()->availableSize()));
  // Must follow resize, since it uses the final width: at 1360 the tree gets 280 and the editor
  // area 1080.
  splitter->setSizes({TreeWidth, width() - TreeWidth});
}

StudioWindow::~StudioWindow() {
  CloseProject();
}

void StudioWindow::OpenProject(const QString& name) {
  CloseProject();
  RunHandler([&] {
    OpenProjectFile = ProjectFileOf(name);
    const QString title = QFileInfo(OpenProjectFile).completeBaseName();
    setWindowTitle(title + " - QuorvixStudio");

    // Stored before Initialize, so that after a failure there the next CloseProject still
    // terminates the add-in.
    addIn = CreateComponent<CQX4Extensibility>(EditorProgId);
    tree->SetAddIn(addIn.get());
    addIn->Initialize(name, title, *tree, nullptr);
    addIn->StartupComplete();
  });

  const QString root = tree->GetChildTreeNodes({}).value(0);
  tree->SelectTreeNode(root);
  tree->ExpandNode(root);
  tree->ActivateTree();
}

void StudioWindow::CloseProject() {
  if (!addIn) return;

  // Emptied before Terminate, which may wait in a dialog: a nested CloseProject then returns at
  // once.
  auto closing = std::exchange(addIn, nullptr);
  tree->SetAddIn(nullptr);
  RunHandler([&] { closing->Terminate(); });
  for (const QString& root : tree->GetChildTreeNodes({})) tree->RemoveTreeNode(root);
  OpenProjectFile.clear();
  DestroyWhenIdle(std::move(closing));
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  CloseProject();
  QMainWindow::closeEvent(event);
}

}  // namespace quorvix
