#pragma once

#include <QString>

// The two forms of a channel's field "ProgID".

namespace quorvix {

/// "<computer>ProgID.version"; computer and version are left out where they are empty.
struct ServerProgID {
  QString computer;
  QString progID;
  QString version;

  /// Without the computer.
  QString Server() const;
  QString ToText() const;

  bool operator==(const ServerProgID&) const = default;
};

/// The computer stays as it is written, also with backslashes in front.
/// What follows the last point is the version if it begins with a digit. Fails for a "<" without a ">".
ServerProgID SplitOPCServerProgID(const QString& value);

/// A channel of the host's own driver occupies one device number, from 1 to this.
inline constexpr int MaxHostDrivers = 5;

/// "<device number>driver name".
struct DriverField {
  int deviceNumber = 0;  ///< 0 for none
  QString driverName;

  QString ToText() const;

  bool operator==(const DriverField&) const = default;
};

DriverField ParseDriverField(const QString& value);

}  // namespace quorvix
