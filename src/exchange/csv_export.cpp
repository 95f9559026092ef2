/*
 * Turns items into CSV lines and gathers the encoded bytes in memory, touching the file only when
 * every item has been converted. A failure on the way therefore leaves the old file as it was.
 */
#include "exchange/csv_export.h"

#include "exchange/csv_format.h"
#include "platform/core/files.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// Gathers the bytes of a file.
class CSVWriter {
 public:
  // Keeps references to both arguments, so they must outlive the writer.
  CSVWriter(const QString& path, const Recordset& items) : path(path), items(items) {}

  void Add(const Row& item) {
    line.resize(0);
    AppendCSVLine(line, items.Fields(), item);
    const std::optional<QByteArray> bytes = ToWindows1252(line);
    // Conversion goes item by item, which is how the message can name the item with the missing
    // character.
    if (!bytes) {
      throw Error(ErrorCode::InvalidArgument,
                  FilledText(Text::ExportCharacterMissing, {path, item[items.FieldIndex("Name")]}));
    }
    content += *bytes;
  }

  void Save() const { ReplaceFile(path, content); }

 private:
  const QString& path;
  const Recordset& items;
  QString line;  ///< kept for its capacity
  QByteArray content;
};

}  // namespace

void WriteCSVFile(const QString& path, const Recordset& items) {
  CSVWriter writer(path, items);
  items.ReadListedRows([&](const Row& item) { writer.Add(item); });
  writer.Save();
}

void WriteCSVFile(const QString& path, const Recordset& items, const BookmarkList& selection) {
  CSVWriter writer(path, items);
  for (const Bookmark bookmark : selection) {
    // An item deleted since it was selected yields no row and is passed over.
    if (const std::optional<Row> item = items.ReadRow(bookmark)) writer.Add(*item);
  }
  writer.Save();
}

}  // namespace quorvix
