#pragma once

#include <QString>

namespace quorvix {

/// Writes an empty project. The file appears whole or not at all, and never replaces another.
void CreateProject(const QString& path);

/// Likewise for the sample plant, with its settings beside it. The path ends in ".qxs".
void CreateSampleProject(const QString& path);

}  // namespace quorvix
