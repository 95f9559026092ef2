/*
 * Builds a menu bar from the first band, and fills drop-down and context menus from a named band
 * each time they open. Both kinds of menu go through Fill, which copies the band's tools into the
 * menu; a click or a shortcut then leads to ToolClick. Dropping down and clicking run inside
 * RunHandler, so a failure there ends in a message box.
 */
#include "platform/ui/menu_bands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidgetAction>

#include "platform/core/error.h"
#include "platform/core/language.h"
#include "platform/ui/event_entry.h"

namespace quorvix {
namespace {

/// Qt's own sections lose their text in some styles.
void AddHeading(QMenu& menu, const QString& caption) {
  auto* label = new QLabel(caption);
  QFont font = menu.font();
  font.setBold(true);
  label->setFont(font);
  label->setContentsMargins(8, 3, 8, 3);

  auto* heading = new QWidgetAction(&menu);
  heading->setText(caption);
  heading->setDefaultWidget(label);
  heading->setEnabled(false);
  // Must follow the line above: a widget action hands its disabled state on to its widget. The
  // heading cannot be chosen, yet its text is not greyed.
  label->setEnabled(true);
  menu.addAction(heading);
}

}  // namespace

/// Answers the shortcuts of its tools itself, so that they never take a key from the rest of the window.
class MenuBands::BandMenu : public QMenu {
 public:
  explicit BandMenu(MenuBands& owner) : QMenu(&owner), owner(owner) {
    setAttribute(Qt::WA_WindowPropagation);
  }

  std::vector<Tool> tools;

  /// By value: the command may open this menu again.
  void Click(const Tool tool) {
    RunHandler([&] { owner.ToolClick(tool); });
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    // Without the keypad flag, a key on the number pad matches the same shortcut as its twin.
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier,
                                  static_cast<Qt::Key>(event->key()));
    const auto tool = std::ranges::find_if(tools, [&](const Tool& each) { return each.ShortCut == pressed; });
    if (tool == tools.end()) return QMenu::keyPressEvent(event);

    // As Escape would: first out of the menu, then out of the menu bar.
    close();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    if (owner.activeAction()) QApplication::sendEvent(&owner, &escape);
    Click(*tool);
  }

  MenuBands& owner;
};

const Tool* Band::FindTool(const QString& name) const {
  const auto tool = std::ranges::find(Tools, name, &Tool::Name);
  return tool == Tools.end() ? nullptr : &*tool;
}

void MenuBands::SetBands(std::vector<Band> newBands) {
  bands = std::move(newBands);
  clear();
  for (const Tool& tool : bands.front().Tools) {
    auto* menu = new BandMenu(*this);
    menu->setTitle(tool.Caption);
    addMenu(menu);
    // Captures a reference into the first band, so its list of tools must keep its size until the
    // next SetBands.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, &tool] {
      // Stays false when a handler fails, which keeps the menu closed as a refusal does.
      bool opens = false;
      RunHandler([&] {
        if (SubMenuPopup) SubMenuPopup(tool);
        opens = Fill(*menu, Bands(tool.SubBand));
      });
      // Hidden, not closed: a closed menu never drops down again.
      if (!opens) QTimer::singleShot(0, menu, &QMenu::hide);
    });
  }
  Refresh();
}

Band& MenuBands::Bands(const QString& name) {
  const auto band = std::ranges::find(bands, name, &Band::Name);
  if (band == bands.end())
    throw Error(ErrorCode::NotFound,
                InUserLanguage("Es gibt kein Menü '%1'", "There is no band '%1'").arg(name));
  return *band;
}

void MenuBands::Refresh() {
  const QList<QAction*> entries = actions();
  // Entries and tools pair by position, as SetBands adds one entry for each tool in order.
  for (qsizetype i = 0; i < entries.size(); ++i) entries[i]->setEnabled(bands.front().Tools[i].Enabled);
}

void MenuBands::PopUp(const QString& band, QPoint screenPosition) {
  if (!contextMenu) contextMenu = new BandMenu(*this);
  if (Fill(*contextMenu, Bands(band))) contextMenu->popup(screenPosition);
}

bool MenuBands::Fill(BandMenu& menu, const Band& band) {
  menu.clear();
  menu.tools.clear();
  // Asked before the tools are read, so what it changes in them through Bands still shows.
  if (BandOpen && !BandOpen(band)) return false;

  menu.tools = band.Tools;
  for (const Tool& tool : band.Tools) {
    if (!tool.Visible) continue;
    if (tool.kind == ToolKind::Separator) {
      menu.addSeparator();
      if (!tool.Caption.isEmpty()) AddHeading(menu, tool.Caption);
    } else {
      // A menu shows what follows the tab in its shortcut column; the key itself is answered by
      // BandMenu.
      QAction* entry = menu.addAction(tool.ShortCut ? tool.Caption + '\t' + tool.ShortCutText : tool.Caption);
      entry->setObjectName(tool.Name);
      entry->setEnabled(tool.Enabled);
      connect(entry, &QAction::triggered, &menu, [&menu, tool] { menu.Click(tool); });
    }
  }
  return true;
}

}  // namespace quorvix
