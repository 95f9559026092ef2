#pragma once

#include "platform/sdk/channel_config_tool.h"

namespace quorvix {

/// The window of the simulation server.
class SimulationConfigurator : public Component {
 public:
  static constexpr auto ProgId = "VAVadIZA.Durudiride";

  /// Returns when the window is closed.
  virtual void Show(QWidget* owner, const QString& projectName, const QString& channelName,
                    const ChannelArray& channel) = 0;

  int LanguageID = LcidGerman;
};

}  // namespace quorvix
