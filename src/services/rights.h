#pragma once

namespace quorvix {

/// Limits what the user may do, in the whole process. The level counts only while OverwriteInternal is set.
void SetAuthorization(int Level, bool OverwriteInternal);

bool IsEditAllowed();
bool IsNewAllowed();
bool IsDeleteAllowed();

}  // namespace quorvix
