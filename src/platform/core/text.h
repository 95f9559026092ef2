#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvix {

/// Whether two texts are equal without regard to case.
inline bool SameText(QAnyStringView a, QAnyStringView b) {
  return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

/// Orders the keys of a map or set without regard to case.
struct IgnoreCase {
  bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// Every byte stands for a character, so this cannot fail.
QString FromWindows1252(QByteArrayView bytes);

/// Nothing if the text holds a character that the code page lacks.
std::optional<QByteArray> ToWindows1252(QStringView text);

}  // namespace quorvix
