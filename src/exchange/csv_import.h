#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

struct EditorState;

/// What becomes of the lines of a file.
struct ImportMode {
  /// The items that a line with their ID updates; without a list, all of the project.
  std::optional<BookmarkList> updatable;
  /// Whether a line that updates no item becomes a new one, which is in no group.
  bool insertsOthers = false;
};

/// Reads an item CSV file into the project, in one transaction. Before that begins, reportSkipped is given
/// one message for each line that is no record of the item table. A line that is refused ends the import with
/// a failure that names it; what was written before it stays. With the alias function off, an item is named
/// by its ItemID whatever name the line gives.
void ReadCSVFile(EditorState& state, const QString& path, const ImportMode& mode,
                 const std::function<void(const QStringList& messages)>& reportSkipped);

}  // namespace quorvix
