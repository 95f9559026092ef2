#pragma once

#include <QCursor>
#include <QGuiApplication>

#include "platform/core/scope_guard.h"

namespace quorvix {

/// Gives the mouse pointer a shape until the scope ends.
template <Qt::CursorShape Shape>
class [[nodiscard]] ScopedPointerShape : Pinned {
 public:
  ScopedPointerShape() { QGuiApplication::setOverrideCursor(Shape); }
  ~ScopedPointerShape() { QGuiApplication::restoreOverrideCursor(); }
};

using WaitPointer = ScopedPointerShape<Qt::WaitCursor>;
/// For a question that interrupts a long operation.
using NormalPointer = ScopedPointerShape<Qt::ArrowCursor>;

}  // namespace quorvix
