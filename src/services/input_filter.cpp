/*
 * Strips unwanted characters from a QLineEdit each time its text changes. Both Initialize methods
 * lead to Watch, which turns the mode into a character test and connects FilterText to the box, in
 * place of the connection made before.
 */
#include "services/input_filter.h"

#include <QApplication>
#include <QLineEdit>

#include "platform/core/error.h"
#include "platform/ui/data_grid.h"

namespace quorvix {
namespace {

using CharacterClass = bool (*)(QChar);

bool IsLetter(QChar c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(QChar c) {
  return c >= '0' && c <= '9';
}

bool IsLetterOrMark(QChar c) {
  return IsLetter(c) || c == '_' || c == '(' || c == ')';
}

CharacterClass ClassOf(int mode) {
  // The blank flag is masked out to find the class: 13 is 5 + 8, so AllButDigits with blanks
  // allowed.
  switch (mode & ~FilterMode::AllowBlanks) {
    case FilterMode::Nothing: return [](QChar) { return false; };
    case FilterMode::Letters: return IsLetterOrMark;
    case FilterMode::LettersAndDigits: return [](QChar c) { return IsLetterOrMark(c) || IsDigit(c); };
    case FilterMode::AllButDigits: return [](QChar c) { return !IsDigit(c); };
    case FilterMode::AllButLetters: return [](QChar c) { return !IsLetter(c); };
    default: throw Error(ErrorCode::InvalidArgument, QString("There is no filter mode %1").arg(mode));
  }
}

void FilterText(QLineEdit* box, CharacterClass keeps, bool allowBlanks) {
  QString text = box->text();
  // A blank has to pass both tests. Mode 5 removes it, 13 keeps it, and 11 removes it too, since
  // class 3 does not contain it.
  text.removeIf([&](QChar c) { return !keeps(c) || (c == ' ' && !allowBlanks); });
  if (text == box->text()) return;

  QApplication::beep();
  const int caret = box->cursorPosition();
  // Raises textChanged again, which leads back here; the second pass finds nothing to remove and
  // returns above. It also moves the cursor to the end, hence the caret saved before.
  box->setText(text);
  box->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

}  // namespace

CCheckField::~CCheckField() {
  QObject::disconnect(watching);
}

void CCheckField::InitializeTextBox(QLineEdit* txt, int Check, int Filter) {
  Watch(txt, Filter, [Check] { return Check != 0; });
}

void CCheckField::InitializeGridColumn(DataGrid& tdb, int ColIndex, int Check, int Filter) {
  // The column is compared at every change, since the grid's edit box may serve another column by
  // then. The grid is held by reference and must outlive the connection.
  Watch(&tdb.EditBox(), Filter, [&tdb, ColIndex, Check] { return Check > 0 && tdb.Col() == ColIndex; });
}

void CCheckField::Watch(QLineEdit* box, int mode, std::function<bool()> isActive) {
  // Throws for an unknown mode before the old connection is cut, so the previous filter stays in
  // force.
  const CharacterClass keeps = ClassOf(mode);
  QObject::disconnect(watching);
  watching =
      QObject::connect(box, &QLineEdit::textChanged, box, [box, keeps, mode, isActive = std::move(isActive)] {
        if (isActive()) FilterText(box, keeps, (mode & FilterMode::AllowBlanks) != 0);
      });
}

}  // namespace quorvix
