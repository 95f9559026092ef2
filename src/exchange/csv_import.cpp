#include "exchange/csv_import.h"

#include <array>
#include <charconv>
#include <unordered_set>

#include "exchange/csv_format.h"
#include "model/editor_state.h"
#include "model/item_events.h"
#include "model/recordset_services.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "services/messages.h"

namespace quorvix {
namespace {

/// As a text editor counts lines.
int ShownNumber(const CSVLine& line) {
  return line.number + 1;
}

QString AtLine(const QString& path, const CSVLine& line, const QString& description) {
  return FilledText(Text::ImportLineFailed, {path, ShownNumber(line), description});
}

/// Answers a message for each line that it removes.
QStringList RemoveMalformed(std::vector<CSVLine>& lines, const QString& path, int fieldCount) {
  QStringList messages;
  std::erase_if(lines, [&](const CSVLine& line) {
    const std::optional<qsizetype> count = CountCSVFields(line.text);
    if (count == fieldCount) return false;
    messages << (count ? FilledText(Text::ImportWrongFieldCount, {ShownNumber(line)})
                       : AtLine(path, line, GetResourceText(Text::ImportQuoteOpen)));
    return true;
  });
  return messages;
}

/// Nothing for an empty text, and for a number that no item can have as its ID.
std::optional<Bookmark> ItemIdOf(const QString& text) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  const std::optional<double> number = ParseNumber(text);
  if (!number) throw Error(ErrorCode::TypeMismatch, FilledText(Text::ImportIdIsNoNumber, {text}));
  const int id = Value(*number).ToInt();
  return id == *number ? std::optional(id) : std::nullopt;
}

/// Whether the text is what an export writes for the value, in any locale. The field then keeps what a text
/// cannot say: a Null, or further digits.
bool StandsFor(const QString& text, const FieldInfo& field, const Value& value) {
  // Whole numbers and texts, which most fields hold, are compared without making the text of the export.
  if (field.type != FieldType::Other && field.type != FieldType::Boolean) {
    const std::optional<bool> same =
        value.Visit(Overloaded{[&](qint64 number) -> std::optional<bool> {
                                 std::array<char, 24> digits;
                                 const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
                                 return text == QLatin1StringView(digits.data(), end);
                               },
                               [&](const QString&) -> std::optional<bool> { return text == value.ToText(); },
                               [](const auto&) -> std::optional<bool> { return std::nullopt; }});
    if (same) return *same;
  }
  const QString exported = FieldToCSVText(field, value);
  return field.type == FieldType::Other || text == exported ||
         (value.IsDouble() && ParseNumber(text) == ParseNumber(exported));
}

bool HasControlCharacter(const QString& text) {
  return std::ranges::any_of(text,
                             [](QChar character) { return character.category() == QChar::Other_Control; });
}

/// Refuses what the file's schema lets pass but no item may have: a channel or structure that is not there,
/// no name, or a control character in the name or the ItemID. It is given the item as the line leaves it.
class ItemCheck {
 public:
  using ValueAt = std::function<Value(int field)>;

  ItemCheck(const Recordset& items, bool namesAreItemIDs)
      : connection(items.ActiveConnection()),
        fields(items.Fields()),
        name(items.FieldIndex(namesAreItemIDs ? "ItemAccess" : "Name")),
        texts{items.FieldIndex("Name"), items.FieldIndex("ItemAccess")},
        channel(items.FieldIndex("DeviceID")),
        structure(items.FieldIndex("StructID")) {}

  void operator()(const ValueAt& valueAt) {
    if (valueAt(name).ToText().isEmpty()) Refuse(Text::ImportFieldEmpty, name);
    for (const int text : texts) {
      if (HasControlCharacter(valueAt(text).ToText())) Refuse(Text::ImportControlCharacter, text);
    }
    RequireRow("TpdbDevices", channels, Text::ImportNoSuchChannel, channel, valueAt);
    if (fields[structure].Accept(valueAt(structure)).ToInt() != 0)
      RequireRow("TpdbStructDefs", structures, Text::ImportNoSuchStructure, structure, valueAt);
  }

 private:
  [[noreturn]] void Refuse(Text text, int field, std::optional<Value> id = {}) const {
    throw Error(ErrorCode::InvalidArgument,
                id ? FilledText(text, {fields[field].name, *id}) : FilledText(text, {fields[field].name}))
        .AsRefusal();
  }

