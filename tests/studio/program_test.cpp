#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include "platform/core/files.h"
#include "platform/sdk/project_config.h"
#include "platform/sdk/registry.h"
#include "studio/installation.h"
#include "support/testing.h"

namespace quorvix {
namespace {

/// The real program, run as a process.
struct StudioProgram : testing::Test {
  void Start(const QStringList& arguments) {
    program.start(QDir(QCoreApplication::applicationDirPath()).filePath("quorvix-studio"), arguments);
  }

  /// -1 if the program crashes or hangs.
  int ExitStatus() {
    return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit ? program.exitCode()
                                                                                     : -1;
  }

  /// In the folder, with the variables added.
  int RunWithoutDisplay(const QStringList& arguments, const QProcessEnvironment& added = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(variable);
    environment.insert(added);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    Start(arguments);
    return ExitStatus();
  }

  QTemporaryDir folder;
  QProcess program;
};

TEST_F(StudioProgram, CreatesAProjectOnceAndWithoutDisplay) {
  const QString file = folder.filePath("Kühlhaus.qxs");
  EXPECT_EQ(RunWithoutDisplay({"--create", file}), 0);
  EXPECT_EQ(RunWithoutDisplay({"--create", file}), 1);
  EXPECT_TRUE(program.readAllStandardError().contains(file.toUtf8()));

  EXPECT_EQ(RunWithoutDisplay({file}), 1);
  EXPECT_EQ(program.readAllStandardError().count('\n'), 1);
}

TEST_F(StudioProgram, SaysWhatIsWrongInTheLanguageChosenWithNothingBefore) {
  Registry::WriteRegistryValue(Registry::ProductKey, "LCID", QString::number(LcidEnglish));
  ReplaceFile(folder.filePath("taken.qxs"), "precious");
  const struct {
    const char* arguments;
    const char* reason;
    const char* usage = "usage: ";       ///< nullptr for arguments that are right
    const char* systemLocale = nullptr;  ///< for a program whose installation is not set up
  } cases[] = {
      {"--language de --level abc", "--level braucht eine ganze Zahl von -32768 bis 32767, nicht 'abc'",
       "Aufruf: "},
      {"--level abc --language en", "--level needs a whole number from -32768 to 32767, not 'abc'"},
      {"--level 70000", "--level needs a whole number from -32768 to 32767, not '70000'"},
      {"--frobnicate --language de", "Das Argument '--frobnicate' ist unbekannt", "Aufruf: "},
      {"--language fr", "'fr' is no language: --language takes de or en"},
      {"--language de --level", "Nach '--level' fehlt ein Wert", "Aufruf: "},
      {"a.qxs b.qxs", "Only one PROJECT may be given, not also 'b.qxs'"},
      {"--create a.qxs b.qxs", "--create stands alone, without 'b.qxs'"},
      {"--language=de --create=a.qxs", "--create steht allein, ohne '--language=de'", "Aufruf: "},
      {"", "An empty argument is no PROJECT"},
      {"--help=1", "'--help' takes no value"},
      {"--language de a.qxs", "es gibt keine Anzeige (DISPLAY ist nicht gesetzt)", nullptr},
      {"--create taken.qxs", "Could not create 'taken.qxs': the name is taken", nullptr},
      {"--create missing/a.qxs", "Could not create 'missing/a.qxs': there is no folder 'missing'", nullptr},
      {"--create /proc/a.qxs", "Could not create '/proc/a.qxs': the folder '/proc' cannot be written to",
       nullptr},
      {"--create taken.qxs", "Could not create 'taken.qxs': the name is taken", nullptr, "en_US.UTF-8"},
      {"--create taken.qxs", "'taken.qxs' kann nicht angelegt werden: der Name ist schon vergeben", nullptr,
       "de_DE.UTF-8"},
  };
  for (const auto& each : cases) {
    QProcessEnvironment environment;
    if (each.systemLocale) {
      environment.insert("QUORVIX_HOME", folder.filePath("not set up"));
      for (const char* variable : {"LANGUAGE", "LC_ALL"}) environment.insert(variable, each.systemLocale);
    }
    EXPECT_EQ(RunWithoutDisplay(QString(each.arguments).split(' '), environment), each.usage ? 2 : 1)
        << each.arguments;
    const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split('\n');
    EXPECT_EQ(lines.value(0), QString("quorvix-studio: ") + each.reason) << each.arguments;
    EXPECT_EQ(lines.size(), each.usage ? 3 : 2) << each.arguments;
    if (each.usage) {
      EXPECT_TRUE(lines.value(1).startsWith(each.usage)) << each.arguments;
    }
  }
}

TEST_F(StudioProgram, EndsCleanlyOnSigtermEvenUnderAMessage) {
  Start({"--language", "de", folder.filePath("missing.qxs")});
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_FALSE(program.waitForFinished(1000));

  // Once the registry is there, so is the signal handler.
  ASSERT_TRUE(QTest::qWaitFor([] { return QFileInfo::exists(Registry::FilePath()); }, 60000));
  program.terminate();
  EXPECT_EQ(ExitStatus(), 0);
}

TEST(Installation, KeepsWhatTheUserChanged) {
  SetUpInstallation(LcidGerman);
  const QString sample = ProjectFileOf(InstallSampleProject());
  const QString server = QDir(InstallationFolder()).filePath("servers/Brenntal.Packaging.1.json");
  for (const QString& file : {sample, server}) {
    ASSERT_TRUE(QFileInfo::exists(file)) << file;
    ReplaceFile(file, "mine");
  }

  SetUpInstallation();
  InstallSampleProject();
  EXPECT_EQ(ReadFile(sample), "mine");
  EXPECT_EQ(ReadFile(server), "mine");
  EXPECT_EQ(Registry::InstalledLanguage(), LcidGerman);
}

}  // namespace
}  // namespace quorvix
