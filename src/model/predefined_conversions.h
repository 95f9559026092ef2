#pragma once

#include <vector>

#include "model/unit_conversion.h"

namespace quorvix {

struct ConversionCaption {
  QString german;
  QString english;  ///< empty where it is the same

  QString Shown() const;
};

struct PredefinedConversion {
  ConversionCaption caption;
  TwoPoints points;
  int DecPointDisp = 0;
  QString unitText;
};

/// The conversions that start from one unit.
struct RawUnit {
  ConversionCaption caption;
  std::vector<PredefinedConversion> conversions;
};

struct Measure {
  ConversionCaption caption;
  QString imageKey;
  std::vector<RawUnit> rawUnits;
};

/// Temperatures, lengths and weights.
const std::vector<Measure>& PredefinedConversions();

}  // namespace quorvix
