/*
 * Splits the text that names a channel's server or driver into its parts and joins them again.
 */
#include "model/prog_ids.h"

#include "platform/core/value.h"
#include "platform/sdk/opc_automation.h"

namespace quorvix {

QString ServerProgID::Server() const {
  return version.isEmpty() ? progID : progID + '.' + version;
}

QString ServerProgID::ToText() const {
  return OPCServerAddress{computer, Server()}.ToText();
}

// "<PC>Maker.Server.2" gives PC, Maker.Server and 2. In "Maker.Server" the last part begins with a
// letter, so the version stays empty.
ServerProgID SplitOPCServerProgID(const QString& value) {
  const QString server = OPCServerAddress::Parse(value).progId;
  const QString computer = value.startsWith('<') ? value.sliced(1).section('>', 0, 0) : QString();
  const qsizetype point = server.lastIndexOf('.');
  // Without a point, lastIndexOf gives -1 and the tail is the whole text, hence the test of point
  // below.
  const QString tail = server.sliced(point + 1);
  const bool isVersion = point >= 0 && !tail.isEmpty() && tail.front() >= u'0' && tail.front() <= u'9';
  return isVersion ? ServerProgID{computer, server.first(point), tail} : ServerProgID{computer, server};
}

QString DriverField::ToText() const {
  return '<' + QString::number(deviceNumber) + '>' + driverName;
}

DriverField ParseDriverField(const QString& value) {
  // A text without "<" is all driver name and keeps device number 0.
  if (!value.startsWith('<')) return {.driverName = value};
  return {Value(value.sliced(1)).ToInt(), value.sliced(value.indexOf('>') + 1)};
}

}  // namespace quorvix
