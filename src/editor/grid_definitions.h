#pragma once

namespace quorvix {

class CInit;
class frmtabgridOPC;

/// Gives the store its entries for the unbound columns, which are named by their captions and so cannot
/// stand in the built-in defaults.
void AddUnboundColumnDefaults(CInit& inits);

/// Each gives a grid one column for every field of its table, then its unbound columns, and arranges them
/// as the settings say.
void DefineItemGrid(frmtabgridOPC& window);
void DefineUnitGrid(frmtabgridOPC& window);
void DefineStructMemberGrid(frmtabgridOPC& window);
void DefineGroupGrid(frmtabgridOPC& window);

/// Bring the lists of the item and member grids up to date with the project.
void RefreshUnitClassLists(frmtabgridOPC& window);
void RefreshDataTypeLists(frmtabgridOPC& window);

}  // namespace quorvix
