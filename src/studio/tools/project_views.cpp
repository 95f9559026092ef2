/*
 * Shows a project's contents and its configuration in read-only dialogs. ReportView opens the
 * project file as a database and gives the dialog RowList models, which query their cells on
 * demand. SettingsView reads the configuration values into a table of strings before its dialog
 * opens. Both put the project's path above the lists.
 */
#include "studio/tools/project_views.h"

#include <QFileInfo>
#include <QLabel>

#include "platform/sdk/project_config.h"
#include "studio/studio_text.h"
#include "studio/tools/list_dialog.h"
#include "studio/tools/row_list.h"

namespace quorvix {
namespace {

QLabel* ProjectHeading(const QString& projectFile) {
  auto* label = new QLabel(StudioText("Projekt: ", "Project: ") + QFileInfo(projectFile).absoluteFilePath());
  // Keeps a path that contains something like "<b>" from being rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

void ReportView::Show(QWidget* owner, const QString& projectFile, const QString& subject) {
  if (subject != ProcessDatabase)
    throw Error(ErrorCode::InvalidArgument,
                StudioText("Es gibt keinen Bericht über '%1'", "There is no report on '%1'").arg(subject));

  // Declared before the lists and the dialog, so it is destroyed after them. The lists hold a
  // reference to it and run queries while the dialog is open.
  Connection project;
  project.Open(projectFile);
  const RowList::Column name{"Name", "Name"};
  const RowList::Column comment{StudioText("Kommentar", "Comment"), "Comment"};
  // A column's second text is an SQL expression that RowList puts into its SELECT, so a subquery
  // works like a field name. This one counts the items whose DeviceID is the channel's ID.
  RowList channels(project, "TpdbDevices",
                   {name,
                    {StudioText("Beschreibung", "Description"), "ShortDescriptor"},
                    {StudioText("Server oder Treiber", "Server or Driver"), "ProgID"},
                    {"Items", "(SELECT count(*) FROM TpdbItems WHERE DeviceID = TpdbDevices.ID)"},
                    comment});
  RowList groups(project, "TpdbGroups",
                 {name,
                  {StudioText("Abtastzeit (ms)", "Sample Time (ms)"), "UpdateRate"},
                  {"Items", "(SELECT count(*) FROM TpdbConnections WHERE GroupID = TpdbGroups.ID)"},
                  comment});
  // In the subquery, ID belongs to TpdbDevices, and DeviceID comes from the item's row outside.
  RowList items(project, "TpdbItems",
                {{StudioText("Kanal", "Channel"), "(SELECT Name FROM TpdbDevices WHERE ID = DeviceID)"},
                 name,
                 {"ItemID", "ItemAccess"},
                 comment});
  // The lists are empty until Select runs, so it must come before the captions below, which show
  // the row counts: five groups give "Groups (5)".
  channels.Select("ORDER BY ID");
  groups.Select("ORDER BY ID");
  items.Select("ORDER BY DeviceID, Name");

  ListDialog dialog(owner, "Report", ListDialog::Purpose::View);
  dialog.AddHeading(ProjectHeading(projectFile));
  dialog.AddList(channels, StudioText("&Kanäle (%1)", "C&hannels (%1)").arg(channels.rowCount()));
  dialog.AddList(groups, StudioText("&Gruppen (%1)", "&Groups (%1)").arg(groups.rowCount()));
  dialog.AddList(items, QString("&Items (%1)").arg(items.rowCount()));
  dialog.exec();
}

void SettingsView::Show(QWidget* owner, const QString& projectName) {
  const ProjectConfig config = ProjectConfig::OpenProject(projectName);
  QList<QStringList> settings;
  // A section without keys adds no row and so does not appear.
  for (const QString& section : config.Sections()) {
    for (const QString& key : config.Keys(section))
      settings.append({section, key, config.ReadConfigValue(section, key)});
  }

  ListDialog dialog(owner, StudioText("Konfiguration", "Configuration"), ListDialog::Purpose::View);
  dialog.AddHeading(ProjectHeading(ProjectFileOf(projectName)));
  dialog.AddList(
      {StudioText("Abschnitt", "Section"), StudioText("Einstellung", "Setting"), StudioText("Wert", "Value")},
      settings);
  dialog.exec();
}

}  // namespace quorvix
