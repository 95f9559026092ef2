#include "studio/studio_components.h"

#include "studio/help_window.h"

namespace quorvix {

void RegisterStudioComponents() {
  RegisterComponent<HelpWindow>(HelpViewer::ProgId);
}

}  // namespace quorvix
