#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/channel_dialog.h"
#include "dialogs/choose_button.h"
#include "model/prog_ids.h"
#include "platform/sdk/channel_config_tool.h"

namespace quorvix {

/// A channel that talks to an OPC server.
class FServerDevice : public FDevice {
 public:
  FServerDevice(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const txtNameOPCServer = new QLineEdit;
  QLineEdit* const txtChoosedOPCServer = new QLineEdit;
  QToolButton* const cmdChooseOPCServer = NewChooseButton();
  QLineEdit* const txtOPCServerVersion = new QLineEdit;
  QLineEdit* const txtShortDesc = new QLineEdit;
  QLineEdit* const txtComputerName = new QLineEdit;
  QLabel* const txtOPCServerConfigState = new QLabel;
  QLineEdit* const txtCommentOPCServer = new QLineEdit;

  QComboBox* const cmbBlobMode = new QComboBox;
  QLineEdit* const txtHierarchBrowseSeparator;
  QCheckBox* const chkWriteSingleFieldElements = new QCheckBox;
  QCheckBox* const chkCreateItems = new QCheckBox;
  QPushButton* const cmdConfigSimulationServer = new QPushButton;

  /// The check box of each option in "BlobMode", by its caption.
  std::map<Text, QCheckBox*> optionBoxes;

 private:
  void AddCommonPage();
  void AddExtendedPage();
  void AddOptions(QFormLayout* page, std::initializer_list<Text> captions);
  void AddSimulationPage();

  void LoadServer();
  void LoadConfigState();
  ServerProgID ShownServer() const;
  void SaveServer();
  void ChooseServer();

  void LoadBlobMode();
  void SaveBlobMode();
  bool IsBytestream() const;
  void EnableOptions();

  void ConfigureSimulationServer();

  ChannelArray storedChannel;
  int storedBlobMode = 0;
  QString configToolProgID;
};

}  // namespace quorvix
