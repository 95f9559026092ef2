#include "platform/sdk/editors_message.h"

namespace quorvix {

// Registers the event type once; later calls return the same number.
QEvent::Type EditorsMessage::RegisteredType() {
  static const auto type = static_cast<Type>(registerEventType());
  return type;
}

}  // namespace quorvix
