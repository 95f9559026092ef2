/*
 * Holds a fixed table of temperature, length and weight conversions, each given as two pairs of
 * source and target value instead of a factor and an offset. The table nests a quantity, the units
 * to convert from, and the targets of each unit. PredefinedConversions hands it out, and Shown
 * picks the language only when a caption is asked for, so one table serves both languages.
 */
#include "model/predefined_conversions.h"

#include "platform/sdk/registry.h"
#include "services/texts.h"

namespace quorvix {

// English needs both the language setting and a text of its own; otherwise the German text is
// shown. So "°C > K (Kelvin)", which is given once, appears in either language.
QString ConversionCaption::Shown() const {
  return ResourceLanguage() == LcidEnglish && !english.isEmpty() ? english : german;
}

// The four numbers read source, target, source, target: {32, 0, 41, 4} says that 32 °F is 0 °R and
// 41 °F is 4 °R. Where zero maps to zero, the second pair alone carries the ratio, as 25.4 mm to 1
// inch. The table is built on the first call and lives until the program ends, so callers may keep
// the reference.
const std::vector<Measure>& PredefinedConversions() {
  // clang-format off
  static const std::vector<Measure> measures = {
    {{"Temperaturmaße", "Temperature measures"}, "Temperature", {
      {{"°C (Celsius) > ..."}, {
        {{"°C > °F (Fahrenheit)"}, {0, 32, 100, 212}, 0, "°F"},
        {{"°C > °R (Réaumur)"}, {0, 0, 100, 80}, 0, "°R"},
        {{"°C > K (Kelvin)"}, {0, 273.15, 100, 373.15}, 0, "K"}}},
      {{"°F (Fahrenheit) > ..."}, {
        {{"°F > °C (Celsius)"}, {32, 0, 212, 100}, 0, "°C"},
        {{"°F > °R (Réaumur)"}, {32, 0, 41, 4}, 0, "°R"},
        {{"°F > K (Kelvin)"}, {32, 273.15, 212, 373.15}, 0, "K"}}},
      {{"°R (Réaumur) > ..."}, {
        {{"°R > °C (Celsius)"}, {0, 0, 80, 100}, 0, "°C"},
        {{"°R > °F (Fahrenheit)"}, {0, 32, 80, 212}, 0, "°F"},
        {{"°R > K (Kelvin)"}, {0, 273.15, 80, 373.15}, 0, "K"}}},
      {{"K (Kelvin) > ..."}, {
        {{"K > °C (Celsius)"}, {0, -273.15, 273.15, 0}, 0, "°C"},
        {{"K > °F (Fahrenheit)"}, {273.15, 32, 373.15, 212}, 0, "°F"},
        {{"K > °R (Réaumur)"}, {273.15, 0, 373.15, 80}, 0, "°R"}}}}},
    {{"Längenmaße", "Linear measures"}, "Length", {
      {{"mm (Millimeter) > ...", "mm (Millimetres) > ..."}, {
        {{"mm > in. (Inch)"}, {0, 0, 25.4, 1}, 0, "in."}}},
      {{"m (Meter) > ...", "m (Metre) > ..."}, {
        {{"m > in. (Inch)"}, {0, 0, 0.0254, 1}, 0, "in."},
        {{"m > ft (Foot)"}, {0, 0, 0.3048, 1}, 0, "ft"},
        {{"m > yd (Yard)"}, {0, 0, 0.9144, 1}, 0, "yd"}}},
      {{"km (Kilometer) > ...", "km (Kilometre) > ..."}, {
        {{"km > m. (Meile)", "km > m. (Mile)"}, {0, 0, 1.609, 1}, 0, "m."},
        {{"km > sm (Seemeile)", "km > sm (Nautical Mile)"}, {0, 0, 1.852, 1}, 0, "sm"}}}}},
    {{"Gewichte", "Weights"}, "Weight", {
      {{"g (Gramm) > ...", "g (Gramme) > ..."}, {
        {{"g > gr. (Gran)", "g > gr. (Grain)"}, {0, 0, 0.065, 1}, 0, "gr."},
        {{"g > dr. (Dram)"}, {0, 0, 1.772, 1}, 2, "dr."},
        {{"g > oz. (Unze)", "g > oz. (Ounce)"}, {0, 0, 28.35, 1}, 3, "oz."}}},
      {{"kg (Kilogramm) > ...", "kg (Kilogramme) > ..."}, {
        {{"kg > lb. (Pfund)", "kg > lb. (Pound)"}, {0, 0, 0.453592, 1}, 0, "lb."},
        {{"kg > qr (Quarter)"}, {0, 0, 12.701, 1}, 0, "qr"},
        {{"kg > qr (USA-Quarter)"}, {0, 0, 11.339, 1}, 0, "qr"},
        {{"kg > st. (Stone)"}, {0, 0, 6.35, 1}, 0, "st."}}},
      {{"t (Tonne) > ...", "t (Ton) > ..."}, {
        {{"t > t. (British Ton)"}, {0, 0, 1, 0.984}, 0, "t."},
        {{"t > t. (U.S. Ton)"}, {0, 0, 1, 1.1023}, 0, "t."}}}}},
  };
  // clang-format on
  return measures;
}

}  // namespace quorvix
