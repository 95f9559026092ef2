#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvix {

/// Shows a text above OK and Cancel. The text box grows with the window.
class FReport : public QDialog {
 public:
  explicit FReport(QWidget* owner = nullptr);

  /// False only after OK.
  bool Cancel = true;

  QPlainTextEdit* const txtReport = new QPlainTextEdit("Text1", this);
  QPushButton* const CmdOk = new QPushButton("OK", this);
  QPushButton* const CmdCancel = new QPushButton("Abbrechen", this);
  QPushButton* const CmdHelp = new QPushButton("Hilfe", this);

 private:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace quorvix
