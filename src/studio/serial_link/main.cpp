// The configuration program of the sample driver. It edits one device's section of a project's settings.

#include <QApplication>
#include <QFileInfo>

#include <iostream>

#include "platform/core/error.h"
#include "platform/sdk/project_config.h"
#include "platform/ui/event_entry.h"
#include "studio/qt_translations.h"
#include "studio/studio_text.h"
#include "studio/tools/settings_form.h"

namespace quorvix {
namespace {

void ConfigureDevice(const QString& projectName, const QString& device) {
  InstallQtTranslations();
  // Checked before the form opens, so a wrong project name ends in an error and not in a form for
  // a project that does not exist.
  if (!QFileInfo::exists(ProjectFileOf(projectName)))
    throw Error(ErrorCode::FileNotFound,
                StudioText("Das Projekt '%1' wurde nicht gefunden", "Could not find the project '%1'")
                    .arg(projectName));

  // The device's name serves as the section, so two devices of one project keep separate settings.
  // The port has no list of choices and becomes a free text line.
  EditSettings(
      nullptr, "SerialLink: " + device, ProjectConfigFileOf(projectName), device,
      {{"Port", StudioText("&Schnittstelle", "&Port"), "/dev/ttyS0"},
       {"BaudRate", StudioText("&Baudrate", "&Baud rate"), "9600", {"2400", "9600", "19200", "115200"}},
       {"Format", StudioText("&Datenformat", "&Data format"), "8N1", {"8N1", "8E1", "8O1", "7E1"}}});
}

}  // namespace
}  // namespace quorvix

int main(int argc, char** argv) {
  // Leaves out argv[0], so exactly the project and the device must remain.
  const QStringList arguments(argv + 1, argv + argc);
  if (arguments.size() != 2) {
    std::cerr << "usage: " << argv[0] << " PROJECT DEVICE\n";
    return EXIT_FAILURE;
  }

  // QApplication keeps a reference to this count, so it must be a variable that outlives the
  // application object. With 1, Qt sees just the program's name, and a project called "-style" is
  // not taken for an option.
  int argumentsForQt = 1;  // a project's name is no option
  const QApplication application(argumentsForQt, argv);
  QApplication::setApplicationName("SerialLink");
  return quorvix::RunHandler([&] { quorvix::ConfigureDevice(arguments[0], arguments[1]); }) ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
}
