#pragma once

#include <QFont>

#include <functional>
#include <vector>

#include "platform/sdk/registry.h"

namespace quorvix {

class Recordset;

/// A language in which the project keeps index texts.
struct CDBLanguage {
  int LCID = 0;
  int kbLayout = 0;
  QFont Font;
  QString DBColName;  ///< its column in "TidxTexts"
  int ColIndex = -1;  ///< the position of that column; -1 if the table lacks it
  QString HeaderString;
};

/// The languages of the project, and the one in which index texts are shown.
class CDBLanguages {
 public:
  /// Reads the list anew. Two rows with one LCID are a failure.
  void Init(Recordset& rsIdxTxt, Recordset& rsTLanguages);

  auto begin() const { return languages.begin(); }
  auto end() const { return languages.end(); }
  int count() const { return static_cast<int>(languages.size()); }
  /// Null if the project lacks the language.
  const CDBLanguage* Item(int LCID) const;

  /// Makes the language the actual one, or the first language if the project lacks it.
  void SelectLanguage(int LCID);

  int DeveloperLanguage = LcidGerman;  ///< that of the user interface
  int actualLCID = 0;
  std::function<void(const CDBLanguage* actualLanguage, const CDBLanguage* oldLanguage)> LanguageChanged;

 private:
  std::vector<CDBLanguage> languages;
};

/// "L" and the LCID: the name of a language's column in "TidxTexts".
QString LanguageColumn(int LCID);

/// The name of the language with that column, in the language of the user interface.
QString GetNameFromLLCID(const QString& LLCID);

/// Reads the fixed columns in which "TcfgLanguages" describes a font.
QFont StringToFont(const QString& sFont);

}  // namespace quorvix
