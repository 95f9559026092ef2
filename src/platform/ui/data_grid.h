#pragma once

#include <QColor>
#include <QFrame>
#include <QTimer>

#include <unordered_map>

#include "platform/core/key_stroke.h"
#include "platform/db/recordset.h"
#include "platform/ui/grid_column.h"
#include "platform/ui/grid_split.h"
#include "platform/ui/row_selection.h"

class QLineEdit;
class QSplitter;

namespace quorvix {

class ValuePopup;

struct RowColors {
  QColor background;
  QColor text;
};

/// What a grid raises. Handlers may fail: within an edit or a write the failure goes to DataError, while a
/// cell is drawn it leaves the cell empty, and elsewhere it is shown.
struct GridEvents {
  /// An edit is about to begin, by this character if by any. False prevents it.
  std::function<bool(int column, QChar typed)> BeforeColEdit;
  /// A value is being committed: a typed text, or the value of a list entry or check box. The handler may
  /// replace it; false drops the edit.
  std::function<bool(int column, Value& value)> BeforeColUpdate;
  /// The value stands in the current row as a pending change. That of an unbound column is the handler's to
  /// store.
  std::function<void(int column, const Value& value)> AfterColUpdate;
  /// In a combo box, raised before the list drops down.
  std::function<void(int column)> ButtonClick;
  /// What PostMsg was given, once the events of the edit have returned without a failure.
  std::function<void(int message)> PostEvent;
  /// A value or a row was refused, and is no longer pending. Without a handler the grid shows the failure.
  std::function<void(const Error& error)> DataError;

  std::function<Value(Bookmark row, int column)> UnboundColumnFetch;
  std::function<QString(Bookmark row, int column, const Value& value)> FormatText;
  std::function<QString(Bookmark row)> FetchCellTips;
  std::function<RowColors(Bookmark row)> FetchRowStyle;

  /// The user has gone to a cell. Moves made by the program do not raise it.
  std::function<void()> RowColChange;
  /// While a cell is edited, only the keys that its text box has no use for arrive, after the commit.
  std::function<void(KeyStroke& key)> KeyDown;
  /// The right mouse button or the menu key.
  std::function<void(QPoint screenPosition)> ContextMenu;
  std::function<void()> SelectorDblClick;
};

/// Where a grid stands, to return there after its rows have been read anew.
struct GridPlace {
  std::optional<Bookmark> current;
  int row = 0;  ///< taken when the current row is gone
  int topRow = 0;
  BookmarkList selection;
};

/// A table that is edited like a spreadsheet. Bound to a recordset, it shares the current row with it and
/// reads only the rows on screen; a changed row is written when it is left. Without a recordset, the rows
/// are numbered from 0 and every column is unbound.
///
/// Of two splits, the first stays in place and the second scrolls.
class DataGrid : public QFrame, public GridEvents {
 public:
  explicit DataGrid(int splitCount = 1, QWidget* parent = nullptr);
  ~DataGrid() override;

  /// All columns start visible in the last split and hidden in the one before it.
  void SetColumns(std::vector<GridColumn> newColumns);
  int ColumnCount() const { return static_cast<int>(columns.size()); }
  const GridColumn& Column(int column) const { return columns.at(column); }
  /// For changing a column; the grid is drawn again.
  GridColumn& EditColumn(int column);
  /// By data field or, for an unbound column, by caption.
  std::optional<int> FindColumn(const QString& key) const;
  /// Like FindColumn, but fails if there is none.
  int ColumnIndex(const QString& key) const;
  int SplitCount() const { return static_cast<int>(splits.size()); }
  GridSplit& Splits(int index) const { return *splits.at(index); }
  GridSplit& ScrollingSplit() const { return *splits.back(); }
  /// Of all splits, from left to right.
  std::vector<int> VisibleColumns() const;
  /// Widens the columns of the scrolling split, hidden ones too, so that their captions and the texts of
  /// their value lists fit.
  void WidenToContents();

  /// The recordset must outlive the binding, which null ends. A closed one shows no rows.
  void SetDataSource(Recordset* recordset);
  Recordset& DataSource() const { return *source; }
  /// For a grid without a recordset.
  void SetRowCount(int count);
  int RowCount() const { return static_cast<int>(rows->size()); }
  Bookmark RowBookmark(int row) const { return rows->at(row); }

  /// Shows the recordset's present list, at its current or else its first row, with nothing selected.
  void ReBind();
  void ReBind(const GridPlace& place);
  GridPlace Place() const;
  /// Reads the list anew and stays in place.
  void Requery();
  /// Reads the rows on screen again.
  void Refresh();

