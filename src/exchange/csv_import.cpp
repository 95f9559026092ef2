#include "exchange/csv_import.h"

#include <array>
#include <charconv>
#include <ranges>
#include <unordered_set>

#include "exchange/csv_format.h"
#include "model/editor_state.h"
#include "model/recordset_services.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/db/json_rows.h"
#include "platform/db/schema.h"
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

/// Runs the step for a line, and tells of the line in its failure; a refusal stays one.
template <typename Step>
decltype(auto) AtLineOf(const QString& path, const CSVLine& line, const Step& step) {
  try {
    return step();
  } catch (const Error& error) {
    const Error named(error.Code(), AtLine(path, line, DescribeFailure(error)));
    throw error.IsRefusal() ? named.AsRefusal() : named;
  }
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

/// Nothing for an empty text, and for a number that no item can have as its ID. A text that is no number
/// refuses its line.
std::optional<Bookmark> ItemIdOf(QStringView text) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  const std::optional<double> number = ParseNumber(text);
  if (!number)
    throw Error(ErrorCode::TypeMismatch, FilledText(Text::ImportIdIsNoNumber, {text.toString()})).AsRefusal();
  const int id = Value(*number).ToInt();
  return id == *number ? std::optional(id) : std::nullopt;
}

/// The value that the field takes from the text. A number too large for the field refuses the line, naming
/// the field.
Value FieldValueOf(const FieldInfo& field, QStringView text) {
  try {
    return field.Accept(CSVTextToFieldValue(field, text));
  } catch (const Error& error) {
    if (error.Code() != ErrorCode::Overflow) throw;
    throw Error(ErrorCode::InvalidArgument, FilledText(Text::ImportNumberTooLarge, {field.name})).AsRefusal();
  }
}

/// Whether the text is what an export writes for the value, in any locale. The field then keeps what a text
/// cannot say: a Null, or further digits.
bool StandsFor(QStringView text, const FieldInfo& field, const Value& value) {
  // Whole numbers and texts, which most fields hold, are compared without making the text of the export.
  if (field.type != FieldType::Other && field.type != FieldType::Boolean) {
    const std::optional<bool> same =
        value.Visit(Overloaded{[&](qint64 number) -> std::optional<bool> {
                                 std::array<char, 24> digits;
                                 const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
                                 return text == QLatin1StringView(digits.data(), end);
                               },
                               [&](const QString& stored) -> std::optional<bool> { return text == stored; },
                               [](const auto&) -> std::optional<bool> { return std::nullopt; }});
    if (same) return *same;
  }
  const QString exported = FieldToCSVText(field, value);
  return field.type == FieldType::Other || text == exported ||
         (value.IsDouble() && ParseNumber(text) == ParseNumber(exported));
}

/// Control characters are those of C0 and C1, and DEL.
bool HasControlCharacter(const QString& text) {
  return std::ranges::any_of(text, [](QChar character) {
    return character.unicode() < 0x20 || (character.unicode() >= 0x7F && character.unicode() <= 0x9F);
  });
}

/// Refuses what the file's schema lets pass but no item may have: a channel or structure that is not there,
/// no name, or a control character in the name or the ItemID. It is given the item as the line leaves it.
class ItemCheck {
 public:
  ItemCheck(const Recordset& items, bool namesAreItemIDs)
      : connection(items.ActiveConnection()),
        fields(items.Fields()),
        name(items.FieldIndex(namesAreItemIDs ? "ItemAccess" : "Name")),
        texts{items.FieldIndex("Name"), items.FieldIndex("ItemAccess")},
        channel(items.FieldIndex("DeviceID")),
        structure(items.FieldIndex("StructID")) {}

  /// valueAt(field) gives the value of a field.
  void operator()(const auto& valueAt) {
    if (valueAt(name).ToText().isEmpty()) Refuse(Text::ImportFieldEmpty, name);
    for (const int text : texts) {
      if (HasControlCharacter(valueAt(text).ToText())) Refuse(Text::ImportControlCharacter, text);
    }
    RequireRow("TpdbDevices", channels, Text::ImportNoSuchChannel, channel, valueAt(channel));
    if (const Value id = fields[structure].Accept(valueAt(structure)); id.ToInt() != 0)
      RequireRow("TpdbStructDefs", structures, Text::ImportNoSuchStructure, structure, id);
  }

 private:
  [[noreturn]] void Refuse(Text text, int field, std::optional<Value> id = {}) const {
    throw Error(ErrorCode::InvalidArgument,
                id ? FilledText(text, {fields[field].name, *id}) : FilledText(text, {fields[field].name}))
        .AsRefusal();
  }

