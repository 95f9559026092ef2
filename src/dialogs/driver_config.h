#pragma once

#include "model/prog_ids.h"

// A host-driver channel keeps its settings outside the project file, in the section of its device number
// in the project's configuration. Its driver has a program that edits them.

namespace quorvix {

/// Returns when the program has ended. One that cannot be started is reported here.
void RunDriverConfigTool(const DriverField& driver, const QString& projectName);

/// Names the driver in the section of its device.
void WriteDriverDeviceSection(const DriverField& driver, const QString& projectName);
/// Takes the channel's "ProgID"; does nothing if that has no valid device number.
void RemoveDriverDeviceSection(const QString& progID, const QString& projectName);

}  // namespace quorvix
