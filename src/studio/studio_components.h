#pragma once

namespace quorvix {

/// Makes the host's components available to add-ins under their ProgIDs.
void RegisterStudioComponents();

}  // namespace quorvix
