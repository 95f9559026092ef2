/*
 * Parses the command line and then takes one of four ways: report a mistake, print the usage,
 * create a project file without a window, or run the studio. RunStudio prepares the installation,
 * the language and the components before it builds the window, and leaves loading the editor to
 * the event loop. An exception that reaches main becomes a message on the error stream and a
 * failure exit code.
 */
#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

#include <iostream>

#include "platform/sdk/add_in.h"
#include "platform/sdk/registry.h"
#include "platform/ui/event_entry.h"
#include "platform/ui/scroll_bar_style.h"
#include "studio/command_line.h"
#include "studio/installation.h"
#include "studio/project_creation.h"
#include "studio/qt_translations.h"
#include "studio/studio_components.h"
#include "studio/studio_text.h"
#include "studio/studio_window.h"
#include "studio/termination.h"

namespace quorvix {
namespace {

// Lets a script tell a mistake on the command line from a failure at run time, which ends with
// EXIT_FAILURE.
constexpr int ExitUsage = 2;

// QApplication aborts the process when it cannot connect to a display, so this is asked beforehand
// and RunStudio can throw a readable error instead. One non-empty variable is enough:
// QT_QPA_PLATFORM=offscreen passes without any display.
bool HasDisplay() {
  return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                              qEnvironmentVariableIsEmpty);
}

/// The library stays loaded until the process ends.
void LoadEditorLibrary() {
  QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(EditorLibrary));
  library.setLoadHints(QLibrary::PreventUnloadHint);
  const QFunctionPointer registerClasses = library.resolve("RegisterAddInClasses");
  // resolve loads the library on demand and gives null if either the file or the symbol is
  // missing; errorString tells which.
  if (!registerClasses) throw Error(ErrorCode::ComponentNotRegistered, library.errorString());
  registerClasses();
}

void StartEditor(StudioWindow& window, const CommandLine& line) {
  LoadEditorLibrary();
  if (line.level) CreateComponent<Toolbox>(ToolboxProgId)->SetExternalAuthorizationLevel(*line.level, true);
  window.OpenProject(line.project ? *line.project : InstallSampleProject());
}

int RunStudio(int argc, char** argv, const CommandLine& line) {
  if (!HasDisplay()) {
    // The user language is not set yet, so the message brings its own.
    throw Error(ErrorCode::NotFound,
                StudioText("es gibt keine Anzeige (DISPLAY ist nicht gesetzt)",
                           "there is no display (DISPLAY is not set)", line.messageLanguage));
  }

  const QApplication application(argc, argv);
  QApplication::setApplicationName("QuorvixStudio");
  QApplication::setWindowIcon(QIcon(":/studio/icon.svg"));
  QApplication::setStyle(new ScrollBarStyle);

  CatchTerminationSignals();
  // Has to precede InstalledLanguage, since it sees to it that the registry holds a language.
  SetUpInstallation(line.language);
  SetUserLanguage(Registry::InstalledLanguage());
  InstallQtTranslations();
  RegisterStudioComponents();

  // Declared after the application and so destroyed before it, as Qt requires of widgets.
  StudioWindow window;
  CloseOnTerminationSignal(window);
  window.show();
  // A delay of zero runs this once exec has started. The references hold because window and line
  // both outlive exec. StartEditor can throw, and Qt does not support exceptions that pass through
  // its event loop, hence RunHandler.
  QTimer::singleShot(0, &window, [&] { RunHandler([&] { StartEditor(window, line); }); });
  return QApplication::exec();
}

int Run(int argc, char** argv) {
  const CommandLine line = CommandLine::Parse(QStringList(argv, argv + argc));
  if (!line.mistake.isEmpty()) {
    std::cerr << "quorvix-studio: " << line.mistake.toStdString() << '\n'
              << line.Usage().toStdString() << '\n';
    return ExitUsage;
  }
  if (line.help) {
    std::cout << line.Usage().toStdString() << '\n';
    return EXIT_SUCCESS;
  }
  // Creating a project has no QApplication and no display check before it, so CreateProject must
  // not need widgets.
  if (!line.fileToCreate) return RunStudio(argc, argv, line);

  CreateProject(*line.fileToCreate);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quorvix

int main(int argc, char** argv) {
  try {
    return quorvix::Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "quorvix-studio: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
