/*
 * Loads the languages of a project and converts what is stored about them: an LCID into a column
 * name, a column name into a caption, a fixed-width text into a font. Init fills the list that
 * Item and SelectLanguage search, but selects nothing itself. SelectLanguage reports its choice
 * through LanguageChanged, with the new and the old language.
 */
#include "model/languages.h"

#include "model/recordset_services.h"
#include "services/texts.h"

namespace quorvix {
namespace {

struct LanguageName {
  int lcid;
  const char* german;
  const char* english;
};

// The lookup goes through the rows one by one, so their order is free. A language without a row
// can still be used; its caption then shows the bare number.
constexpr LanguageName LanguageNames[] = {
    {1025, "Arabisch (Saudi-Arabien)", "Arabic (Saudi Arabia)"},
    {1026, "Bulgarisch (Bulgarien)", "Bulgarian (Bulgaria)"},
    {1028, "Chinesisch (Taiwan)", "Chinese (Taiwan)"},
    {1029, "Tschechisch (Tschechien)", "Czech (Czechia)"},
    {1030, "Dänisch (Dänemark)", "Danish (Denmark)"},
    {1031, "Deutsch (Deutschland)", "German (Germany)"},
    {1032, "Griechisch (Griechenland)", "Greek (Greece)"},
    {1033, "Englisch (USA)", "English (United States)"},
    {1034, "Spanisch (traditionelle Sortierung)", "Spanish (Traditional Sort)"},
    {1035, "Finnisch (Finnland)", "Finnish (Finland)"},
    {1036, "Französisch (Frankreich)", "French (France)"},
    {1037, "Hebräisch (Israel)", "Hebrew (Israel)"},
    {1038, "Ungarisch (Ungarn)", "Hungarian (Hungary)"},
    {1040, "Italienisch (Italien)", "Italian (Italy)"},
    {1041, "Japanisch (Japan)", "Japanese (Japan)"},
    {1042, "Koreanisch (Korea)", "Korean (Korea)"},
    {1043, "Niederländisch (Niederlande)", "Dutch (Netherlands)"},
    {1044, "Norwegisch (Norwegen)", "Norwegian (Norway)"},
    {1045, "Polnisch (Polen)", "Polish (Poland)"},
    {1046, "Portugiesisch (Brasilien)", "Portuguese (Brazil)"},
    {1048, "Rumänisch (Rumänien)", "Romanian (Romania)"},
    {1049, "Russisch (Russland)", "Russian (Russia)"},
    {1050, "Kroatisch (Kroatien)", "Croatian (Croatia)"},
    {1051, "Slowakisch (Slowakei)", "Slovak (Slovakia)"},
    {1053, "Schwedisch (Schweden)", "Swedish (Sweden)"},
    {1055, "Türkisch (Türkei)", "Turkish (Turkey)"},
    {1058, "Ukrainisch (Ukraine)", "Ukrainian (Ukraine)"},
    {1060, "Slowenisch (Slowenien)", "Slovenian (Slovenia)"},
    {2052, "Chinesisch (China)", "Chinese (China)"},
    {2055, "Deutsch (Schweiz)", "German (Switzerland)"},
    {2057, "Englisch (Großbritannien)", "English (United Kingdom)"},
    {2070, "Portugiesisch (Portugal)", "Portuguese (Portugal)"},
    {3079, "Deutsch (Österreich)", "German (Austria)"},
    {3082, "Spanisch (Spanien)", "Spanish (Spain)"},
};

/// Where the numbers of a font text begin. The size shares its first character with the name.
enum class FontColumn { Size = 31, Italic = 43, Strikethrough = 47, Underline = 51, Weight = 55 };
// Positions count from 0: the name takes 0 to 31, the size 31 to 34 and the weight 55 to 58. If
// the size is written as two blanks and 12, the shared character is blank, and trimming takes it
// off the name.
constexpr int FontNameWidth = 32;
constexpr int FontNumberWidth = 4;

}  // namespace

void CDBLanguages::Init(Recordset& rsIdxTxt, Recordset& rsTLanguages) {
  DeveloperLanguage = Registry::InstalledLanguage();
  languages.clear();

  const std::vector<FieldInfo>& columns = OpenRecordset(rsIdxTxt).Fields();
  OpenRecordset(rsTLanguages).ForEach([&] {
    const int lcid = rsTLanguages["LCID"].ToInt();
    // Item searches the languages read so far, so the second row with the same LCID ends the
    // loading.
    if (Item(lcid)) throw Error(ErrorCode::KeyInUse, FilledText(Text::LanguageListedTwice, {lcid}));

    const QString column = LanguageColumn(lcid);
    // A language whose column the text table lacks is listed all the same, with a ColIndex of -1.
    languages.push_back({.LCID = lcid,
                         .kbLayout = rsTLanguages["kbLayout"].ToInt(),
                         .Font = StringToFont(rsTLanguages["Font"].ToText()),
                         .DBColName = column,
                         .ColIndex = FindField(columns, column).value_or(-1),
                         .HeaderString = GetNameFromLLCID(column)});
  });
  rsTLanguages.Close();
}

// The pointer leads into the list itself, so it must not be kept across another Init. Null means
// that the language is not listed.
const CDBLanguage* CDBLanguages::Item(int LCID) const {
  const auto language = std::ranges::find(languages, LCID, &CDBLanguage::LCID);
  return language == languages.end() ? nullptr : &*language;
}

void CDBLanguages::SelectLanguage(int LCID) {
  // Must be looked up before actualLCID changes, and is null if the list does not hold it.
  const CDBLanguage* oldLanguage = Item(actualLCID);
  // With 1031 and 1033 listed in this order, a request for 1036 selects 1031. An empty list keeps
  // the request as it is, and the listener then gets null as the new language.
  actualLCID = Item(LCID) || languages.empty() ? LCID : languages.front().LCID;
  if (LanguageChanged) LanguageChanged(Item(actualLCID), oldLanguage);
}

QString LanguageColumn(int LCID) {
  return 'L' + QString::number(LCID);
}

QString GetNameFromLLCID(const QString& LLCID) {
  // Drops the letter that LanguageColumn puts in front: L1031 gives 1031.
  const int lcid = Value(LLCID.mid(1)).ToInt();
  const auto* name = std::ranges::find(LanguageNames, lcid, &LanguageName::lcid);
  if (name == std::end(LanguageNames)) return QString("LCID %1").arg(lcid);
  return ResourceLanguage() == LcidGerman ? name->german : name->english;
}

// A weight above QFont::Black, which is 900, is cut to it, so 950 gives 900. A weight of 0 leaves
// the font's default.
QFont StringToFont(const QString& sFont) {
  const auto number = [&](FontColumn column) {
    return Value(sFont.mid(static_cast<int>(column), FontNumberWidth));
  };

  QFont font(sFont.left(FontNameWidth).trimmed());
  // Qt accepts only point sizes above 0, so any other leaves the default size.
  if (const double size = number(FontColumn::Size).ToDouble(); size > 0) font.setPointSizeF(size);
  font.setItalic(number(FontColumn::Italic).ToBool());
  font.setStrikeOut(number(FontColumn::Strikethrough).ToBool());
  font.setUnderline(number(FontColumn::Underline).ToBool());
  // The weight overrules the bold flag that the text also holds.
  if (const int weight = number(FontColumn::Weight).ToInt(); weight > 0)
    font.setWeight(static_cast<QFont::Weight>(std::min<int>(weight, QFont::Black)));
  return font;
}

}  // namespace quorvix
