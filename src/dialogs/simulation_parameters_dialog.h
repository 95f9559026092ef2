#pragma once

#include "dialogs/dialog.h"
#include "model/simulation_functions.h"

namespace quorvix {

class DataGrid;

/// The parameters of one simulation function. Their values are taken as they are typed.
class FSimulationParameters : public Dialog {
 public:
  FSimulationParameters(ParameterTable parameters, QWidget* owner);

  ParameterTable arrData;
  DataGrid* const tdb;

 private:
  void Activate() override;
  bool Validate() override;
};

/// Lets the user edit the parameter string of a function, and tells whether it was confirmed; if not, the
/// string is unchanged. The empty key has no dialog.
bool SimulationParameterDialog(const CSimulationFunctions& catalogue, const QString& FuncName,
                               QString& Parameters, QWidget* owner);

}  // namespace quorvix
