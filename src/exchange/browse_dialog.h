#pragma once

#include <memory>

#include "dialogs/dialog.h"

namespace quorvix {

class OPCItemBrowser;
struct EditorState;

/// Lets the user choose among the items of the OPC server of the channel shown, and writes the choice back.
/// Reports its failures itself; true if the items were written back.
bool ShowBrowseItemsDialog(EditorState& state, QWidget* owner);

/// The dialog around the host's item browser.
class FBrowseItemsOCX : public Dialog {
 public:
  FBrowseItemsOCX(EditorState& state, QWidget* owner);
  ~FBrowseItemsOCX() override;

  bool ShowDialog();

 private:
  bool Prepare();
  bool CreateItemBrowser();
  /// Writes back, while the dialog is still there to show the progress.
  bool Validate() override;

  EditorState& state;
  std::unique_ptr<OPCItemBrowser> oib;
  bool isWrittenBack = false;
};

}  // namespace quorvix
