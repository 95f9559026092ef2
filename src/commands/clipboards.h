#pragma once

#include "model/recordset_services.h"

namespace quorvix {

/// What was copied for pasting; empty while there is nothing to paste.
struct Clipboards {
  /// Each name is relative to the place that it was copied from.
  std::vector<IdNameEntry> ItemClipboard;
  std::vector<int> MemberClipboard;

  bool ItemClipboardFilled() const { return !ItemClipboard.empty(); }
  bool MemberClipboardFilled() const { return !MemberClipboard.empty(); }
};

}  // namespace quorvix
