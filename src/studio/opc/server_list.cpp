#include "studio/opc/server_list.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "studio/opc/server_file.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr auto LastServerValue = "LastOPCServer";
constexpr QSize DialogSize(620, 320);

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
    IgnoreFailure([&] { server = FindInstalledServer(OPCServerAddress::Parse(wanted)); });
    const auto entry = std::ranges::find(entries, server, &Entry::address);
    return entry != entries.end() ? static_cast<int>(entry - entries.begin()) : 0;
  }

  std::optional<int> Choose(QWidget* owner, const std::vector<Entry>& entries) const {
    const auto say = [this](const char* german, const char* english) {
      return StudioText(german, english, LanguageID);
    };
    QDialog dialog(owner);
    dialog.setWindowTitle(say("OPC-Server auswählen", "Choose OPC Server"));
    dialog.resize(DialogSize);

    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels(
        {say("OPC-Server", "OPC server"), say("Rechner", "Computer"), say("Beschreibung", "Description")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const auto& [address, description, configTool] : entries) {
      const QString computer = address.computer.isEmpty() ? say("(lokal)", "(local)") : address.computer;
      new QTreeWidgetItem(list, {address.progId, computer, description});
    }
    list->setCurrentItem(list->topLevelItem(ProposedRow(entries)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!entries.empty());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, &QDialog::accept);

    if (dialog.exec() != QDialog::Accepted || !list->currentItem()) return std::nullopt;
    return list->currentIndex().row();
  }
};

}  // namespace

std::unique_ptr<REVEzizuvIdadido> CreateServerList() {
  return std::make_unique<ServerList>();
}

}  // namespace quorvix
