#include "studio/tools/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr QSize WindowSize(680, 520);

struct Topic {
  int firstContext;
  int lastContext;
  const char* page;
};

/// The numbers 81xxx are those of menu entries, 82xxx of nodes, and 83xxx of the item dialog's fields.
constexpr Topic Topics[] = {
    {81100, 81199, "channels"}, {82000, 82099, "channels"},   {82100, 82199, "internal"},
    {81200, 81299, "groups"},   {82200, 82299, "groups"},     {81300, 81399, "items"},
    {83000, 83199, "items"},    {81400, 81599, "structures"}, {82500, 82599, "structures"},
    {81600, 81799, "units"},    {82300, 82499, "units"},
};

QString PageOf(int context) {
  for (const Topic& topic : Topics) {
    if (context >= topic.firstContext && context <= topic.lastContext) return topic.page;
  }
  return "editor";
}

/// Markdown has no say in how a table looks, and Qt's default is a cramped double grid.
void StyleTables(QTextDocument& page) {
  constexpr int Padding = 4;
  for (QTextFrame* frame : page.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat format = table->format();
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::lightGray);
    format.setCellPadding(Padding);
    format.setTopMargin(page.documentMargin());
    format.setBottomMargin(page.documentMargin());
    table->setFormat(format);
  }
}

}  // namespace

HelpWindow::~HelpWindow() {
  delete window;
}

void HelpWindow::ShowContext(QWidget* owner, const QString& helpFile, int context) {
  const QString page =
      QString(":/studio/help/%1/%2/%3.md")
          .arg(QFileInfo(helpFile).completeBaseName(), StudioText("de", "en"), PageOf(context));
  if (!QFileInfo::exists(page))
    throw Error(
        ErrorCode::FileNotFound,
        StudioText("Die Hilfe '%1' wurde nicht gefunden", "Could not find the help '%1'").arg(helpFile));

  // A new window each time: only one that belongs to a modal dialog takes input beside it.
  delete window;
  window = new QDialog(owner);
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->setWindowTitle(StudioText("QuorvixStudio-Hilfe", "QuorvixStudio Help"));

  auto* browser = new QTextBrowser;
  browser->document()->setDocumentMargin(browser->fontMetrics().height());
  QObject::connect(browser, &QTextBrowser::sourceChanged, [browser] { StyleTables(*browser->document()); });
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
