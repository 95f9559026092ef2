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

  int RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(variable);
    program.setProcessEnvironment(environment);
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

TEST_F(StudioProgram, AnswersWrongArgumentsWithTheUsageLine) {
  for (const char* arguments : {"--frobnicate", "--language fr", "--level", "--level x", "--level 70000",
                                "a.qxs b.qxs", "--create a.qxs b.qxs"}) {
    EXPECT_EQ(RunWithoutDisplay(QString(arguments).split(' ')), 2) << arguments;
    EXPECT_TRUE(program.readAllStandardError().startsWith("usage: ")) << arguments;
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
