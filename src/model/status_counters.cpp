/*
 * Keeps the object counts and the last operation, and turns them into the texts of the status bar.
 * One table pairs captions with counters for both adding and display, so a new counter needs an
 * entry there. An update ends with the Changed callback, if one is set.
 */
#include "model/status_counters.h"

#include "services/texts.h"

namespace quorvix {
namespace {

// The order here is the order of the panels that follow the operation's panel.
constexpr std::pair<Text, int ObjectCounts::*> Panels[] = {
    {Text::StatusChannels, &ObjectCounts::channels}, {Text::StatusGroups, &ObjectCounts::groups},
    {Text::StatusItems, &ObjectCounts::items},       {Text::StatusUnitClasses, &ObjectCounts::unitClasses},
    {Text::StatusUnits, &ObjectCounts::units},       {Text::StatusStructures, &ObjectCounts::structures},
    {Text::StatusMembers, &ObjectCounts::members},
};

}  // namespace

ObjectCounts StatusCounters::UpdateStatusBarCounts(const QString& operationName, CountMode mode,
                                                   const ObjectCounts& counts) {
  operation = operationName;
  // Get counts as an update too: it leaves the counters alone, but PanelTexts shows numbers from
  // then on.
  updated = true;
  switch (mode) {
    case CountMode::Get: break;
    case CountMode::Reset: counters = {}; break;
    case CountMode::Set: counters = counts; break;
    case CountMode::Add:
      for (const auto& [caption, counter] : Panels) counters.*counter += counts.*counter;
      break;
  }
  // Called last, so that the callback finds the new counters.
  if (Changed) Changed();
  return counters;
}

QStringList StatusCounters::PanelTexts() const {
  QStringList texts{GetResourceText(Text::StatusFunction) + operation};
  for (const auto& [caption, counter] : Panels)
    texts << GetResourceText(caption) + (updated ? QString::number(counters.*counter) : QString());
  return texts;
}

}  // namespace quorvix
