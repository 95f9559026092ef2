/*
 * Lays out a read-only text over three buttons and turns the way the dialog ends into `Cancel`.
 * The constructor fixes the buttons' horizontal places, and resizeEvent sets the height of the
 * text and moves the buttons below it.
 */
#include "exchange/report_window.h"

#include "platform/ui/twips.h"

namespace quorvix {
namespace {

// In twips.
constexpr QSize WindowSize(4755, 3375);
constexpr QSize ButtonSize(1335, 375);
constexpr int Gap = 60;

}  // namespace

FReport::FReport(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Report");
  txtReport->setReadOnly(true);
  txtReport->setTabChangesFocus(true);
  for (const auto& [button, left] : {std::pair(CmdOk, 540), {CmdCancel, 1920}, {CmdHelp, 3360}}) {
    button->setGeometry({QPoint(PixelsFromTwips(left), 0), ButtonSize / TwipsPerPixel});
  }
  CmdOk->setDefault(true);
  resize(WindowSize / TwipsPerPixel);

  connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Escape and the close box end in reject, so they too leave `Cancel` true.
  connect(this, &QDialog::finished, this, [this](int result) { Cancel = result != Accepted; });
}

void FReport::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int gap = PixelsFromTwips(Gap);
  // In a window too low for the buttons the text box keeps its last height.
  if (const int textHeight = height() - 2 * gap - CmdHelp->height(); textHeight >= 0)
    txtReport->setGeometry(0, 0, width(), textHeight);
  for (QPushButton* button : {CmdHelp, CmdOk, CmdCancel})
    button->move(button->x(), txtReport->height() + gap);
}

}  // namespace quorvix