  std::optional<Bookmark> CurrentBookmark() const;
  /// -1 without a current row.
  int CurrentRow() const;
  /// -1 without a visible column.
  int Col() const;
  /// These commit what is pending first, and stay where they are if that is refused. They keep the selection.
  bool SetCol(int column);
  bool MoveToRow(int row);
  bool MoveToBookmark(Bookmark bookmark);

  const BookmarkList& SelBookmarks() const { return selection.InOrder(); }
  void Select(Bookmark row);
  void SelectAll();
  void ClearSelection();

  /// With a pending change, if it is the current row; Null for a row that is gone.
  Value FieldValue(Bookmark row, QAnyStringView field) const;
  Value CellValue(Bookmark row, int column) const;
  QString CellText(Bookmark row, int column) const;
  /// Of the current row.
  Value CellValue(int column) const;
  QString CellText(int column) const;

  bool EditActive() const;
  /// The text box in which cells are edited.
  QLineEdit& EditBox() const { return *editBox; }
  /// Commits a value into the current cell as if the user had entered it. Tells whether it was taken.
  bool CommitValue(Value value);
  /// Commits the cell being edited and writes the current row. Tells whether nothing was refused.
  bool Update();
  /// Like Update, but a refusal keeps what the user typed, and is thrown instead of raising DataError: a
  /// value that was not taken stays in the edit box, a row that was not written keeps its change. A row
  /// that another program has deleted is dropped as Update does. Tells whether the row was written.
  bool Save();
  void PostMsg(int message) { posted.push_back(message); }

  /// The owner's sort key.
  QString Tag;

 private:
  friend class DetachedGrid;
  class Model;

  // Splits
  void AddFixedSplit();
  void SetUpSplitterBar();
  void FitFixedSplit();

  // Rows
  void ShowRows(std::shared_ptr<const BookmarkList> list);
  int RowOf(Bookmark bookmark) const;
  const std::optional<Row>& CachedRow(Bookmark row) const;
  void FollowRecordset();
  void MakeCurrent(int row);
  void ShowCurrentCell();
  void Repaint();
  GridSplit& SplitOf(int column) const;
  QModelIndex CurrentCell() const;

  // Editing
  bool CanEdit() const;
  void BeginEdit(const std::optional<QString>& typed);
  void OpenList(const QString& typed);
  void PressButton();
  void PlaceEditBox();
  void CloseEditBox();
  bool CommitEdit();
  bool CommitAndStay();
  bool Commit(const std::function<Value()>& entered, bool typed = false);
  bool KeepsRefused(const Error& error) const;
  void ReopenEditBox();
  void Refuse(const Error& error);
  void DeliverPosted();

  // Keys and mouse
  void ConnectInput();
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void OpenContextMenuAtCell();
  bool HandleKey(const QKeyEvent& event);
  bool HandleMoveKey(const KeyStroke& key);
  bool HandleEditKey(const KeyStroke& key, const QString& text);
  void HandleMouse(GridSplit& split, bool onSelector, const QMouseEvent& event);
  void ClickCell(GridSplit& split, const QMouseEvent& event);
  void ClickSelector(int row, Qt::KeyboardModifiers modifiers);
  void DragSelection();
  bool GoTo(int row, int column);
  void ExtendSelectionTo(int row);
  bool StepCell(int step);

  std::vector<GridColumn> columns;
  Recordset* source = nullptr;
  std::shared_ptr<const BookmarkList> rows = std::make_shared<BookmarkList>();
  mutable std::unordered_map<Bookmark, std::optional<Row>> rowCache;
  mutable int rowHint = 0;
  int unboundRow = 0;
  int currentColumn = -1;
  std::optional<Bookmark> shownBookmark;  ///< the current row when the grid last scrolled to it
  RowSelection selection;
  std::vector<int> posted;
  bool committing = false;
  bool keepRefused = false;  ///< while Save runs
  bool detached = false;
  QTimer dragTimer;  ///< runs while the mouse is dragged over the row selectors
  int dragY = 0;
  QTimer followTimer;
  QTimer retryTimer;  ///< runs while another program's lock keeps cells from being read

  Model* model;
  QSplitter* splitter;
  std::vector<GridSplit*> splits;
  QLineEdit* editBox;
  ValuePopup* popup;
};

/// Keeps a grid from following its recordset until the scope ends; then it is bound again where it stood.
class [[nodiscard]] DetachedGrid : Pinned {
 public:
  explicit DetachedGrid(DataGrid& grid);
  ~DetachedGrid();

 private:
  DataGrid& grid;
  GridPlace place;
  bool wasDetached;
};

}  // namespace quorvix
