/*
 * Describes the window as a tree of named properties and members, through which settings can be
 * read from and written to the live widgets. A property is a pair of functions, one to get and one
 * to set, and a member yields a further object, some of them chosen by an argument such as a
 * column name or a split number. Nothing is copied from the window when the tree is built: the
 * functions hold references to the window, its grids and their splits, so the tree must not be
 * used after these are gone.
 */
#include "editor/window_properties.h"

#include "editor/editor_window.h"
#include "platform/ui/twips.h"

namespace quorvix {
namespace {

/// A member that takes no argument.
PropertyObject::Member Plain(std::function<PropertyObject()> object) {
  // The object is built anew at each access, and the argument is ignored.
  return [object = std::move(object)](const Value&) { return object(); };
}

// Both limits are allowed. Callers run this check before they change anything, so a refused value
// leaves the widget as it was.
int InRange(const Value& value, int low, int high) {
  const int number = value.ToInt();
  if (number < low || number > high) throw Error(ErrorCode::InvalidArgument, "The value is out of range");
  return number;
}

PropertyObject FontProperties(QWidget& widget) {
  constexpr int MaxPointSize = 200;
  constexpr int MaxWeight = 1000;
  const auto of = [&widget](auto get, auto set) {
    // std::invoke takes both a getter of QFont such as `&QFont::family` and a lambda, which the
    // weight needs for its conversion to a number.
    return Property{[&widget, get] { return Value(std::invoke(get, widget.font())); },
                    [&widget, set](const Value& value) {
                      // QWidget hands out its font as constant, so a copy is changed and set as a
                      // whole. If the setter throws, setFont is not reached and the old font
                      // stays.
                      QFont font = widget.font();
                      set(font, value);
                      widget.setFont(font);
                    }};
  };

  return {
      .properties = {
          {"Name", of(&QFont::family, [](QFont& font, const Value& name) { font.setFamily(name.ToText()); })},
          {"Size",
           of(&QFont::pointSizeF,
              [](QFont& font, const Value& size) { font.setPointSize(InRange(size, 1, MaxPointSize)); })},
          {"Underline",
           of(&QFont::underline, [](QFont& font, const Value& on) { font.setUnderline(on.ToBool()); })},
          {"Strikethrough",
           of(&QFont::strikeOut, [](QFont& font, const Value& on) { font.setStrikeOut(on.ToBool()); })},
          {"Italic", of(&QFont::italic, [](QFont& font, const Value& on) { font.setItalic(on.ToBool()); })},
          {"Weight", of([](const QFont& font) { return static_cast<int>(font.weight()); },
                        [](QFont& font, const Value& weight) {
                          // The check comes before the cast, so that no number outside 1 to 1000,
                          // the range of QFont's weights, becomes a Weight.
                          font.setWeight(static_cast<QFont::Weight>(InRange(weight, 1, MaxWeight)));
                        })},
      }};
}

PropertyObject ColumnProperties(GridSplit& split, int column) {
  return {.properties = {
              {"Width",
               {[&split, column] { return split.Width(column); },
                [&split, column](const Value& twips) { split.SetWidth(column, twips.ToDouble()); }}},
              {"AllowSizing",
               {[&split, column] { return split.AllowSizing(column); },
                [&split, column](const Value& on) { split.SetAllowSizing(column, on.ToBool()); }}},
              {"Visible",
               {[&split, column] { return split.Visible(column); },
                [&split, column](const Value& on) { split.SetVisible(column, on.ToBool()); }}},
              {"Order",
               {[&split, column] { return split.Order(column); },
                [&split, column](const Value& order) { split.SetOrder(column, order.ToInt()); }}},
          }};
}

// Looks a column up by its key and binds the result to one split, since width, visibility and
// order are kept per split. An unknown key gives no object instead of an error.
PropertyObject::Member Columns(DataGrid& grid, GridSplit& split) {
  return [&grid, &split](const Value& key) -> std::optional<PropertyObject> {
    const std::optional<int> column = grid.FindColumn(key.ToText());
    return column ? std::optional(ColumnProperties(split, *column)) : std::nullopt;
  };
}

PropertyObject::Member GridMember(DataGrid& grid) {
  const auto splits = [&grid](const Value& index) -> std::optional<PropertyObject> {
    // Splits count from 0. The index is checked here so that grid.Splits is not called with a
    // number the grid does not have.
    if (index.ToInt() < 0 || index.ToInt() >= grid.SplitCount()) return std::nullopt;
    return PropertyObject{.members = {{"Columns", Columns(grid, grid.Splits(index.ToInt()))}}};
  };
  return Plain([&grid, splits] {
    // "Columns" directly below the grid means those of the scrolling split; the columns of another
    // split are reached through "Splits" and its number.
    return PropertyObject{.members = {{"Font", Plain([&grid] { return FontProperties(grid); })},
                                      {"Columns", Columns(grid, grid.ScrollingSplit())},
                                      {"Splits", splits}}};
  });
}

/// One edge or extent of the window's normal geometry; the unit is how many of its steps make a pixel.
Property Geometry(EmbeddedWindow& window, int (QRect::*get)() const noexcept,
                  void (QRect::*set)(int) noexcept, int unit) {
  // With unit 1 the value is in pixels, with TwipsPerPixel it is in twips. At 15 twips to a pixel,
  // a width of 40 pixels reads as 600.
  return {[&window, get, unit] { return (window.NormalGeometry().*get)() * unit; },
          [&window, set, unit](const Value& value) {
            // The whole rectangle is read again for each change, so that settings applied one
            // after the other build on each other. At 15 twips to a pixel, a width of 600 gives
            // 600 * 15 / 15 = 600 twips, or 40 pixels; a left edge of 40 gives 40 * 15 / 1 = 600
            // twips, again 40 pixels.
            QRect area = window.NormalGeometry();
            (area.*set)(PixelsFromTwips(value.ToDouble() * TwipsPerPixel / unit));
            window.SetNormalGeometry(area);
          }};
}

}  // namespace

PropertyObject WindowProperties(frmtabgridOPC& window) {
  // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
  // window around it is not shown.
  const Property statusBarVisible{[&window] { return !window.sb->isHidden(); },
                                  [&window](const Value& on) { window.sb->setVisible(on.ToBool()); }};
  // The position is set with moveLeft and moveTop, which keep the size; setLeft and setTop would
  // hold the opposite edge and change the extent instead.
  return {.properties = {{"WindowState",
                          {[&window] { return window.WindowState(); },
                           [&window](const Value& state) {
                             window.SetWindowState(
                                 InRange(state, EmbeddedWindow::Normal, EmbeddedWindow::Maximized));
                           }}},
                         {"PosLeft", Geometry(window, &QRect::left, &QRect::moveLeft, 1)},
                         {"PosTop", Geometry(window, &QRect::top, &QRect::moveTop, 1)},
                         {"Width", Geometry(window, &QRect::width, &QRect::setWidth, TwipsPerPixel)},
                         {"Height", Geometry(window, &QRect::height, &QRect::setHeight, TwipsPerPixel)}},
          .members = {{"Font", Plain([&window] { return FontProperties(*window.widget()); })},
                      {"sb", Plain([=] {
                         // Captured by value, because `statusBarVisible` is a local variable and
                         // this function has returned by the time the member is called.
                         return PropertyObject{.properties = {{"Visible", statusBarVisible}}};
                       })},
                      {"tdbI", GridMember(window.tdbI)},
                      {"tdbS", GridMember(window.tdbS)},
                      {"tdbG", GridMember(window.tdbG)},
                      {"tdbU", GridMember(window.tdbU)}}};
}

}  // namespace quorvix