  void RequireRow(const QString& table, std::unordered_set<int>& known, Text missing, int field,
                  const Value& value) {
    const Value id = fields[field].Accept(value);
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

/// What a line does to the item that it updates.
struct LineUpdate {
  /// The fields whose text does not stand for the item's value, with the line's values, by field. With none
  /// as well, the item is written, which renames its index text.
  std::vector<std::pair<int, Value>> fields;
  /// The line names another index text than the item's: the item takes a copy of it.
  bool takesOtherText = false;

  /// The value of a field after the line, given its value before.
  Value After(int field, const auto& before) const {
    const auto change = std::ranges::find(fields, field, &std::pair<int, Value>::first);
    return change != fields.end() ? change->second : before(field);
  }
};

/// Writes the fields of lines through `rsOPCItems`, so that branch nodes and index texts follow. An index
/// text has one owner: an item that is given another TextID gets a copy of that text.
class ItemWriter : Pinned {
 public:
  ItemWriter(EditorState& state, const ImportMode& mode, const QString& path)
      : texts(state.CItemTexts),
        items(OpenRecordset(state.ADOOPC.rsOPCItems)),
        path(path),
        insertsOthers(mode.insertsOthers),
        check(items, state.switchview == AliasOff),
        textId(FindField(items.Fields(), "TextID")),
        namesAreItemIDs(state.switchview == AliasOff),
        nameField(items.FieldIndex("Name")),
        itemIdField(items.FieldIndex("ItemAccess")) {
    if (mode.updatable) updatable.emplace(mode.updatable->begin(), mode.updatable->end());
  }
  ~ItemWriter() { CloseRecordset(items); }

  /// False if the line names no item that may be updated.
  bool UpdateCSVRecord(const CSVLine& line) {
    return AtLineOf(path, line, [&] {
      const CSVFields& row = Split(line);
      const std::optional<Bookmark> id = UpdatableId(row[0]);
      if (!id || !items.MoveTo(*id)) return false;

      const LineUpdate& update = Describe(row, [&](int field) { return items.ValueAt(field); });
      for (const auto& [field, value] : update.fields) items.SetAt(field, value);
      // A line that changes no value writes the item all the same; the write changes no field of the file.
      if (update.fields.empty()) items.SetAt(nameField, items.ValueAt(nameField));
      if (update.takesOtherText) TakeCopyOfText(TextIdOf(items));
      items.Update();
      return true;
    });
  }

  void InsertCSVRecord(const CSVLine& line) {
    AtLineOf(path, line, [&] {
      const CSVFields& row = Split(line);
      const std::vector<FieldInfo>& fields = items.Fields();
      Row values(row.size());
      for (int i = 1; i < row.size(); ++i) values[i] = FieldValueOf(fields[i], row[i]);
      check([&](int field) { return values[field]; });
      FieldValues item;
      for (int i = 1; i < row.size(); ++i) {
        if (fields[i].type != FieldType::Other) item.push_back({fields[i].name, values[i]});
      }
      items.AddNew(item);
      if (const Value given = TextIdOf(items); given.ToInt() != 0) TakeCopyOfText(given);
      items.Update();
    });
  }

  /// Updates the items of all lines with a few statements, as UpdateCSVRecord would from the last line to
  /// the first. Answers false if that cannot give
  /// what the lines give one by one: if a line makes a new item or gives an item another index text, or
  /// changes a field that is part of a unique key, which the recordset tells.
  bool UpdateAtOnce(const std::vector<CSVLine>& lines) {
    std::vector<Planned> planned;
    planned.reserve(lines.size());
    for (size_t i = lines.size(); i-- > 0;) {
      const std::optional<Bookmark> id =
          AtLineOf(path, lines[i], [&] { return UpdatableId(fields.First(lines[i].text)); });
      if (id) {
        planned.push_back({*id, i});
      } else if (insertsOthers) {
        return false;
      }
    }
    // Each round has one line for an item: its next line is written by a later round, and read as the one
    // before left it, so that a trigger sees each write.
    for (auto begin = planned.begin(); begin != planned.end();) {
      std::unordered_set<Bookmark> inRound;
      const auto end = std::ranges::find_if(
          begin, planned.end(), [&](const Planned& line) { return !inRound.insert(line.id).second; });
      std::vector<Planned> round(begin, end);
      std::ranges::sort(round, {}, &Planned::id);
      std::vector<ItemWrite> writes;
      if (!DescribeAll(lines, round, writes) || !Write(writes)) return false;
      begin = end;
    }
    return true;
  }

 private:
  /// A line that updates an item.
  struct Planned {
    Bookmark id;
    size_t line;
  };
  /// The write of an item by a line: the fields whose values change, or none where the line changes no value.
  struct ItemWrite {
    size_t line;
    RowValues row;
  };

  /// Valid until the next line is split.
  const CSVFields& Split(const CSVLine& line) {
    fields.Split(line.text);
    if (namesAreItemIDs) fields.Copy(itemIdField, nameField);
    return fields;
  }

  /// Where no item may be updated, the ID is not read.
  std::optional<Bookmark> UpdatableId(QStringView idText) const {
    if (updatable && updatable->empty()) return std::nullopt;
    const std::optional<Bookmark> id = ItemIdOf(idText);
    return id && (!updatable || updatable->contains(*id)) ? id : std::nullopt;
  }

  /// What the line does to an item whose fields `before` gives: each field whose text does not stand for
  /// its value takes the line's, and the item as the line leaves it must pass the check.
  const LineUpdate& Describe(const CSVFields& row, const auto& before) {
    update.fields.clear();
    for (int i = 1; i < row.size(); ++i) {
      const FieldInfo& field = items.Fields()[i];
      if (!StandsFor(row[i], field, before(i))) update.fields.emplace_back(i, FieldValueOf(field, row[i]));
    }
    const auto after = [&](int field) { return update.After(field, before); };
    check(after);
    update.takesOtherText = textId && after(*textId).ToInt() != before(*textId).ToInt();
    return update;
  }

  /// Reads the items of a round's lines in one ordered pass, and describes each line against its item. False
  /// if a line cannot be written at once.
  bool DescribeAll(const std::vector<CSVLine>& lines, const std::vector<Planned>& round,
                   std::vector<ItemWrite>& writes) {
    BookmarkList ids;
    ids.reserve(round.size());
    for (const Planned& line : round) ids.push_back(line.id);
    // The lines of an export name a range of IDs, which is read at the cost of one seek; the items in it
    // that no line names are passed over.
    const bool range = ids.back() - ids.front() < 2 * std::ssize(ids);
    const std::vector<FieldInfo>& itemFields = items.Fields();
    auto next = round.begin();
    bool atOnce = true;
    items.ActiveConnection().Query(
        "SELECT * FROM " + QuotedName(items.GetSource().table) +
            (range ? " WHERE rowid BETWEEN ? AND ?" : " WHERE rowid IN (SELECT value FROM json_each(?))") +
            " ORDER BY rowid",
        range ? Parameters{ids.front(), ids.back()} : Parameters{IdList(ids)}, [&](const Row& stored) {
          const Bookmark id = stored[0].ToInt();
          // An item that is gone has its line passed over, or made a new item.
          for (; next != round.end() && next->id < id; ++next) atOnce = atOnce && !insertsOthers;
          if (!atOnce || next == round.end() || next->id != id) return;

          const auto before = [&](int field) {
            const Value& value = stored[field];
            return itemFields[field].type == FieldType::Boolean && value.IsInteger() ? Value(value.ToBool())
                                                                                     : value;
          };
          const CSVLine& line = lines[next->line];
          const LineUpdate& described =
              AtLineOf(path, line, [&]() -> const LineUpdate& { return Describe(Split(line), before); });
          atOnce = !described.takesOtherText;
          // A line that changes no value writes its item all the same.
          ItemWrite& write = writes.emplace_back(ItemWrite{next->line, {id, {}}});
          for (const auto& [field, value] : described.fields) {
            if (value != before(field)) write.row.fields.emplace(field, value);
          }
          ++next;
        });
    return atOnce && (next == round.end() || !insertsOthers);
  }

  /// Writes the items in the order in which they would be written one by one, in a statement for each set of
  /// fields that they change. The item events follow, as they follow the write of one item, so that of items
  /// that share an index text the last one written names it.
  bool Write(std::vector<ItemWrite>& writes) {
    std::ranges::sort(writes, std::greater{}, &ItemWrite::line);
    std::vector<RowValues> rows;
    rows.reserve(writes.size());
    for (ItemWrite& write : writes) rows.push_back(std::move(write.row));
    return items.UpdateRows(rows);
  }

  void TakeCopyOfText(const Value& textId) {
    items.Set("TextID", texts.CopyItemText(TextOwner::Of(items), textId));
  }

  CIndexTexts& texts;
  Recordset& items;
  const QString& path;
  bool insertsOthers;
  ItemCheck check;
  std::optional<int> textId;
  bool namesAreItemIDs;
  int nameField;
  int itemIdField;
  std::optional<std::unordered_set<Bookmark>> updatable;
  CSVFields fields;
  LineUpdate update;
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

  ItemWriter writer(state, mode, path);
  std::vector<bool> updated(lines.size());
  WriteRun(
      connection, steps, [&] { return writer.UpdateAtOnce(lines); },
      [&](const auto& step) {
        const auto [pass, i] = step;
        if (pass == Pass::Update) {
          updated[i] = writer.UpdateCSVRecord(lines[i]);
        } else if (!updated[i]) {
          writer.InsertCSVRecord(lines[i]);
        }
      });
}

}  // namespace quorvix
