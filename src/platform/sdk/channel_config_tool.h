#pragma once

#include <QStringList>

#include <vector>

#include "platform/sdk/components.h"
#include "platform/sdk/registry.h"

class QWidget;

namespace quorvix {

/// Identifies a channel to a tool by its stored fields.
struct ChannelArray {
  int ID = 0;
  QString ProgID;
};

/// The tool that a channel names in "ProgIDConfigTool". It keeps a configuration of its own for the
/// channel, and knows the addresses of the channel's server.
class ChannelConfigTool : public Component {
 public:
  /// Added to the data type code of an array.
  static constexpr int ArrayFlag = 8192;

  virtual bool IsConfigured(const QString& projectName, const QString& channelName,
                            const ChannelArray& channel) = 0;
  virtual void Clear(const QString& projectName, const QString& channelName, const ChannelArray& channel) = 0;
  /// Configures a channel; returns when the window is closed.
  virtual void Show(QWidget* owner, const QString& projectName, const QString& channelName,
                    const ChannelArray& channel) = 0;
  /// Likewise for a server, given as "ProgID.version". The empty computer is this one.
  virtual void QXXShow(const QString& server, const QString& computer = {}) = 0;

  /// Addresses to offer as ItemIDs.
  virtual QStringList GetAddressInfo() = 0;
  /// The data type code of an address, VariantType if that fits it. Fails for a text that is no address.
  virtual int GetVTFromAddress(const QString& Address, int& AccessRights) = 0;
  /// Of the address last given to GetVTFromAddress; 0 for a single value.
  virtual int ArraySize() const = 0;
  /// The data type codes that fit an address. Fails for a text that is no address.
  virtual std::vector<int> GetItemVTList(const QString& Address) = 0;

  int LanguageID = LcidGerman;
  int VariantType = 0;  ///< the data type that the user chose; 0 for none
};

}  // namespace quorvix
