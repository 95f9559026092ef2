#pragma once

#include "platform/sdk/simulation_configurator.h"

namespace quorvix {

/// Shows a channel's simulated items with their functions.
class SimulationList : public SimulationConfigurator {
 public:
  void Show(QWidget* owner, const QString& projectName, const QString& channelName,
            const ChannelArray& channel) override;
};

}  // namespace quorvix
