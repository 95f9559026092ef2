/*
 * Provides the frame and the keyboard behaviour that the editor's dialogs share. Derived
 * constructors fill the body through AddForm, AddFrame and AddPage; ShowModal then runs the
 * dialog, showEvent sets the first focus and calls Activate, and OK passes through Validate in
 * accept. Handlers run inside RunHandler, and Cancel carries the outcome back to ShowModal.
 */
#include "dialogs/dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

#include "platform/ui/wait_pointer.h"
#include "services/dialog_services.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {
namespace {

constexpr auto HelpContextProperty = "helpContext";
constexpr int MinimumWidthInCharacters = 64;

QFormLayout* NewForm(QWidget* holder) {
  auto* form = new QFormLayout(holder);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return form;
}

// Tab widgets and tab bars accept the Tab key too, but they are passed over so that the focus
// lands on a control of the page.
bool IsInputControl(const QWidget* widget) {
  const bool turnsPages = qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QTabBar*>(widget);
  return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() && !turnsPages;
}

void FocusFirstControlIn(QWidget* holder) {
  // The focus chain is a ring through the whole window, so the walk ends when it comes back to the
  // holder; without a suitable control the focus stays where it was.
  for (QWidget* next = holder->nextInFocusChain(); next != holder; next = next->nextInFocusChain()) {
    if (IsInputControl(next) && holder->isAncestorOf(next) && next->isVisibleTo(holder)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

Dialog::Dialog(QWidget* owner, Text title, int helpContext)
    : Dialog(owner, GetResourceText(title), helpContext) {}

// As a child of the editor's window, the dialog would lose Ctrl+Tab to the host's window area.
Dialog::Dialog(QWidget* owner, const QString& title, int helpContext)
    : QDialog(owner ? owner->window() : nullptr) {
  setWindowTitle(title);
  SetHelpContext(this, helpContext);

  auto* bodyHolder = new QWidget;
  body = new QVBoxLayout(bodyHolder);
  body->setContentsMargins({});
  // The strut of a vertical layout sets its least width: at 7 pixels per average character, 64
  // characters make 448 pixels.
  body->addStrut(MinimumWidthInCharacters * fontMetrics().averageCharWidth());

  auto* buttons = new QDialogButtonBox;
  CmdOk = buttons->addButton(GetResourceText(Text::Ok), QDialogButtonBox::AcceptRole);
  CmdCancel = buttons->addButton(GetResourceText(Text::Cancel), QDialogButtonBox::RejectRole);
  CmdHelp = buttons->addButton(GetResourceText(Text::Help), QDialogButtonBox::HelpRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  On(buttons, &QDialogButtonBox::helpRequested, [this] { ShowHelp(this); });

  auto* whole = new QVBoxLayout(this);
  whole->addWidget(bodyHolder, 1);
  whole->addSpacing(fontMetrics().height() / 2);
  whole->addWidget(buttons);
  CmdOk->setDefault(true);
}

bool Dialog::ShowModal() {
  std::optional<NormalPointer> pointer;
  // A wait pointer set by the caller would otherwise stay over the dialog; the normal one lasts
  // until this method returns.
  if (QGuiApplication::overrideCursor()) pointer.emplace();

  // Reset on each call, so that an earlier OK does not count for a dialog that is shown again and
  // then left with Escape.
  Cancel = true;
  exec();
  return !Cancel;
}

void Dialog::accept() {
  RunHandler([this] {
    // accept can also be called directly, while the button is disabled. If Validate throws, Cancel
    // stays true and the dialog stays open.
    if (!CmdOk->isEnabled() || !Validate()) return;
    Cancel = false;
    QDialog::accept();
  });
}

bool Dialog::Refuse(Text message, QWidget* control) {
  return Refuse(GetResourceText(message), control);
}

bool Dialog::Refuse(const QString& message, QWidget* control) {
  ShowMessageBox(message, PlainBox);
  Focus(control);
  return false;
}

QFormLayout* Dialog::AddForm() {
  QFormLayout* form = NewForm(nullptr);
  body->addLayout(form);
  return form;
}

QFormLayout* Dialog::AddFrame(Text caption) {
  auto* frame = new QGroupBox(GetResourceText(caption));
  body->addWidget(frame);
  return NewForm(frame);
}

QFormLayout* Dialog::AddPage(Text caption) {
  if (!tabs) {
    tabs = new QTabWidget;
    // Without scroll buttons the tab bar asks for room for all its tabs, which widens the dialog
    // instead of hiding some.
    tabs->setUsesScrollButtons(false);
    body->addWidget(tabs, 1);
    // Shortcuts, because a drop-down list takes the key for one that was typed.
    new QShortcut(QKeySequence::NextChild, this, [this] { TurnPage(1); });
    new QShortcut(QKeySequence::PreviousChild, this, [this] { TurnPage(-1); });
    // A box that is entered by turning the page is typed over, like one that is entered by Tab.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
      if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) box->selectAll();
    });
  }
  auto* page = new QWidget;
  tabs->addTab(page, GetResourceText(caption));
  return NewForm(page);
}

QLabel* Dialog::NewLabel(Text caption) {
  return new QLabel(GetResourceText(caption));
}

void Dialog::AddRow(QFormLayout* form, Text caption, QWidget* control, QWidget* beside) {
  QLabel* label = NewLabel(caption);
  label->setBuddy(control);
  if (!beside) {
    form->addRow(label, control);
    return;
  }
  // Short units take the room of a small button, so that the controls before them end in one line.
  beside->setMinimumWidth(control->sizeHint().height());
  auto* pair = new QHBoxLayout;
  pair->addWidget(control, 1);
  pair->addWidget(beside);
  form->addRow(label, pair);
}

void Dialog::AddWideRow(QFormLayout* form, Text caption, QWidget* control) {
  LocalizeControl(control, caption);
  form->addRow(control);
}

// Finds the label by its buddy, which AddRow sets; a label placed in another way is not switched
// along.
void Dialog::EnableRow(QWidget* control, bool enabled) {
  control->setEnabled(enabled);
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() == control) label->setEnabled(enabled);
  }
}

