#include "platform/sdk/opc_automation.h"

#include "platform/core/language.h"

namespace quorvix {

OPCServerAddress OPCServerAddress::Parse(const QString& text) {
  if (!text.startsWith('<')) return {.progId = text};

  const qsizetype end = text.indexOf('>');
  if (end < 0) {
    throw Error(
        ErrorCode::InvalidArgument,
        InUserLanguage("Dem Servernamen '%1' fehlt ein '>'", "The server name '%1' lacks a '>'").arg(text));
  }
  QString computer = text.mid(1, end - 1).trimmed();
  if (computer.startsWith(R"(\\)")) computer.remove(0, 2);
  return {computer, text.mid(end + 1)};
}

QString OPCServerAddress::ToText() const {
  return computer.isEmpty() ? progId : '<' + computer + '>' + progId;
}

}  // namespace quorvix