  void RequireRow(const QString& table, std::unordered_set<int>& known, Text missing, int field,
                  const ValueAt& valueAt) {
    const Value id = fields[field].Accept(valueAt(field));
    if (known.contains(id.ToInt())) return;
    if (id.IsNull() || !connection.QueryRow("SELECT 1 FROM " + table + " WHERE ID = ?", {id}))
      Refuse(missing, field, id);
    known.insert(id.ToInt());
  }

  Connection& connection;
  const std::vector<FieldInfo>& fields;
  int name;
  std::array<int, 2> texts;
  int channel;
  int structure;
  std::unordered_set<int> channels;
  std::unordered_set<int> structures;
};

/// Writes the fields of lines through `rsOPCItems`, so that branch nodes and index texts follow. An index
/// text has one owner: an item that is given another TextID gets a copy of that text.
class ItemWriter : Pinned {
 public:
  ItemWriter(EditorState& state, const std::optional<BookmarkList>& updatableItems)
      : texts(state.CItemTexts),
        items(OpenRecordset(state.ADOOPC.rsOPCItems)),
        check(items, state.switchview == AliasOff),
        textId(FindField(items.Fields(), "TextID")),
        channel(items.FieldIndex("DeviceID")),
        name(items.FieldIndex("Name")) {
    if (updatableItems) updatable.emplace(updatableItems->begin(), updatableItems->end());
    const TableInfo& table = *items.ActiveConnection().Table(items.GetSource().table);
    followed.resize(table.fields.size());
    for (size_t field = 0; field < followed.size(); ++field)
      followed[field] = ItemEventsFollow(state, table.fields[field].name);
    for (const IndexInfo& index : table.indexes) {
      if (!index.unique) continue;
      for (const int field : index.fields) followed[field] = true;
    }
  }
  ~ItemWriter() { CloseRecordset(items); }

  /// False if the line names no item that may be updated.
  bool UpdateCSVRecord(const QStringList& row) {
    const std::optional<Bookmark> id = UpdatableId(row);
    if (!id || !items.MoveTo(*id)) return false;

    const int ownText = TextIdOf(items).ToInt();
    for (int i = 1; i < row.size(); ++i) {
      const FieldInfo& field = items.Fields()[i];
      if (!StandsFor(row[i], field, items.ValueAt(i))) items.SetAt(i, CSVTextToFieldValue(field, row[i]));
    }
    check([&](int field) { return items.ValueAt(field); });
    if (const Value given = TextIdOf(items); given.ToInt() != ownText) TakeCopyOfText(given);
    items.Update();
    return true;
  }

  void InsertCSVRecord(const QStringList& row) {
    check([&](int field) { return CSVTextToFieldValue(items.Fields()[field], row[field]); });
    FieldValues values;
    for (int i = 1; i < row.size(); ++i) {
      const FieldInfo& field = items.Fields()[i];
      if (field.type != FieldType::Other) values.push_back({field.name, CSVTextToFieldValue(field, row[i])});
    }
    items.AddNew(values);
    if (const Value given = TextIdOf(items); given.ToInt() != 0) TakeCopyOfText(given);
    items.Update();
  }

  /// Updates the items of all lines, given in the order of the updates, with a few statements. Answers
  /// false if that cannot give what the lines would give one by one: if a line is refused, makes a new item,
  /// or changes a field that the record events follow or that is part of a unique key.
  bool UpdateAtOnce(size_t count, const std::function<QStringList(size_t)>& rowAt, bool insertsOthers) {
    Changes changes;
    std::vector<std::pair<TextOwner, Value>> renamed;
    for (size_t i = 0; i < count; ++i) {
      const QStringList row = rowAt(i);
      const std::optional<Bookmark> id = UpdatableId(row);
      const std::optional<Row> stored = id ? items.ReadRow(*id) : std::nullopt;
      if (!stored && insertsOthers) return false;
      if (!stored) continue;

      std::map<int, Value>* earlier = changes.Find(*id);
      std::map<int, Value> changed;
      if (!UpdateInMemory(row, *stored, earlier ? *earlier : changed, renamed)) return false;
      if (!changed.empty()) changes.Add(*id, std::move(changed));
    }
    if (!items.UpdateRows(changes.rows)) return false;
    texts.RenameTexts(renamed);
    return true;
  }

 private:
  std::optional<Bookmark> UpdatableId(const QStringList& row) const {
    const std::optional<Bookmark> id = ItemIdOf(row[0]);
    return id && (!updatable || updatable->contains(*id)) ? id : std::nullopt;
  }

