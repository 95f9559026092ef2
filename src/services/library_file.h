#pragma once

namespace quorvix {

/// Whether this code runs from a library file that bears the editor's name.
bool IsRunningAsDll();

}  // namespace quorvix
