#pragma once

#include <QDialog>

#include <functional>

#include "platform/ui/event_entry.h"
#include "services/texts.h"

class QBoxLayout;
class QFormLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace quorvix {

/// Base of the editor's dialogs: a body above OK, Cancel and Help, with Enter, Escape, F1 and Ctrl+Tab.
///
/// A dialog makes its controls without a parent and places each of them in its constructor. That hands
/// them over to the dialog, and the order of placing is the tab order.
class Dialog : public QDialog {
 public:
  /// Waits for the user, and tells whether the dialog was left with OK.
  bool ShowModal();

  /// What OK does.
  void accept() override;

  /// False only after an OK that was accepted.
  bool Cancel = true;

  QPushButton* CmdOk = nullptr;
  QPushButton* CmdCancel = nullptr;
  QPushButton* CmdHelp = nullptr;
  QTabWidget* tabs = nullptr;  ///< made by the first AddPage

 protected:
  Dialog(QWidget* owner, Text title, int helpContext);
  Dialog(QWidget* owner, const QString& title, int helpContext);

  /// Runs once, when the dialog is shown and its first control has the focus.
  virtual void Activate() {}
  /// Runs on OK. The dialog stays open if it answers false or fails.
  virtual bool Validate() { return true; }
  /// Tells the user what is wrong, in a box with only the text and OK, and leads back to the control.
  /// Answers false, for Validate to return.
  bool Refuse(Text message, QWidget* control);
  bool Refuse(const QString& message, QWidget* control);

  /// Connects a signal so that a failure of the handler is shown and goes no further.
  template <typename Sender, typename Signal>
  void On(Sender* sender, Signal signal, std::function<void()> handler) {
    connect(sender, signal, this, [handler = std::move(handler)] { RunHandler(handler); });
  }

  /// The three places for rows of controls. Each is added below what the body holds so far, except that
  /// all pages share the place of the first.
  QFormLayout* AddForm();
  QFormLayout* AddFrame(Text caption);
  QFormLayout* AddPage(Text caption);

  static QLabel* NewLabel(Text caption);
  /// A control behind its label, and perhaps a unit or a button beside it.
  static void AddRow(QFormLayout* form, Text caption, QWidget* control, QWidget* beside = nullptr);
  /// A control that bears its caption itself, such as a check box or a frame, across the whole width.
  static void AddWideRow(QFormLayout* form, Text caption, QWidget* control);

  /// Enables or disables a control together with its label.
  void EnableRow(QWidget* control, bool enabled);
  /// Turns to the control's page, gives it the focus and selects its text.
  void Focus(QWidget* control);
  /// Gives a control a topic of its own for F1.
  static void SetHelpContext(QWidget* control, int context);

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  /// For what the rows above cannot express.
  QBoxLayout* body = nullptr;

 private:
  void ShowHelp(QWidget* control);
  void TurnPage(int step);

  bool activated = false;
};

}  // namespace quorvix
