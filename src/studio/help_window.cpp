/*
 * Shows the help for a context number as a Markdown page from the built-in resources. ShowContext
 * finds the page through the table of topics, and replaces the window of the previous call, so
 * that at most one is open per HelpWindow.
 */
#include "studio/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr QSize WindowSize(680, 620);

struct Topic {
  int firstContext;
  int lastContext;
  const char* page;
};

// Both ends of a range belong to it, and no ranges overlap, so their order does not matter. 82350
// leads to "units"; a number outside them all, such as 80001, to "editor".
constexpr Topic Topics[] = {
    {81306, 81306, "items"},  {82000, 82099, "channels"}, {82100, 82199, "internal"},
    {82200, 82299, "groups"}, {82300, 82499, "units"},    {82500, 82599, "structures"},
    {83000, 83199, "items"},
};

QString PageOf(int context) {
  for (const Topic& topic : Topics) {
    if (context >= topic.firstContext && context <= topic.lastContext) return topic.page;
  }
  return "editor";
}

}  // namespace

HelpWindow::~HelpWindow() {
  delete window;
}

void HelpWindow::ShowContext(QWidget* owner, const QString& helpFile, int context) {
  // The help file is not opened; only its base name counts. "Vazuvedovi.chm" with 82100 in English
  // gives ":/studio/help/Vazuvedovi/en/internal.md".
  const QString page =
      QString(":/studio/help/%1/%2/%3.md")
          .arg(QFileInfo(helpFile).completeBaseName(), StudioText("de", "en"), PageOf(context));
  // Tested before the old window is deleted, so a failure leaves that one open.
  if (!QFileInfo::exists(page))
    throw Error(ErrorCode::FileNotFound, QString("Could not find the help '%1'").arg(helpFile));

  // A new window each time: only one that belongs to a modal dialog takes input beside it.
  delete window;
  window = new QDialog(owner);
  // Without this, an open help window would keep the program running after its last other window
  // has closed.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->setWindowTitle(StudioText("QuorvixStudio-Hilfe", "QuorvixStudio Help"));

  auto* browser = new QTextBrowser;
  browser->document()->setDocumentMargin(browser->fontMetrics().height());
  // The page begins with ":/", so the prefix makes it a "qrc:/" address, the form in which a URL
  // names a resource.
  browser->setSource(QUrl("qrc" + page));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);

  auto* layout = new QVBoxLayout(window);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  window->resize(WindowSize);
  window->show();
  browser->setFocus();
}

}  // namespace quorvix
