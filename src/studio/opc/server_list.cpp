/*
 * Offers the installed OPC servers in a dialog and hands the user's choice to the host through the
 * inherited fields. ShowBrowser reads the entries, lets Choose display them and copies the chosen
 * one; on cancel it returns false and leaves those fields alone. NoteChosenServer stores a server
 * in the registry, and ProposedRow preselects it the next time no ProgID is set.
 */
#include "studio/opc/server_list.h"

#include <QTableView>

#include "studio/opc/server_file.h"
#include "studio/studio_text.h"
#include "studio/tools/list_dialog.h"

namespace quorvix {
namespace {

constexpr auto LastServerValue = "LastOPCServer";

struct Entry {
  OPCServerAddress address;
  QString description;
  QString configTool;
};

/// A server whose file is damaged is listed all the same; browsing it tells what is wrong.
std::vector<Entry> ReadEntries(bool withOtherComputers) {
  std::vector<Entry> entries;
  for (const OPCServerAddress& address : InstalledServers()) {
    if (!withOtherComputers && !address.computer.isEmpty()) continue;
    ServerFile file;
    // If reading fails, the assignment does not happen and the file keeps its defaults, so the
    // entry has its address but an empty description and configuration tool.
    IgnoreFailure([&] { file = ReadServerFile(address); });
    entries.push_back({address, file.description, file.configTool});
  }
  return entries;
}

class ServerList : public REVEzizuvIdadido {
 public:
  bool ShowBrowser(QWidget* owner) override {
    const std::vector<Entry> entries = ReadEntries(BrowseOption);
    const std::optional<int> row = Choose(owner, entries);
    if (!row) return false;

    const Entry& chosen = entries[*row];
    ChosenProgID = chosen.address.ToText();
    ChosenComputer = chosen.address.computer;
    ServerDescription = chosen.description;
    ConfigToolProgID = chosen.configTool;
    return true;
  }

  void NoteChosenServer(const QString& computer, const QString& progId) override {
    Registry::WriteRegistryValue(Registry::ProductKey, LastServerValue,
                                 OPCServerAddress{computer, progId}.ToText());
  }

 private:
  int ProposedRow(const std::vector<Entry>& entries) const {
    const QString wanted = ChosenProgID.isEmpty()
                               ? Registry::ReadRegistryValue(Registry::ProductKey, LastServerValue)
                               : OPCServerAddress{ChosenComputer, ChosenProgID}.ToText();
    std::optional<OPCServerAddress> server;
    // If the wanted text cannot be parsed, the server stays empty like one that is not installed.
    IgnoreFailure([&] { server = FindInstalledServer(OPCServerAddress::Parse(wanted)); });
    // An empty optional equals no address, so an unknown server falls back to row 0, as does one
    // on another computer while those are not listed. Both sides stem from InstalledServers, hence
    // an exact comparison finds the entry whatever case the wanted text had.
    const auto entry = std::ranges::find(entries, server, &Entry::address);
    return entry != entries.end() ? static_cast<int>(entry - entries.begin()) : 0;
  }

  std::optional<int> Choose(QWidget* owner, const std::vector<Entry>& entries) const {
    const auto say = [this](const char* german, const char* english) {
      return StudioText(german, english, LanguageID);
    };
    QList<QStringList> rows;
    // The rows follow the order of the entries, because the row number returned serves ShowBrowser
    // as an index into the same vector. Sorting or filtering one without the other would pick the
    // wrong server.
    for (const auto& [address, description, configTool] : entries) {
      const QString computer = address.computer.isEmpty() ? say("(lokal)", "(local)") : address.computer;
      rows.append({address.progId, computer, description});
    }

    ListDialog dialog(owner, say("OPC-Server auswählen", "Choose OPC Server"), ListDialog::Purpose::Choose);
    QTableView& list = dialog.AddList(
        {say("OPC-Server", "OPC server"), say("Rechner", "Computer"), say("Beschreibung", "Description")},
        rows);
    list.selectRow(ProposedRow(entries));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return list.currentIndex().row();
  }
};

}  // namespace

std::unique_ptr<REVEzizuvIdadido> CreateServerList() {
  return std::make_unique<ServerList>();
}

}  // namespace quorvix
