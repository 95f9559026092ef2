#pragma once

#include <QMenuBar>

#include <functional>
#include <optional>
#include <vector>

namespace quorvix {

enum class ToolKind { Command, Separator, SubMenu };

struct Tool {
  QString Name;
  ToolKind kind = ToolKind::Command;
  QString Caption;  ///< makes a heading of a separator
  QString SubBand;
  /// Works only while the band is open, and is shown as ShortCutText.
  std::optional<QKeyCombination> ShortCut;
  QString ShortCutText;
  bool Enabled = true;
  bool Visible = true;
};

struct Band {
  QString Name;
  std::vector<Tool> Tools;

  /// Null if the band has no such tool.
  const Tool* FindTool(const QString& name) const;
};

/// A menu bar and the bands that drop down from it or pop up as context menus. A band shows its tools as
/// they are at the moment it opens.
class MenuBands : public QMenuBar {
 public:
  using QMenuBar::QMenuBar;

  /// The first band is the menu bar, whose tools are sub-menus.
  void SetBands(std::vector<Band> newBands);
  /// Fails if there is no such band.
  Band& Bands(const QString& name);
  /// Brings the menu bar up to date with its tools.
  void Refresh();
  /// Returns at once; the choice arrives as ToolClick.
  void PopUp(const QString& band, QPoint screenPosition);

  /// Raised after the band has closed.
  std::function<void(const Tool& tool)> ToolClick;
  /// A tool of the menu bar is about to drop its band down.
  std::function<void(const Tool& tool)> SubMenuPopup;
  /// False keeps the band closed.
  std::function<bool(const Band& band)> BandOpen;

 private:
  class BandMenu;

  bool Fill(BandMenu& menu, const Band& band);

  std::vector<Band> bands;
  BandMenu* contextMenu = nullptr;
};

}  // namespace quorvix
