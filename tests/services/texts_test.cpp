#include "services/texts.h"

#include <QRegularExpression>

#include "support/language.h"
#include "support/testing.h"

namespace quorvix {
namespace {

constexpr int LcidFrench = 1036;

QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(R"(<\w+>)").globalMatch(text)) found << match.captured();
  return found;
}

TEST(Texts, FollowTheRegistryAndKeepTheirLanguageForAnUnknownOne) {
  InstallLanguage(LcidGerman);
  EXPECT_EQ(GetResourceText(Text::ItemColumnFieldSize), "Feldgröße");
  InstallLanguage(LcidFrench);
  EXPECT_EQ(GetResourceText(Text::Cancel), "Abbrechen");
  InstallLanguage(LcidEnglish);
  InstallLanguage(LcidFrench);
  EXPECT_EQ(GetResourceText(11), "Cancel");
  EXPECT_EQ(GetResourceText(5000), "Resource 5000 not found");
}

TEST(Texts, TakeValuesThatLookLikePlaceholders) {
  InstallLanguage(LcidGerman);
  EXPECT_EQ(FilledText(Text::ImportLineFailed, {"<i>.csv", 1234, "<x>"}), "<i>.csv, Zeile 1234: <x>");
}

TEST(Texts, ExistInBothLanguagesWithTheSamePlaceholders) {
#define QUORVIX_TEXT(number, name, german, english) {german, english},
  constexpr std::pair<const char*, const char*> texts[] = {
#include "services/text_table.inc"
  };
#undef QUORVIX_TEXT
  for (const auto& [german, english] : texts) {
    EXPECT_TRUE(*german && *english) << german << english;
    EXPECT_EQ(Placeholders(german), Placeholders(english)) << english;
  }
}

}  // namespace
}  // namespace quorvix