  /// The fields that the lines so far have changed, by item.
  struct Changes {
    std::map<int, Value>* Find(Bookmark id) {
      const auto place = places.find(id);
      return place != places.end() ? &rows[place->second].fields : nullptr;
    }
    void Add(Bookmark id, std::map<int, Value> fields) {
      places.emplace(id, rows.size());
      rows.push_back({id, std::move(fields)});
    }

    std::vector<RowValues> rows;
    std::unordered_map<Bookmark, size_t> places;
  };

  /// What UpdateCSVRecord does to an item that holds `stored` with `changed`, which takes what the line
  /// changes.
  bool UpdateInMemory(const QStringList& row, const Row& stored, std::map<int, Value>& changed,
                      std::vector<std::pair<TextOwner, Value>>& renamed) {
    const auto current = [&](int field) -> const Value& {
      const auto change = changed.find(field);
      return change != changed.end() ? change->second : stored[field];
    };
    std::map<int, Value> pending;
    const auto valueAt = [&](int field) {
      const auto change = pending.find(field);
      return change != pending.end() ? change->second : current(field);
    };
    const auto textIdNow = [&] { return textId ? valueAt(*textId) : Value(); };

    const int ownText = textIdNow().ToInt();
    for (int i = 1; i < row.size(); ++i) {
      const FieldInfo& field = items.Fields()[i];
      if (!StandsFor(row[i], field, current(i)))
        pending[i] = field.Accept(CSVTextToFieldValue(field, row[i]));
    }
    check(valueAt);
    if (textIdNow().ToInt() != ownText) return false;
    if (pending.empty()) return true;

    // The write of a pending change renames the index text, even if no value differs from the file's.
    renamed.emplace_back(TextOwner{.parentId = valueAt(channel).ToInt(), .name = valueAt(name).ToText()},
                         textIdNow());
    for (const auto& [field, value] : pending) {
      if (value == current(field)) continue;
      if (followed[field]) return false;
      changed[field] = value;
    }
    return true;
  }

  void TakeCopyOfText(const Value& textId) {
    items.Set("TextID", texts.CopyItemText(TextOwner::Of(items), textId));
  }

  CIndexTexts& texts;
  Recordset& items;
  ItemCheck check;
  std::optional<int> textId;
  int channel;
  int name;
  std::vector<bool> followed;  ///< by field: whether a change must take the write of one item
  std::optional<std::unordered_set<Bookmark>> updatable;
};

}  // namespace

void ReadCSVFile(EditorState& state, const QString& path, const ImportMode& mode,
                 const std::function<void(const QStringList&)>& reportSkipped) {
  Connection& connection = state.ADOOPC.OPCVars;
  const int fieldCount = static_cast<int>(connection.Table("TpdbItems")->fields.size());
  const QString text = FromWindows1252(ReadFile(path));
  std::vector<CSVLine> lines = SplitCSVText(text, fieldCount);
  reportSkipped(RemoveMalformed(lines, path, fieldCount));

  // The updates run from the last line to the first, so that of two lines with one ID the first holds.
  // The insertions follow in the order of the file.
  enum class Pass { Update, Insert };
  std::vector<std::pair<Pass, size_t>> steps;
  for (size_t i = lines.size(); i > 0; --i) steps.emplace_back(Pass::Update, i - 1);
  for (size_t i = 0; mode.insertsOthers && i < lines.size(); ++i) steps.emplace_back(Pass::Insert, i);

  ItemWriter writer(state, mode.updatable);
  const int name = state.ADOOPC.rsOPCItems.FieldIndex("Name");
  const int itemId = state.ADOOPC.rsOPCItems.FieldIndex("ItemAccess");
  const auto fieldsOf = [&](const CSVLine& line) {
    QStringList row = *SplitCSVLine(line.text);
    if (state.switchview == AliasOff) row[name] = row[itemId];
    return row;
  };

  const auto updateAll = [&] {
    return writer.UpdateAtOnce(
        lines.size(), [&](size_t i) { return fieldsOf(lines[lines.size() - 1 - i]); }, mode.insertsOthers);
  };
  std::vector<bool> updated(lines.size());
  WriteRun(connection, steps, updateAll, [&](const auto& step) {
    const auto [pass, i] = step;
    try {
      if (pass == Pass::Update) {
        updated[i] = writer.UpdateCSVRecord(fieldsOf(lines[i]));
      } else if (!updated[i]) {
        writer.InsertCSVRecord(fieldsOf(lines[i]));
      }
    } catch (const Error& error) {
      throw Error(error.Code(), AtLine(path, lines[i], DescribeFailure(error)));
    }
  });
}

}  // namespace quorvix
