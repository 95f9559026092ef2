#pragma once

#include "model/field_codes.h"
#include "model/free_names.h"
#include "model/recordset_services.h"

// Groups, unit classes, structures and their members and units are created and deleted here, each together
// with what belongs to it or not at all. The tree is the caller's to keep in step.
namespace quorvix {

struct EditorState;

/// The name itself, then "name(1)", "name(2)" and so on.
FreeNames::Series NumberedSeries(const QString& name);

/// Adds a row under the first name of the series that no row of the table has, and makes it current.
IdNameEntry AddNamedRecord(Recordset& rs, const FreeNames::Series& names, FieldValues values = {});

int CountGroupConnections(EditorState& state, int groupId);
/// Its items fall back to the default group.
void DeleteGroup(EditorState& state, int groupId);

/// Items and members keep their references to a deleted class or structure.
void DeleteUnitClass(EditorState& state, int classId);
void DeleteStructure(EditorState& state, int structureId);

/// Each adds to the structure or class shown, with the number after the highest in use, and answers the ID.
int AddNewMember(EditorState& state);
int AddNewUnit(EditorState& state);

/// With their index texts. Rows that no longer exist are skipped.
void DeleteMembers(EditorState& state, const BookmarkList& memberIds);
void DeleteUnits(EditorState& state, const BookmarkList& unitIds);

}  // namespace quorvix
