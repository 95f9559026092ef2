#include "studio/project_creation.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/files.h"
#include "platform/db/transaction.h"
#include "platform/sdk/project_config.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr auto SchemaScript = ":/studio/schema.sql";
constexpr auto SampleScript = ":/studio/sample.sql";

void RunScripts(const QString& path, const QStringList& scripts) {
  Connection connection;
  connection.Open(path);
  Transaction transaction(connection);
  for (const QString& script : scripts) connection.ExecuteScript(QString::fromUtf8(ReadFile(script)));
  transaction.Commit();
}

void CreateFromScripts(const QString& path, const QStringList& scripts) {
  const auto failure = [&](const QString& reason) {
    return Error(
        ErrorCode::InputOutput,
        StudioText("'%1' kann nicht angelegt werden: %2", "Could not create '%1': %2").arg(path, reason));
  };

  const QTemporaryDir workshop(QFileInfo(path).absoluteDir().filePath(".quorvix-XXXXXX"));
  if (!workshop.isValid()) throw failure(workshop.errorString());

  QFile draft(workshop.filePath("draft.qxs"));
  if (!draft.open(QIODevice::NewOnly)) throw failure(draft.errorString());
  draft.close();
  RunScripts(draft.fileName(), scripts);
  if (!draft.rename(path)) throw failure(draft.errorString());  // refuses a name that is taken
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
