#include "dialogs/item_dialog.h"

#include <QBoxLayout>
#include <QToolButton>

#include "dialogs/bit_word_dialogs.h"
#include "dialogs/simulation_parameters_dialog.h"
#include "editor/editor_window.h"
#include "model/data_types.h"
#include "platform/core/numbers.h"
#include "services/help.h"

namespace quorvix {
namespace {

/// Room for a name with several branches.
constexpr int WidthInCharacters = 84;

}  // namespace

FItem::FItem(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window, {Text::ItemTitle, Text::ItemInitFailed, Text::ItemWriteBackFailed},
                     HelpContext::InternalVariables) {
  Bind({.load = [this] {
    itemId = this->rs["ID"].ToInt();
    channelId = this->rs["DeviceID"].ToInt();
  }});
  TakeListsFromGrid(window.tdbI, {{cmbDataType, GetResourceText(Text::ItemColumnDataType)},
                                  {cmbAccessRights, "AccessRights"},
                                  {cmbUnitClassIDItemDependent, "UnitClassIDItemDependent"},
                                  {cmbUnitClassIDDisplayDependent, "UnitClassIDDisplayDependent"},
                                  {cmbDefaultMode, "DefaultMode"}});
  AddCommonPage();
  AddExtendedPage();
  AddSimulationPage();
  AddField(AddForm(), "Enabled", Text::ItemActive, chkEnabled);
  SetHelpContexts();
  body->addStrut(WidthInCharacters * fontMetrics().averageCharWidth());
}

void FItem::AddCommonPage() {
  QFormLayout* page = AddPage(Text::ItemCommonPage);
  AddField(page, "Name", Text::ItemName, TxtName);
  AddField(page, "ItemAccess", Text::ItemAddress, txtItemAccess);
  AddDataTypeField(page, Text::ItemDataType, cmbDataType);
  AddField(page, "AccessRights", Text::ItemAccessRights, cmbAccessRights);
  AddIndexTextField(page, Text::ItemIndexText, txtItemText);
  AddField(page, "Comment", Text::ItemComment, txtComment);

  SetNameBox(TxtName);
  Require([this] { return CheckNames(); });
  if (fDblName.switchview == AliasOff) {
    EnableRow(TxtName, false);
    connect(txtItemAccess, &QLineEdit::textChanged, TxtName, &QLineEdit::setText);
  }
}

void FItem::AddExtendedPage() {
  QFormLayout* page = AddPage(Text::ItemExtendedPage);
  AddField(page, "AccessPath", Text::ItemAccessPath, txtAccessPath);
  AddField(page, "MaxVal", Text::ItemMaximum, txtMaxVal);
  AddField(page, "MinVal", Text::ItemMinimum, txtMinVal);
  AddField(page, "UnitClassIDItemDependent", Text::ItemProcessUnitClass, cmbUnitClassIDItemDependent);
  AddField(page, "UnitClassIDDisplayDependent", Text::ItemDisplayUnitClass, cmbUnitClassIDDisplayDependent);
  AddField(page, "FieldSize", Text::ItemFieldSize, txtFieldSize);

  // Loaded after data type and field size, so that the stored value holds over these two rules.
  AddField(page, "WriteThru", Text::ItemWriteThrough, chkWriteThru);
  On(cmbDataType, &QComboBox::currentIndexChanged, [this] {
    if (SelectedComboData(cmbDataType).ToInt() > CombinedDataType::StructureBase)
      chkWriteThru->setChecked(true);
  });
  On(txtFieldSize, &QLineEdit::textChanged, [this] {
    if (LeadingNumber(txtFieldSize->text()) > 0) chkWriteThru->setChecked(true);
  });

  AddWideRow(page, Text::ItemRedundant, chkRedundancy);
  chkRedundancy->setEnabled(fDblName.rsTDBIUnboundEventsRedundancy.IsOpen());
  Bind({.load = [this] { chkRedundancy->setChecked(IsRedundant(fDblName, itemId)); },
        .state = [this] { return chkRedundancy->isChecked(); },
        .save = [this] { SetRedundant(fDblName, itemId, chkRedundancy->isChecked()); }});

  AddField(page, "DefaultVal", Text::ItemDefaultValue, txtDefaultVal);
  AddField(page, "DefaultMode", Text::ItemDefaultMode, cmbDefaultMode, cmdChooseDefaultMode);
  On(cmdChooseDefaultMode, &QToolButton::clicked, [this] { ChooseDefaultMode(); });

  AddRow(page, Text::ItemOptions, txtOptions, cmdChooseOptions);
  Bind({.load = [this] { txtOptions->setText(HexWord(rs["Options"].ToInt())); },
        .state = [this] { return txtOptions->text(); },
        .save = [this] { TextBoxToField(rs, "Options", txtOptions); }});
  On(cmdChooseOptions, &QToolButton::clicked, [this] { ChooseOptions(); });
}

void FItem::AddSimulationPage() {
  QFormLayout* page = AddPage(Text::ItemSimulationPage);
  AddRow(page, Text::ItemSimulationFunction, cmbSimulationFunction);
  AddRow(page, Text::ItemSimulationParameters, txtSimulationParameters, cmdChooseSimulationParameters);
  if (!fDblName.rsTDBIUnboundEventsSimulation.IsOpen()) {
    tabs->widget(tabs->count() - 1)->setEnabled(false);
    return;
  }

  Bind({.load = [this] { LoadSimulation(); },
        .state = [this] { return QString(ShownSimulation().function + '\n' + ShownSimulation().parameters); },
        .save = [this] { WriteSimulation(fDblName, itemId, ShownSimulation()); }});
  On(cmbSimulationFunction, &QComboBox::currentIndexChanged, [this] { SimulationFunctionChosen(); });
  On(cmdChooseSimulationParameters, &QToolButton::clicked, [this] { ChooseSimulationParameters(); });
}

void FItem::SetHelpContexts() {
  const std::pair<QWidget*, int> contexts[] = {
      {TxtName, 83024},
      {txtItemAccess, 83017},
      {cmbDataType, 83007},
      {cmbAccessRights, 83048},
      {txtItemText, 83019},
      {txtComment, 83019},
      {txtAccessPath, 83049},
      {txtMaxVal, 83022},
      {txtMinVal, 83023},
      {cmbUnitClassIDItemDependent, 83009},
      {cmbUnitClassIDDisplayDependent, 83008},
      {txtFieldSize, 83015},
      {chkWriteThru, 83011},
      {chkRedundancy, 83011},
      {txtDefaultVal, 83013},
      {cmbDefaultMode, HelpContext::DefaultMode},
      {cmdChooseDefaultMode, HelpContext::DefaultMode},
      {txtOptions, HelpContext::ItemOptions},
      {cmdChooseOptions, HelpContext::ItemOptions},
      {cmbSimulationFunction, 83031},
      {txtSimulationParameters, HelpContext::SimulationParameters},
      {cmdChooseSimulationParameters, HelpContext::SimulationParameters},
      {chkEnabled, 83003},
  };
  for (const auto& [control, context] : contexts) SetHelpContext(control, context);
}

void FItem::ChooseDefaultMode() {
  int mode = SelectedComboData(cmbDefaultMode).ToInt();
  if (EditDefaultMode(mode, this)) SelectComboItemByData(cmbDefaultMode, mode);
}

void FItem::ChooseOptions() {
  int options = ToInt16(LeadingWord(txtOptions->text()));
  if (ShowItemOptionsDialog(options, this)) txtOptions->setText(HexWord(options));
}

void FItem::LoadSimulation() {
  const Simulation stored = ReadSimulation(fDblName, itemId);
  for (const auto& [key, name] : fDblName.CSim.GetFunctions()) cmbSimulationFunction->addItem(name, key);
  if (stored.function.isEmpty()) return;

  if (cmbSimulationFunction->findData(stored.function) < 0) {
    foreignSimulation = stored;
    cmbSimulationFunction->addItem(stored.function, stored.function);
  }
  cmbSimulationFunction->setCurrentIndex(cmbSimulationFunction->findData(stored.function));
  txtSimulationParameters->setText(stored.parameters);
}

Simulation FItem::ShownSimulation() const {
  return {cmbSimulationFunction->currentData().toString(), txtSimulationParameters->text()};
}

void FItem::SimulationFunctionChosen() {
  const QString function = ShownSimulation().function;
  const bool isForeign = foreignSimulation && function == foreignSimulation->function;
  txtSimulationParameters->setText(isForeign ? foreignSimulation->parameters
                                             : fDblName.CSim.GetDefaultParameters(function));
  cmdChooseSimulationParameters->setEnabled(!function.isEmpty() && !isForeign);
}

void FItem::ChooseSimulationParameters() {
  auto [function, parameters] = ShownSimulation();
  if (SimulationParameterDialog(fDblName.CSim, function, parameters, this))
    txtSimulationParameters->setText(parameters);
}

void FItem::Activate() {
  Focus(fDblName.switchview == AliasOff ? txtItemAccess : TxtName);
}

bool FItem::CheckNames() {
  const bool nameTaken = IsChanged(TxtName) && OtherRowHasKey("UniqueName", {TxtName->text(), channelId});
  if (IsChanged(txtItemAccess) && OtherItemHasItemID())
    return Refuse(nameTaken ? Text::ItemNameAndIDInUse : Text::ItemIDInUse, txtItemAccess);
  return !nameTaken || Refuse(Text::ItemNameInUse, TxtName);
}

/// A server may tell ItemIDs apart by case. The file does so only while they are not the items' names.
bool FItem::OtherItemHasItemID() const {
  const QString itemAccess = txtItemAccess->text();
  if (fDblName.switchview == AliasOff) return OtherRowHasKey("UniqueItemAccess", {itemAccess, channelId});
  return rs.ActiveConnection()
      .QueryRow(
          "SELECT 1 FROM TpdbItems WHERE ItemAccess = ?1 AND ItemAccess = ?1 COLLATE BINARY "
          "AND DeviceID = ?2 AND ID <> ?3",
          {itemAccess, channelId, itemId})
      .has_value();
}

void EditItem(Recordset& rs, frmtabgridOPC& window) {
  FItem(rs, window).Edit();
}

}  // namespace quorvix
