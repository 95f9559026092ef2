/*
 * Hosts the add-in in a studio window and works it with mouse clicks and keys, as a user would.
 * The constructor registers what Open needs, and Open must come before the methods that click or
 * choose. Opening a menu and choosing from it are separate steps, joined only by the popup on the
 * screen, which is looked up anew each time.
 */
#include "support/editor_test.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "host/connect.h"
#include "model/tree_nodes.h"
#include "studio/installation.h"
#include "studio/studio_components.h"

namespace quorvix {
namespace {

/// The menu on the screen: one that counts as open while its window is hidden is none.
QMenu* OpenMenu() {
  auto* menu = dynamic_cast<QMenu*>(QApplication::activePopupWidget());
  return menu && menu->windowHandle()->isVisible() ? menu : nullptr;
}

}  // namespace

EditorTest::EditorTest(TestProject::Content content) : project(content) {
  SetUpInstallation();
  RegisterStudioComponents();
  RegisterAddInClasses();
}

EditorTest::~EditorTest() {
  Stop();
  // Handles what is still queued after Stop while the fixture's members exist.
  QApplication::processEvents();
}

void EditorTest::Open(const QString& path, int language) {
  Registry::WriteRegistryValue(Registry::ProductKey, "LCID", QString::number(language));
  studio.resize(1400, 700);
  studio.show();
  studio.activateWindow();
  // Keys and clicks need an active window. On failure the assertion leaves only Open, and the
  // project is not opened.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&studio));
  studio.OpenProject(path);
  QApplication::processEvents();
}

EditorSession* EditorTest::Session() {
  // Null if the studio's add-in is absent or of another class, so callers must check.
  const auto* connect = dynamic_cast<Connect*>(studio.AddIn());
  return connect ? connect->Session() : nullptr;
}

QString EditorTest::ChannelKey(int channelId) {
  return FindChannelNode(Tree(), channelId);
}

void EditorTest::ClickNode(const QString& key, Qt::MouseButton button) {
  QTreeWidgetItem* node = Tree().ItemOf(key);
  ASSERT_TRUE(node) << "No node " << key;
  // Must come first, since the rectangle below depends on the scroll position.
  Tree().scrollToItem(node);
  const QRect area = Tree().visualItemRect(node);
  // Clicks 8 pixels inside the left edge at middle height: a node at left 40 with rows 100 to 119
  // is hit at (48, 109).
  QTest::mouseClick(Tree().viewport(), button, {}, {area.left() + 8, area.center().y()});
  QApplication::processEvents();
}

QStringList EditorTest::OfferedTools() {
  QStringList names;
  // Without a menu no Escape is pressed, as it would reach some other widget.
  if (!OpenMenu()) return names;
  for (const QAction* entry : OpenMenu()->actions()) {
    if (entry->isEnabled() && !entry->objectName().isEmpty()) names << entry->objectName();
  }
  Press(Qt::Key_Escape);
  // The menu bar can keep the focus after its menu has closed; a second Escape releases it.
  if (Window().abr->hasFocus()) Press(Qt::Key_Escape);
  return names;
}

void EditorTest::ChooseTool(const QString& name) {
  QMenu* menu = OpenMenu();
  ASSERT_TRUE(menu) << "No menu is open for " << name;
  QAction* entry = menu->findChild<QAction*>(name);
  // OfferedTools also closes the menu, so a failed choice leaves none open.
  if (!entry || !entry->isEnabled()) FAIL() << name << " is not among " << OfferedTools().join(' ');
  menu->setActiveAction(entry);
  Press(Qt::Key_Return);
}

void EditorTest::OpenMenuOf(const QString& tool) {
  MenuBands& abr = *Window().abr;
  const std::vector<Tool>& menus = abr.Bands("mnuMain").Tools;
  const auto menu =
      std::ranges::find_if(menus, [&](const Tool& each) { return abr.Bands(each.SubBand).FindTool(tool); });
  ASSERT_NE(menu, menus.end()) << "No tool " << tool;
  // The position among the tools serves as the index of the bar's action, so both must keep the
  // same order: the third menu is actions().at(2).
  QTest::mouseClick(&abr, Qt::LeftButton, {},
                    abr.actionGeometry(abr.actions().at(menu - menus.begin())).center());
  QApplication::processEvents();
}

void EditorTest::ChooseFromMenuBar(const QString& tool) {
  // If no menu opens, ChooseTool adds a failure of its own.
  OpenMenuOf(tool);
  ChooseTool(tool);
}

void EditorTest::ChooseFromNodeMenu(const QString& key, const QString& tool) {
  ClickNode(key, Qt::RightButton);
  ChooseTool(tool);
}

}  // namespace quorvix
