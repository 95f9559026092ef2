#pragma once

#include <QString>

// The order of a grid's scrolling columns is kept in one setting: the key of each, behind a comma.
namespace quorvix {

class CInit;
class DataGrid;
class frmtabgridOPC;

inline constexpr auto ItemOrderKey = "TDBIColOrders";
inline constexpr auto UnitOrderKey = "TDBUColOrders";
inline constexpr auto MemberOrderKey = "TDBSColOrders";
inline constexpr auto GroupOrderKey = "TDBGColOrders";

/// A key that names no column is skipped.
void SetColumnOrder(const QString& key, DataGrid& grid, const CInit& inits);
void SaveColumnOrder(const QString& key, const DataGrid& grid, CInit& inits);
/// Of all four grids.
void SaveColumnOrders(frmtabgridOPC& window);

}  // namespace quorvix
