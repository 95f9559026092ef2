/*
 * Lists the registry's driver entries in a dialog and copies the chosen row to the chooser's
 * fields, which stay as they were on cancel.
 */
#include "studio/tools/driver_list.h"

#include <QTableView>

#include "studio/studio_text.h"
#include "studio/tools/list_dialog.h"

namespace quorvix {

bool DriverList::ShowChooser(QWidget* owner) {
  QList<QStringList> drivers;
  for (const QString& entry : Registry::SubKeyNames(Registry::DriversKey)) {
    const QString key = Registry::SubKey(Registry::DriversKey, entry);
    drivers.append(
        {entry, Registry::ReadRegistryValue(key, "Description"), Registry::ReadRegistryValue(key, "Name")});
  }

  ListDialog dialog(owner, StudioText("Treiber auswählen", "Choose Driver"), ListDialog::Purpose::Choose);
  const QTableView& list =
      dialog.AddList({StudioText("Treiber", "Driver"), StudioText("Beschreibung", "Description"),
                      StudioText("Programm", "Program")},
                     drivers);
  if (dialog.exec() != QDialog::Accepted) return false;

  // The view shows the rows in the order of this list, so its row number is also the index here.
  // Without drivers, OK stays disabled and this is not reached.
  const QStringList& chosen = drivers[list.currentIndex().row()];
  DriverEntry = chosen[0];
  ShortDescription = chosen[1];
  DriverName = chosen[2];
  return true;
}

}  // namespace quorvix
