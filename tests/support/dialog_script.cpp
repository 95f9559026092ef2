/*
 * Watches the whole application for modal dialogs and answers them from a queue of steps. The
 * event filter only schedules Answer, which takes the front step, or turns to the fallback once
 * the queue is empty. A dialog that does not fit is reported and rejected, so that it cannot hold
 * up the test.
 */
#include "support/dialog_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace quorvix {
namespace {

QString Describe(QDialog& dialog) {
  const auto* box = dynamic_cast<QMessageBox*>(&dialog);
  return box ? "the message \"" + box->text() + '"' : "the dialog \"" + dialog.windowTitle() + '"';
}

void Activate(QWidget& window) {
  window.activateWindow();
  // Makes Qt treat the window as active at once, without waiting for the window system, so that it
  // has the keyboard focus.
  QApplication::setActiveWindow(&window);
}

}  // namespace

DialogScript::DialogScript() {
  qApp->installEventFilter(this);
}

DialogScript::~DialogScript() {
  ExpectDone();
}

void DialogScript::ExpectMessage(const QString& text, QMessageBox::StandardButton answer) {
  steps.push_back({"the message \"" + text + '"', [text, answer](QDialog& dialog) {
                     const auto* box = dynamic_cast<QMessageBox*>(&dialog);
                     // Refuses before clicking, so that Answer can report what came instead.
                     if (!box || !box->text().contains(text) || !box->button(answer)) return false;
                     box->button(answer)->click();
                     return true;
                   }});
}

void DialogScript::ExpectPlainMessage(const QString& text) {
  steps.push_back({"the plain message \"" + text + '"', [text](QDialog& dialog) {
                     auto* box = dynamic_cast<QMessageBox*>(&dialog);
                     if (!box || box->text() != text || box->icon() != QMessageBox::NoIcon ||
                         box->buttons().size() != 1 || !box->button(QMessageBox::Ok))
                       return false;
                     box->button(QMessageBox::Ok)->click();
                     return true;
                   }});
}

void DialogScript::ExpectDone() {
  // Empties the queue as it reports, so the destructor does not repeat failures that an earlier
  // call has told.
  for (const Step& step : std::exchange(steps, {})) ADD_FAILURE() << "Never came: " << step.description;
}

bool DialogScript::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
  auto* dialog = dynamic_cast<QDialog*>(watched);
  // Dialogs that are not modal are left to the test and use up no step.
  if (!dialog || !dialog->isModal()) return false;

  if (event->type() == QEvent::Show) {
    // Two turns of the event loop, so that what the dialog itself defers comes first.
    QTimer::singleShot(
        0, dialog, [this, dialog] { QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); }); });
  } else if (QWidget* owner = dialog->parentWidget(); owner && owner->isVisible()) {
    Activate(*owner->window());  // as a window manager would
  }
  return false;
}

void DialogScript::Answer(QDialog& dialog) {
  // The dialog may have closed itself during the two turns; the step then stays for the next one.
  if (!dialog.isVisible()) return;
  // A step may delete the dialog; the pointer is then null and the last check is skipped.
  const QPointer<QDialog> alive(&dialog);
  // A dialog with a newer one above it must not take the focus away from that one.
  if (QApplication::activeModalWidget() == &dialog) Activate(dialog);

  if (steps.empty() && otherwise) {
    otherwise(dialog);
  } else if (steps.empty()) {
    ADD_FAILURE() << "Not expected: " << Describe(dialog);
    dialog.reject();
  } else {
    // Taken off the queue before it runs: a step may open a further dialog, whose event loop comes
    // back here and needs the next step in front.
    const Step step = std::move(steps.front());
    steps.pop_front();
    if (!step.answer(dialog)) {
      ADD_FAILURE() << "Expected " << step.description << ", but got " << Describe(dialog);
      dialog.reject();
    }
  }

  if (alive && dialog.isVisible()) {
    ADD_FAILURE() << "Left open: " << Describe(dialog);
    // The qualified call passes by any override of done that would keep the dialog open.
    dialog.QDialog::done(QDialog::Rejected);
  }
}

}  // namespace quorvix
