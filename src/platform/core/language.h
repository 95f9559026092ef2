#pragma once

#include <QString>

namespace quorvix {

inline constexpr int LcidGerman = 1031;
inline constexpr int LcidEnglish = 1033;

/// The language in which the program speaks to its user: German, unless it has been set to English.
int UserLanguage();
/// A language that is neither German nor English changes nothing.
void SetUserLanguage(int lcid);
/// Of the two wordings of a message, that in the user's language.
QString InUserLanguage(const char* german, const char* english);

}  // namespace quorvix
