#include "support/process_state.h"

#include <QLocale>

#include "platform/sdk/add_in.h"
#include "services/help.h"
#include "services/rights.h"
#include "services/texts.h"
#include "studio/studio_components.h"

namespace quorvix {

void FreshProcessState::OnTestStart(const testing::TestInfo&) {
  home.emplace();
  qputenv("QUORVIX_HOME", home->path().toLocal8Bit());
  InitResources();  // an empty registry names no language, and the texts are German
  SetAuthorization(0, false);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  CloseAllHelp();
  RegisterStudioComponents();
  RegisterAddInClasses();
}

void FreshProcessState::OnTestEnd(const testing::TestInfo&) {
  CloseAllHelp();  // a viewer of the test's own may be gone with it
  home.reset();
}

}  // namespace quorvix
