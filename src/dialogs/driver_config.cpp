/*
 * Starts a driver's configuration program and maintains the device sections that it works on. A
 * section is named after the device number alone, as in "Device5", so the program, the writing and
 * the removal all meet in the same place.
 */
#include "dialogs/driver_config.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>

#include "platform/sdk/project_config.h"
#include "platform/sdk/registry.h"
#include "platform/ui/wait_pointer.h"
#include "services/messages.h"

namespace quorvix {
namespace {

QString DeviceSection(int deviceNumber) {
  return "Device" + QString::number(deviceNumber);
}

/// It lies beside the driver's program and is named after it: "Linkk.bin" for "Link.bin".
QString ConfigToolOf(const QString& driverName) {
  const QString key = Registry::SubKey(Registry::DriversKey, driverName);
  return Registry::ReadRegistryValue(key, "Path") + QDir::separator() +
         Registry::ReadRegistryValue(key, "Name").replace(".", "k.");
}

}  // namespace

void RunDriverConfigTool(const DriverField& driver, const QString& projectName) {
  QProcess tool;
  // Passes the program's output on to this process's own output instead of collecting it in
  // QProcess.
  tool.setProcessChannelMode(QProcess::ForwardedChannels);
  tool.start(ConfigToolOf(driver.driverName), {projectName, DeviceSection(driver.deviceNumber)});
  if (!tool.waitForStarted()) {
    ShowMessageBox(Text::ConfigToolNotStarted);
    return;
  }

  // The windows go on painting, but take no keys and clicks.
  const WaitPointer wait;
  QEventLoop waiting;
  QObject::connect(&tool, &QProcess::finished, &waiting, &QEventLoop::quit);
  // The program may already have ended before the signal was connected; the loop would then wait
  // for a signal that does not come again.
  if (tool.state() != QProcess::NotRunning) waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

void WriteDriverDeviceSection(const DriverField& driver, const QString& projectName) {
  ProjectConfig::OpenProject(projectName)
      .WriteConfigValue(DeviceSection(driver.deviceNumber), "ProgID", driver.driverName);
}

void RemoveDriverDeviceSection(const QString& progID, const QString& projectName) {
  const int number = ParseDriverField(progID).deviceNumber;
  // Numbers outside 1 to MaxHostDrivers, such as the 0 of a channel without a device, name no
  // section to delete.
  if (number >= 1 && number <= MaxHostDrivers)
    ProjectConfig::OpenProject(projectName).DeleteConfigSection(DeviceSection(number));
}

}  // namespace quorvix
