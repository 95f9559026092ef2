#pragma once

#include <QString>

namespace quorvix {

/// The file of the project that the host has open, for the components that are not told. Empty for none.
inline QString OpenProjectFile;

}  // namespace quorvix
