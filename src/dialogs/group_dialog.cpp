/*
 * Edits a group on two tab pages, with the "Enabled" box below them. Most fields are tied to their
 * controls by AddField, while AddAccessField binds pairs of radio buttons to a yes/no field by
 * hand. The activation mode decides which controls of the control object can be used, and
 * EnableActivation keeps them in line with it.
 */
#include "dialogs/group_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "model/field_codes.h"
#include "services/help.h"

namespace quorvix {
namespace {

constexpr std::pair<ActiveMode, Text> ActiveModes[] = {
    {ActiveMode::Automatic, Text::ActivationAutomatic},
    {ActiveMode::ControlVariable, Text::ActivationByVariable},
    {ActiveMode::Application, Text::ActivationByApplication},
    {ActiveMode::Always, Text::ActivationAlways},
};

}  // namespace

FGroup::FGroup(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window, {Text::GroupTitle, Text::GroupInitFailed, Text::GroupWriteBackFailed},
                     HelpContext::Groups) {
  QFormLayout* standard = AddPage(Text::GroupStandardPage);
  AddField(standard, "Name", Text::GroupName, TxtName);
  AddField(standard, "UpdateRate", Text::GroupSampleTime, txtUpdateRate, NewLabel(Text::Milliseconds));
  AddAccessField(standard, "AsyncRead", Text::GroupReadAccess, optReadSync, optReadAsync);
  AddAccessField(standard, "AsyncWrite", Text::GroupWriteAccess, optWriteSync, optWriteAsync);
  AddField(standard, "Comment", Text::GroupComment, txtComment);

  QFormLayout* extended = AddPage(Text::GroupExtendedPage);
  AddField(extended, "PercentDeadband", Text::GroupHysteresis, txtPercentDeadband, NewLabel(Text::Percent));
  AddField(extended, "TimeBias", Text::GroupTimeBias, txtTimeBias, NewLabel(Text::Hours));
  AddField(extended, "ActiveMode", Text::GroupActivationMode, cmbActiveMode);
  AddField(extended, "Activation", Text::GroupControlObject, txtActivation, cmdChooseActivation);

  AddField(AddForm(), "Enabled", Text::GroupActive, chkEnabled);

  SetNameBox(TxtName);
  RequireUniqueName(NameGroup::Grp, Text::DuplicateName);

  FillComboBox(cmbActiveMode, ComboEntriesOf(ActiveModes));
  On(cmbActiveMode, &QComboBox::currentIndexChanged, [this] { EnableActivation(); });
  // Called directly as well, because the signal comes only when the index changes, and filling the
  // box took place before the connection was made.
  EnableActivation();
}

void FGroup::AddAccessField(QFormLayout* form, const QString& field, Text caption, QRadioButton* sync,
                            QRadioButton* async) {
  LocalizeControl(sync, Text::Synchronous);
  LocalizeControl(async, Text::Asynchronous);
  // Qt makes radio buttons under the same parent exclude one another. Each pair therefore needs a
  // frame of its own, or choosing a read access would clear the write access.
  auto* frame = new QGroupBox;
  auto* options = new QHBoxLayout(frame);
  options->addWidget(sync);
  options->addWidget(async);
  AddWideRow(form, caption, frame);

  // A stored true means asynchronous. Only that button is asked when saving, since the other is
  // its opposite.
  Bind({.load = [=, this] { (rs[field].ToBool() ? async : sync)->setChecked(true); },
        .state = [=] { return async->isChecked(); },
        .save = [=, this] { rs.Set(field, async->isChecked()); }});
}

// With ControlVariable the text can be typed or chosen; with Application it can only be typed, as
// the button is off. In the other modes both are off, but the text itself is kept.
void FGroup::EnableActivation() {
  const auto mode = static_cast<ActiveMode>(SelectedComboData(cmbActiveMode).ToInt());
  EnableRow(txtActivation, mode == ActiveMode::ControlVariable || mode == ActiveMode::Application);
  cmdChooseActivation->setEnabled(mode == ActiveMode::ControlVariable);
}

void EditGroup(Recordset& rs, frmtabgridOPC& window) {
  FGroup(rs, window).Edit();
}

}  // namespace quorvix
