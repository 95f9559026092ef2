#pragma once

#include <QDialog>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <typeinfo>

#include "support/testing.h"

namespace quorvix {

/// Answers the modal dialogs and message boxes of a test, in the order in which they were announced. Any
/// other one fails the test and is cancelled; so does one that its step leaves open, or that never comes.
class DialogScript : public QObject {
 public:
  DialogScript();
  ~DialogScript() override;

  /// A message box whose text contains this one.
  void ExpectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);
  /// A message box with just this text and OK, and no icon.
  void ExpectPlainMessage(const QString& text);

  /// A dialog of this class, which the step fills in and closes. Boxes that it opens are announced after it.
  template <typename Class = QDialog>
  void Expect(std::type_identity_t<std::function<void(Class&)>> step) {
    steps.push_back({typeid(Class).name(), [step = std::move(step)](QDialog& dialog) {
                       auto* expected = dynamic_cast<Class*>(&dialog);
                       if (!expected || (IsMessageBox(dialog) && !std::is_same_v<Class, QMessageBox>))
                         return false;
                       step(*expected);
                       return true;
                     }});
  }

  /// Fails unless everything announced so far has come.
  void ExpectDone();

  /// If set, answers what was not announced.
  std::function<void(QDialog&)> otherwise;

 private:
  struct Step {
    QString description;
    std::function<bool(QDialog&)> answer;  ///< false for another dialog than the expected
  };

  static bool IsMessageBox(QDialog& dialog) { return dynamic_cast<QMessageBox*>(&dialog) != nullptr; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void Answer(QDialog& dialog);

  std::deque<Step> steps;
};

}  // namespace quorvix