void Dialog::Focus(QWidget* control) {
  for (int page = 0; tabs && page < tabs->count(); ++page) {
    // The page has to be turned first, since a control on a hidden page cannot take the focus yet.
    if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
  }
  control->setFocus();
  if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
}

void Dialog::SetHelpContext(QWidget* control, int context) {
  control->setProperty(HelpContextProperty, context);
}

void Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Later show events, such as after the window was hidden, must not move the focus or run
  // Activate again.
  if (std::exchange(activated, true)) return;

  // The search is limited to the body, so OK, Cancel and Help do not get the first focus. Activate
  // runs afterwards and may move it.
  FocusFirstControlIn(body->parentWidget());
  RunHandler([this] { Activate(); });
}

void Dialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;

  // The Enter that opened the dialog may still be held down.
  if (isEnter && event->isAutoRepeat()) return;

  if (key == Qt::Key_F1) {
    RunHandler([this] { ShowHelp(focusWidget() ? focusWidget() : this); });
  } else {
    QDialog::keyPressEvent(event);
  }
}

// Climbs from the control to the nearest parent with a topic. The climb ends at the dialog at the
// latest, because its constructor sets one.
void Dialog::ShowHelp(QWidget* control) {
  while (!control->property(HelpContextProperty).isValid()) control = control->parentWidget();
  ShowHelpContext(this, control->property(HelpContextProperty).toInt());
}

void Dialog::TurnPage(int step) {
  // Adding the count keeps the sum from going negative: from page 0 of 3, a step of -1 gives (0 +
  // 3 - 1) % 3 = 2, the last page.
  tabs->setCurrentIndex((tabs->currentIndex() + tabs->count() + step) % tabs->count());
  FocusFirstControlIn(tabs->currentWidget());
}

}  // namespace quorvix
