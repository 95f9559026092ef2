#pragma once

#include <QString>

#include <stdexcept>

namespace quorvix {

/// The numbers that users see in failure reports.
enum class ErrorCode : int {
  InvalidArgument = 5,
  Overflow = 6,
  NotFound = 9,
  TypeMismatch = 13,
  FileNotFound = 53,
  InputOutput = 57,
  ObjectGone = 91,
  ComponentNotRegistered = 429,
  KeyInUse = 457,
  NoCurrentRow = 3021,
  ReadOnly = 3027,
  Busy = 3050,
  MissingTable = 3078,
  TextTooLong = 3163,
  RowDeleted = 3167,
  PendingChange = 3219,
  MissingField = 3265,
  NotADatabase = 3343,
  Closed = 3704,
  Database = static_cast<int>(0x80004005),
  DuplicateKey = static_cast<int>(0x80040E21),
};

/// The one kind of exception that the program throws.
class Error : public std::runtime_error {
 public:
  Error(ErrorCode code, const QString& description)
      : std::runtime_error(description.toStdString()), code(code) {}

  ErrorCode Code() const { return code; }
  int Number() const { return static_cast<int>(code); }
  QString Description() const { return QString::fromUtf8(what()); }

  /// Whether the file or a field's rules refused a write: a key taken, a constraint, a trigger's RAISE, a
  /// value that the field cannot hold, a statement that failed on a row while it ran. Written one by one, the
  /// same write fails at the object that causes it.
  bool IsRefusal() const { return refusal; }
  Error AsRefusal() const {
    Error refused = *this;
    refused.refusal = true;
    return refused;
  }

 private:
  ErrorCode code;
  bool refusal = false;
};

/// Runs a step whose failure does not matter to the caller; tells whether it succeeded.
template <typename Step>
bool IgnoreFailure(Step&& step) {
  try {
    step();
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace quorvix
