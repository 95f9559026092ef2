#pragma once

// Each of these opens the list of one grid anew for the node that `PID` names, and binds the grid to it
// with nothing selected. To read the same list again and stay in place, there is DataGrid::Requery.
namespace quorvix {

class frmtabgridOPC;

/// The items, in the order of the grid's `Tag`; nothing happens for a unit class or a structure.
/// A failure is reported here and leaves the grid empty.
void RebindRecord(frmtabgridOPC& window);

/// The members, in the order of the fields that the grid's `Tag` lists.
void RequeryRSTabStructMembers(frmtabgridOPC& window);

/// The units; a view class offers the project's languages as their switch values.
void RequeryUnits(frmtabgridOPC& window);

/// All groups. The current row is the group that `PID` names, or else the one that was current.
void RequeryGroups(frmtabgridOPC& window);

}  // namespace quorvix
