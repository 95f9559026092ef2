#pragma once

#include <QIcon>

namespace quorvix {

/// A picture built in from resources/editor/icons.
inline QIcon EditorIcon(const QString& name) {
  return QIcon(":/editor/icons/" + name + ".svg");
}

}  // namespace quorvix
