#pragma once

#include <QString>

#include <vector>

namespace quorvix {

struct SimulationFunction {
  QString key;  ///< what "SimulationFunction" stores; empty for "no function"
  QString name;
};

struct SimulationParameter {
  QString caption;
  QString value;
};
using ParameterTable = std::vector<SimulationParameter>;

/// The values as "SimulationParameters" stores them.
QString ParameterString(const ParameterTable& parameters);

/// The catalogue of simulation functions: a file of the installation that others may extend.
/// Every question reads the file anew, so don't ask once per item.
class CSimulationFunctions {
 public:
  /// Creates the catalogue if there is none; one that exists is never changed.
  void Initialize();

  /// "No function" first, then the catalogue's.
  std::vector<SimulationFunction> GetFunctions() const;
  /// With their default values; none for a function without a parameter list.
  ParameterTable GetParameters(const QString& FuncName) const;
  /// With the values of a parameter string, by position, and the defaults where it ends early.
  ParameterTable GetParameters(const QString& FuncName, const QString& parameterString) const;
  QString GetDefaultParameters(const QString& FuncName) const;

 private:
  QString path;
  int language = 0;
};

}  // namespace quorvix
