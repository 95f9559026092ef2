#pragma once

#include <gmock/gmock.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <optional>

#include "platform/core/error.h"
#include "platform/core/scope_guard.h"
#include "platform/core/value.h"
#include "services/rights.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}

namespace quorvix {

inline void PrintTo(const Value& value, std::ostream* out) {
  *out << (value.IsNull() ? "Null" : value.IsText() ? '"' + value.ToText() + '"' : value.ToText());
}

/// The code of the failure that a step ends in; nothing if it succeeds.
template <typename Step>
std::optional<ErrorCode> FailureOf(Step step) {
  try {
    step();
    return std::nullopt;
  } catch (const Error& error) {
    return error.Code();
  }
}

/// Regional settings with a decimal comma, until the scope ends.
class GermanLocale {
 public:
  GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  ~GermanLocale() { QLocale::setDefault(before); }

 private:
  QLocale before;
};

/// A user's rights level, until the scope ends; then the rights are unlimited again.
class [[nodiscard]] RightsLevel : Pinned {
 public:
  explicit RightsLevel(int level) { SetAuthorization(level, true); }
  ~RightsLevel() { SetAuthorization(0, false); }
};

}  // namespace quorvix
