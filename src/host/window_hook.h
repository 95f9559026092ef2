#pragma once

#include <QTimer>

namespace quorvix {

class frmtabgridOPC;

/// Watches the editor window while it exists: on gaining the focus it reads its list again, since others
/// share the file, and on losing it commits what is pending. Cell editors, lists, menus and the editor's
/// own dialogs do not count as leaving it.
class WindowHook : public QObject {
 public:
  explicit WindowHook(frmtabgridOPC& window);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void CheckActivation();
  void OnEditorActivate();
  void OnEditorDeactivate();
  void OnHostMessage(int wParam, int lParam);

  frmtabgridOPC& window;
  QTimer check;
  bool active = false;
  bool readFailed = false;
  bool waitedForActivation = false;
};

}  // namespace quorvix
