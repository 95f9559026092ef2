/*
 * Finds the OPC servers described by JSON files in the installation's folder and reads such a file
 * into a ServerFile. The folder listing is the basis for the rest: FindInstalledServer matches an
 * address against it, and ReadServerFile builds its path from the match. Parsing is strict about
 * wrong types and ranges but fills in defaults for most absent entries. Nothing is cached, so a
 * later call sees changed files.
 */
#include "studio/opc/server_file.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

using namespace Qt::StringLiterals;

constexpr auto FileSuffix = ".json"_L1;
constexpr auto DefaultSeparator = ".";
constexpr int DefaultType = 3;    // VT_I4
constexpr int DefaultRights = 3;  // read and write
/// Also bounds the depth of an address space, which clients walk recursively.
constexpr int MaxIdLength = 1024;

QDir ServerFolder(const QString& computer) {
  // An empty computer name yields the "servers" folder itself, where the files of local servers
  // lie.
  return QDir(QDir(InstallationFolder()).filePath("servers")).filePath(computer);
}

[[noreturn]] void FailAt(QLatin1String key) {
  throw Error(ErrorCode::TypeMismatch,
              StudioText("Eintrag \"%1\" fehlt oder ist ungültig", "the entry \"%1\" is missing or invalid")
                  .arg(key));
}

QString TextAt(const QJsonObject& object, QLatin1String key, const QString& defaultText = {}) {
  const QJsonValue value = object[key];
  // An absent entry and an explicit null both mean the default; a value of another type is an
  // error.
  if (value.isUndefined() || value.isNull()) return defaultText;
  if (!value.isString()) FailAt(key);
  return value.toString();
}

int NumberAt(const QJsonObject& object, QLatin1String key, int defaultNumber) {
  const QJsonValue value = object[key];
  if (value.isUndefined() || value.isNull()) return defaultNumber;
  // toInt gives -1 for anything but a whole number in int range, so "3" as a string, 2.5 and -4
  // all fail, while 0 passes.
  const int number = value.toInt(-1);
  if (number < 0) FailAt(key);
  return number;
}

ServerFile::Item ParseItem(const QJsonObject& item) {
  const QString id = TextAt(item, "id"_L1);
  if (id.isEmpty() || id.size() > MaxIdLength) FailAt("id"_L1);
  return {id,
          {.DataType = NumberAt(item, "type"_L1, DefaultType),
           .AccessRights = NumberAt(item, "rights"_L1, DefaultRights),
           .FieldSize = NumberAt(item, "size"_L1, 0),
           .AccessPath = TextAt(item, "path"_L1)}};
}

ServerFile Parse(const QByteArray& content) {
  QJsonParseError failure;
  // A valid document that is not an object, such as [], becomes an empty object here; it passes
  // the syntax check and then fails for its missing "items".
  const QJsonObject server = QJsonDocument::fromJson(content, &failure).object();
  if (failure.error != QJsonParseError::NoError) throw Error(ErrorCode::TypeMismatch, failure.errorString());

  const auto state = static_cast<OPCServerState>(NumberAt(server, "state"_L1, 1));
  // The number was cast unchecked, so the range is tested before the state is used.
  if (state < OPCServerState::Running || state > OPCServerState::Test) FailAt("state"_L1);
  const QJsonValue items = server["items"_L1];
  if (!items.isArray()) FailAt("items"_L1);

  ServerFile file{.description = TextAt(server, "description"_L1),
                  .separator = TextAt(server, "separator"_L1, DefaultSeparator),
                  .state = state,
                  .configTool = TextAt(server, "configTool"_L1)};
  const QJsonArray list = items.toArray();
  file.items.reserve(list.size());
  // An element that is not an object turns into an empty one and is refused for its missing id.
  // One bad item fails the whole file.
  for (const auto& item : list) file.items.push_back(ParseItem(item.toObject()));
  return file;
}

}  // namespace

std::vector<OPCServerAddress> InstalledServers() {
  constexpr auto ByName = QDir::Name | QDir::IgnoreCase;
  QStringList computers = ServerFolder({}).entryList(QDir::Dirs | QDir::NoDotAndDotDot, ByName);
  // The empty name stands for the local computer and goes first, ahead of the sorted folders.
  computers.prepend({});

  std::vector<OPCServerAddress> servers;
  for (const QString& computer : computers) {
    for (const QString& file : ServerFolder(computer).entryList(QDir::Files, ByName)) {
      if (file.endsWith(FileSuffix)) servers.push_back({computer, file.chopped(FileSuffix.size())});
    }
  }
  return servers;
}

std::optional<OPCServerAddress> FindInstalledServer(const OPCServerAddress& address) {
  // The closing dot makes the match end at a whole part of the name: "Sim.Server" looks for
  // "Sim.Server." and so passes over "Sim.Server2.1".
  const QString stem = address.progId.endsWith('.') ? address.progId : address.progId + '.';
  std::optional<OPCServerAddress> newest;
  uint highestVersion = 0;
  for (const OPCServerAddress& server : InstalledServers()) {
    if (!SameText(server.computer, address.computer)) continue;
    // An exact match ends the search at once, even if a versioned name was noted earlier.
    if (SameText(server.progId + '.', stem)) return server;
    if (!server.progId.startsWith(stem, Qt::CaseInsensitive)) continue;

    bool isVersion = false;
    const uint version = server.progId.sliced(stem.size()).toUInt(&isVersion);
    // Versions compare as numbers, so "Sim.Server.10" beats "Sim.Server.2", and "Sim.Server.Demo"
    // is ignored. Since the highest starts at 0, the >= is what lets a version 0 be found.
    if (isVersion && version >= highestVersion) {
      highestVersion = version;
      newest = server;
    }
  }
  return newest;
}

ServerFile ReadServerFile(const OPCServerAddress& address) {
  const std::optional<OPCServerAddress> server = FindInstalledServer(address);
  if (!server) {
    throw Error(ErrorCode::ComponentNotRegistered,
                StudioText("Der OPC-Server '%1' ist nicht bekannt", "The OPC server '%1' is unknown")
                    .arg(address.ToText()));
  }
  try {
    // Folder and file name come from the listing, not from the caller's address, so they have the
    // spelling found on disk.
    return Parse(ReadFile(ServerFolder(server->computer).filePath(server->progId + FileSuffix)));
  } catch (const Error& error) {
    // The original error code is kept; the text gains the name of the server actually chosen,
    // version included.
    throw Error(error.Code(), StudioText("Die Datei des OPC-Servers '%1' ist nicht lesbar: %2",
                                         "The file of the OPC server '%1' cannot be read: %2")
                                  .arg(server->ToText(), error.Description()));
  }
}

}  // namespace quorvix
