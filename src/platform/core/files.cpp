#include "platform/core/files.h"

#include <QFile>
#include <QSaveFile>

#include "platform/core/error.h"

namespace quorvix {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (file.error() != QFile::NoError) {
    const ErrorCode code = file.exists() ? ErrorCode::InputOutput : ErrorCode::FileNotFound;
    throw Error(code, path + ": " + file.errorString());
  }
  return content;
}

void ReplaceFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  // commit() overlooks a failure of the last buffered write, so that is flushed first.
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
      !file.commit()) {
    throw Error(ErrorCode::InputOutput, path + ": " + file.errorString());
  }
}

}  // namespace quorvix
