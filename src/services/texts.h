#pragma once

#include <QString>

#include <initializer_list>

#include "platform/core/value.h"

namespace quorvix {

/// The captions and messages of the editor; their wording stands in text_table.inc.
enum class Text : int {
#define QUORVIX_TEXT(number, name, german, english) name = (number),
#include "services/text_table.inc"
#undef QUORVIX_TEXT
};

/// Takes the language from the registry. One that is neither German nor English changes nothing.
void InitResources();

/// The language of the texts: LcidGerman, as at first, or LcidEnglish.
int ResourceLanguage();

QString GetResourceText(Text text);
/// Never fails: a number without a text gives a text that says so.
QString GetResourceText(int id);
/// A text with the values in place of its placeholders, such as "<it>", in the order in which these stand.
QString FilledText(Text text, std::initializer_list<Value> values);

}  // namespace quorvix
