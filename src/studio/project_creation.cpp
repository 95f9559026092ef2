/*
 * Builds a project database from SQL scripts in a temporary folder beside the target, then moves
 * the finished file to its final name. Both public functions share this path and differ in their
 * scripts; the sample also gets a configuration value once its file is in place.
 */
#include "studio/project_creation.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/files.h"
#include "platform/db/transaction.h"
#include "platform/sdk/project_config.h"
#include "studio/installation.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr auto SchemaScript = ":/studio/schema.sql";
constexpr auto SampleScript = ":/studio/sample.sql";

void RunScripts(const QString& path, const QStringList& scripts) {
  Connection connection;
  connection.Open(path);
  Transaction transaction(connection);
  // The scripts run in the order given, schema before sample data, and the commit comes after the
  // last; a script that throws skips it.
  for (const QString& script : scripts) connection.ExecuteScript(QString::fromUtf8(ReadFile(script)));
  transaction.Commit();
}

/// Says why in the installation's language, or before it has one in the system's, as the command line does.
void CreateFromScripts(const QString& path, const QStringList& scripts) {
  const int language = InstallationLanguage();
  const auto failure = [&](const QString& reason) {
    return Error(ErrorCode::InputOutput,
                 StudioText("'%1' kann nicht angelegt werden: %2", "Could not create '%1': %2", language)
                     .arg(path, reason));
  };
  const auto folderFailure = [&] {
    const QString folder = QFileInfo(path).path();
    return failure(
        QFileInfo(folder).isDir()
            ? StudioText("in den Ordner '%1' kann nicht geschrieben werden",
                         "the folder '%1' cannot be written to", language)
                  .arg(folder)
            : StudioText("den Ordner '%1' gibt es nicht", "there is no folder '%1'", language).arg(folder));
  };

  // Being in the target's own folder keeps the later rename within one file system, where no
  // copying is needed. The folder and an unfinished draft vanish when this object is destroyed, on
  // errors too.
  const QTemporaryDir workshop(QFileInfo(path).absoluteDir().filePath(".quorvix-XXXXXX"));
  if (!workshop.isValid()) throw folderFailure();

  QFile draft(workshop.filePath("draft.qxs"));
  if (!draft.open(QIODevice::NewOnly)) throw folderFailure();
  draft.close();
  RunScripts(draft.fileName(), scripts);
  if (!draft.rename(path)) {  // refuses a name that is taken
    // Existence is looked up after the rename has failed, merely to choose the message; the rename
    // itself is what protects an existing file.
    if (!QFileInfo::exists(path)) throw folderFailure();
    throw failure(StudioText("der Name ist schon vergeben", "the name is taken", language));
  }
}

}  // namespace

void CreateProject(const QString& path) {
  CreateFromScripts(path, {SchemaScript});
}

void CreateSampleProject(const QString& path) {
  CreateFromScripts(path, {SchemaScript, SampleScript});
  ProjectConfig::OpenProject(path).WriteConfigValue("Device1", "ProgID", "SerialLink");
}

}  // namespace quorvix
