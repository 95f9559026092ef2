/*
 * Declares the OPC server channel dialog: widgets that exist as soon as the object does, and the
 * state that its load steps leave for its save steps. Each option ties a check box to one bit, and
 * the stored members keep what the row held, so that the save can compare with it and the tools
 * can be told of it.
 */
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
  // Set by the constructor, because its class is local to the source file.
  QLineEdit* const txtHierarchBrowseSeparator;
  QCheckBox* const chkWriteSingleFieldElements = new QCheckBox;
  QCheckBox* const chkCreateItems = new QCheckBox;
  QCheckBox* const chkSaveConfigPrivate = new QCheckBox;

  QCheckBox* const chkSwapByte = new QCheckBox;
  QCheckBox* const chkSwapInt = new QCheckBox;
  QCheckBox* const chkSwapFloat = new QCheckBox;
  QCheckBox* const chkConvertFloat = new QCheckBox;

  QCheckBox* const chkUnicodeStrings = new QCheckBox;
  QCheckBox* const chkReadFromHardware = new QCheckBox;
  QCheckBox* const chkActivateItemStatic = new QCheckBox;
  QCheckBox* const chkDontReadInitValuesSynchron = new QCheckBox;
  QCheckBox* const chkUseCallbackInterfaceVersion1_0 = new QCheckBox;
  QCheckBox* const chkDontUseShutdownInterface = new QCheckBox;

  QCheckBox* const chkUseSimulator = new QCheckBox;
  QCheckBox* const chkSimulatorFromCompName = new QCheckBox;
  QPushButton* const cmdConfigSimulationServer = new QPushButton;

 private:
  /// What becomes of an option unless structures are accessed as a byte stream.
  enum class OtherKinds { Offered, Kept, Dropped };

  /// A bit of "BlobMode".
  struct Option {
    // Exactly one bit, outside those that hold the channel kind.
    int bit;
    Text caption;
    QCheckBox* box;
    OtherKinds otherKinds = OtherKinds::Offered;
  };

  void AddCommonPage();
  void AddExtendedPage();
  void AddConversionPage();
  void AddOptimizationPage();
  void AddSimulationPage();
  void AddOptions(QFormLayout* page, std::initializer_list<Option> added);

  void LoadServer();
  void LoadConfigState();
  ServerProgID ShownServer() const;
  // Answers true if joining and splitting gives the same three parts; otherwise it refuses and
  // leads to one box.
  bool ReadsBackAsShown(const ServerProgID& shown);
  void SaveServer();
  void ChooseServer();

  void LoadBlobMode();
  void SaveBlobMode();
  bool IsBytestream() const;
  bool Applies(const Option& option) const;
  void EnableOptions();

  void ConfigureSimulationServer();

  // Filled while the pages are built, so it is complete before the first load.
  std::vector<Option> options;
  ChannelArray storedChannel;
  // The word as read, with its sign; SaveBlobMode writes only if the new word differs.
  int storedBlobMode = 0;
  // Empty if the server has no configuration tool. No box edits it; it changes when a server is
  // chosen.
  QString configToolProgID;
};

}  // namespace quorvix
