#pragma once

#include "safety/safety_test.h"

namespace quorvix {

/// A user who works the editor at random, with keys and mouse, and answers its dialogs at random.
class RandomUser : public SafetyTest {
 protected:
  RandomUser();
  /// After a failure, tells what was done last.
  ~RandomUser() override;

  /// One thing that a user does. Without a started editor, that is a click on its root.
  void Act();
  void ChooseNode();
  void Export();
  void Import();

  /// Runs whenever a menu, a dialog or a message has come up, before it is answered.
  std::function<void()> meanwhile;
  const QString csvFile = project.Folder() + "/items.csv";

 private:
  void UseNodeMenu();
  void UseMenuBar();
  void PressKeyInTree();
  void PressKeyInGrid();
  void EditCell();
  void PressCellButton();
  void SelectRows();
  void TypeAndWalkAway();
  void AssignGroups();
  void ChangeLanguage();
  void Restart();

  void ChooseFromOpenMenu();
  void PressOneOf(std::initializer_list<QKeyCombination> keys);
  /// A row and a column of the grid in front, or nothing.
  std::optional<std::pair<int, QString>> AnyCell();
  QString AnyText();

  void Answer(QDialog& dialog);
  void Operate(QWidget& control);

  QStringList history;
};

}  // namespace quorvix
