#pragma once

#include <QString>

namespace quorvix {

class CInit;

enum class Answers { OkCancel, YesNo };

/// Asks the question, with the harmless answer as default, unless "RequestOnDelete" is off.
bool ConfirmDelete(const CInit& inits, const QString& question, Answers answers);

}  // namespace quorvix
