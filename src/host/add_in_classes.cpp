#include "host/connect.h"
#include "services/rights.h"

namespace quorvix {
namespace {

class CToolbox : public Toolbox {
 public:
  void SetExternalAuthorizationLevel(int Level, bool OverwriteInternal) override {
    SetAuthorization(Level, OverwriteInternal);
  }
};

}  // namespace

void RegisterAddInClasses() {
  RegisterComponent<Connect>(EditorProgId);
  RegisterComponent<CToolbox>(ToolboxProgId);
}

}  // namespace quorvix
