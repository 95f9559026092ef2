/*
 * Shows a function's parameters in a two-column grid and turns the edited table back into a
 * parameter string. The grid holds no data of its own: it fetches cells from arrData and hands
 * changed values back to it, and the string is built from there after OK.
 */
#include "dialogs/simulation_parameters_dialog.h"

#include <QBoxLayout>

#include "platform/ui/data_grid.h"
#include "services/help.h"

namespace quorvix {
namespace {

enum Column { CaptionColumn, ValueColumn };

constexpr auto Title = "Simulationsparameter: Funktion ";  // in both languages
constexpr int ColumnWidthInTwips = 2550;
constexpr int HeightInLines = 16;

}  // namespace

FSimulationParameters::FSimulationParameters(ParameterTable parameters, QWidget* owner)
    : Dialog(owner, Title, HelpContext::SimulationParameters),
      arrData(std::move(parameters)),
      tdb(new DataGrid) {
  body->addWidget(tdb);
  tdb->setMinimumHeight(HeightInLines * fontMetrics().height());
  tdb->SetColumns({{.Caption = GetResourceText(Text::SimulationColumnParameter), .Locked = true},
                   {.Caption = GetResourceText(Text::SimulationColumnValue)}});
  for (const int column : {CaptionColumn, ValueColumn})
    tdb->ScrollingSplit().SetWidth(column, ColumnWidthInTwips);

  tdb->UnboundColumnFetch = [this](Bookmark row, int column) {
    return column == CaptionColumn ? arrData[row].caption : arrData[row].value;
  };
  // The column is ignored because the caption column is locked, which leaves only values to
  // change.
  tdb->AfterColUpdate = [this](int, const Value& value) {
    arrData[tdb->CurrentRow()].value = value.ToText();
  };
  // Comes after the callbacks, so no row exists before its cells can be fetched.
  tdb->SetRowCount(static_cast<int>(arrData.size()));
}

void FSimulationParameters::Activate() {
  tdb->SetCol(ValueColumn);
}

bool FSimulationParameters::Validate() {
  // Hands over a cell that is still being edited, so that arrData is complete before the string is
  // built.
  return tdb->Update();
}

bool SimulationParameterDialog(const CSimulationFunctions& catalogue, const QString& FuncName,
                               QString& Parameters, QWidget* owner) {
  if (FuncName.isEmpty()) return false;

  FSimulationParameters dialog(catalogue.GetParameters(FuncName, Parameters), owner);
  if (!dialog.ShowModal()) return false;
  Parameters = ParameterString(dialog.arrData);
  return true;
}

}  // namespace quorvix
