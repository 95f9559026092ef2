/*
 * Edits a channel that runs through a host driver, and keeps the project's configuration in step
 * with it. LoadDriver splits "ProgID" into device number and driver name for the controls,
 * ChooseDriver changes only the controls, and SaveDriver joins them again. The recordset is
 * written first; the device section follows in the AfterCommit callback.
 */
#include "dialogs/driver_channel_dialog.h"

#include <QToolButton>

#include "dialogs/driver_config.h"
#include "editor/editor_window.h"
#include "model/channel_operations.h"
#include "platform/sdk/driver_chooser.h"
#include "services/messages.h"

namespace quorvix {

FDriverDevice::FDriverDevice(Recordset& rs, frmtabgridOPC& window) : FDevice(rs, window) {
  // The page must exist before AddSharedFields adds its form, or "Enabled" would stand above the
  // tabs.
  QFormLayout* page = AddPage(Text::ChannelCommonPage);
  AddField(page, "Name", Text::DriverChannelName, txtNameQXDriver);
  AddRow(page, Text::DriverDeviceNumber, cmbUniversal);
  AddRow(page, Text::DriverName, txtChoosedDriver, cmdChooseDriver);
  AddField(page, "ShortDescriptor", Text::DriverDescription, txtShortDescDriver);
  AddRow(page, Text::DriverConfigState, txtDriverConfigState);
  AddField(page, "Comment", Text::DriverComment, txtCommentQXDriver);
  AddSharedFields(txtNameQXDriver);
  RequireSelection(cmbUniversal, Text::NoDeviceNumberSelected);

  // Saved with every OK: a new channel has not stored the device number that it is shown with.
  Bind({.load = [this] { LoadDriver(); }, .save = [this] { SaveDriver(); }});
  On(cmdChooseDriver, &QToolButton::clicked, [this] { ChooseDriver(); });
  txtDriverConfigState->setText(GetResourceText(Text::ConfigToolPresent));
}

void FDriverDevice::LoadDriver() {
  for (const int number : FreeDeviceNumbers(rs.ActiveConnection(), rs["ID"].ToInt()))
    cmbUniversal->addItem("Universal  " + QString::number(number), number);

  const DriverField driver = ParseDriverField(rs["ProgID"].ToText());
  txtChoosedDriver->setText(driver.driverName);
  // Number 0 means that none is stored; the combo box then keeps the first free number, which Qt
  // selects when an item is added to an empty box.
  if (driver.deviceNumber != 0) SelectComboItemByData(cmbUniversal, driver.deviceNumber);
}

void FDriverDevice::SaveDriver() {
  const DriverField driver{SelectedComboData(cmbUniversal).ToInt(), txtChoosedDriver->text()};
  // Read before the loop below overwrites the field, since the callback needs the old value to
  // find the old section.
  const QString before = rs["ProgID"].ToText();
  const FieldValues fields{{"ProgID", driver.ToText()},
                           {"BlobMode", static_cast<int>(ChannelKind::HostDriver)},
                           {"HierarchBrowseSeparator", ""},
                           {"ProgIDConfigTool", Value::StoredEmptyText()},
                           {"CreateItems", 0},
                           {"WriteSingleFieldElements", false}};
  for (const auto& [field, value] : fields) rs.Set(field, value);

  rs.ActiveConnection().AfterCommit([=, this] {
    ReportFailure(windowTitle(), [&] {
      // Removal comes before writing. If only the driver changes and the device stays 3, both
      // calls concern section "Device3", and the reverse order would delete the new entry.
      if (before != driver.ToText()) RemoveDriverDeviceSection(before, fDblName.m_initializeProjectName);
      WriteDriverDeviceSection(driver, fDblName.m_initializeProjectName);
    });
  });
}

void FDriverDevice::ChooseDriver() {
  const auto chooser = CreateComponent<DriverChooser>(DriverChooser::ProgId);
  // Leaving the chooser without a choice keeps both boxes as they are.
  if (!chooser->ShowChooser(this)) return;
  txtChoosedDriver->setText(chooser->DriverEntry);
  txtShortDescDriver->setText(chooser->ShortDescription.isEmpty() ? chooser->DriverName
                                                                  : chooser->ShortDescription);
}

}  // namespace quorvix
