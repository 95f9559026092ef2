#pragma once

#include "platform/sdk/channel_config_tool.h"

namespace quorvix {

/// The sample configuration tool. An address is a station, a point, a type letter and an offset, for an
/// array followed by a comma and its size: "Filler.W10,24". The station "Input" is only read, and "Output"
/// only written. The tool keeps a channel's settings with the project, and a server's in the registry.
class AddressConfig : public ChannelConfigTool {
 public:
  static constexpr auto ProgId = "Brenntal.AddressConfig";

  bool IsConfigured(const QString& projectName, const QString& channelName,
                    const ChannelArray& channel) override;
  void Clear(const QString& projectName, const QString& channelName, const ChannelArray& channel) override;
  void Show(QWidget* owner, const QString& projectName, const QString& channelName,
            const ChannelArray& channel) override;
  void QXXShow(const QString& server, const QString& computer) override;

  QStringList GetAddressInfo() override;
  int GetVTFromAddress(const QString& Address, int& AccessRights) override;
  int ArraySize() const override { return arraySize; }
  std::vector<int> GetItemVTList(const QString& Address) override;

 private:
  void Configure(QWidget* owner, const QString& subject, const QString& file, const QString& section) const;

  int arraySize = 0;
};

}  // namespace quorvix
