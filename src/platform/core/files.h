#pragma once

#include <QByteArray>
#include <QString>

namespace quorvix {

/// The whole content of a file or built-in resource. A failure names the file.
QByteArray ReadFile(const QString& path);

/// Replaces a file atomically: after a failure, which names the file, the old content is still there.
void ReplaceFile(const QString& path, const QByteArray& content);

}  // namespace quorvix
