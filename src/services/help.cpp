/*
 * Keeps one help viewer and the path of the help file for the whole process. InitHelpFile has to
 * run before the first ShowHelpContext, which creates the viewer when needed; after CloseAllHelp
 * the next call creates another.
 */
#include "services/help.h"

#include <QDir>

#include "platform/sdk/help_viewer.h"
#include "platform/sdk/registry.h"

namespace quorvix {
namespace {

QString helpFile;
std::unique_ptr<HelpViewer> viewer;

}  // namespace

void InitHelpFile() {
  const QDir common(Registry::ReadRegistryValue(Registry::CompanyKey, "Common"));
  helpFile = common.filePath("helpfiles/Vazuvedovi.chm");
}

void ShowHelpContext(QWidget* owner, int context) {
  if (!viewer) viewer = CreateComponent<HelpViewer>(HelpViewer::ProgId);
  viewer->ShowContext(owner, helpFile, context);
}

void CloseAllHelp() {
  viewer.reset();
}

}  // namespace quorvix
