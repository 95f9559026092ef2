/*
 * Turns addresses into variant types, access rights and an array size, and edits the settings of
 * channels and servers. Parse does the reading for GetVTFromAddress and GetItemVTList, and throws
 * on text that is no address. Channel settings lie in the project's configuration file, server
 * settings in the registry's file, and both reach the same form through Configure.
 * GetVTFromAddress leaves the array size behind for ArraySize, so read it before asking about
 * another address.
 */
#include "studio/tools/address_config.h"

#include <QApplication>
#include <QRegularExpression>

#include "platform/core/text.h"
#include "platform/sdk/project_config.h"
#include "studio/studio_text.h"
#include "studio/tools/settings_form.h"

namespace quorvix {
namespace {

// The values are bit flags: Read and Write together give ReadWrite.
enum Rights { Read = 1, Write = 2, ReadWrite = 3 };
enum Type { I2 = 2, I4 = 3, R4 = 4, BSTR = 8, BOOL = 11, I1 = 16, UI1 = 17, UI2 = 18, UI4 = 19 };

/// The first type of a letter is its usual one.
constexpr std::pair<char, Type> TypeLetters[] = {
    {'X', BOOL}, {'B', UI1}, {'B', I1}, {'W', I2}, {'W', UI2}, {'D', I4}, {'D', UI4}, {'R', R4}, {'S', BSTR},
};

// The types keep the order of TypeLetters, so the front one is the default. An array size of 0
// means a single value.
struct ParsedAddress {
  std::vector<int> types;
  Rights rights = ReadWrite;
  int arraySize = 0;
};

ParsedAddress Parse(const QString& text) {
  // The whole text must match, and an array size runs from 1 to 99999 without leading zeros.
  // Unicode properties let \w match umlauts, so "Behälter.W10" is accepted.
  static const QRegularExpression syntax(
      QRegularExpression::anchoredPattern(R"((\w+)\.([A-Z])[0-9]+(?:,([1-9][0-9]{0,4}))?)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  const QRegularExpressionMatch parts = syntax.match(text);

  // "Filler.W10,24" gives 24. Without a size, or without a match, the capture is empty and toInt
  // gives 0.
  ParsedAddress address{.arraySize = parts.captured(3).toInt()};
  for (const auto& [letter, type] : TypeLetters) {
    if (parts.captured(2).toUpper() == QChar(letter)) address.types.push_back(type);
  }
  // Catches two cases at once: a failed match, whose type letter is empty, and a well-formed
  // address with an unknown letter, such as "Filler.Q1".
  if (address.types.empty())
    throw Error(ErrorCode::InvalidArgument,
                StudioText("'%1' ist keine Adresse", "'%1' is no address").arg(text));

  if (SameText(parts.captured(1), "Input")) address.rights = Read;
  if (SameText(parts.captured(1), "Output")) address.rights = Write;
  return address;
}

// IsConfigured, Clear and Show must agree on this name. It depends on the channel's ID and not on
// its name: ID 7 gives "AddressConfig7".
QString SectionOf(const ChannelArray& channel) {
  return QString("AddressConfig%1").arg(channel.ID);
}

}  // namespace

bool AddressConfig::IsConfigured(const QString& projectName, const QString&, const ChannelArray& channel) {
  return !ProjectConfig::OpenProject(projectName).Keys(SectionOf(channel)).isEmpty();
}

void AddressConfig::Clear(const QString& projectName, const QString&, const ChannelArray& channel) {
  ProjectConfig::OpenProject(projectName).DeleteConfigSection(SectionOf(channel));
}

void AddressConfig::Show(QWidget* owner, const QString& projectName, const QString& channelName,
                         const ChannelArray& channel) {
  Configure(owner, channelName, ProjectConfigFileOf(projectName), SectionOf(channel));
}

void AddressConfig::QXXShow(const QString& server, const QString& computer) {
  // The computer keeps servers of the same name apart: "Line" on "Host1" becomes "<Host1>Line".
  // The encoding below leaves the angle brackets readable, while "]" becomes "%5D".
  const QString name = computer.isEmpty() ? server : QString("<%1>%2").arg(computer, server);
  // Encoded, so that no name from a project can end the section's heading and pass for another key.
  const QString key = Registry::SubKey(Registry::SubKey(Registry::CompanyKey, "AddressConfig"),
                                       name.toUtf8().toPercentEncoding("<>"));
  Configure(QApplication::activeWindow(), name, Registry::FilePath(), key);
}

void AddressConfig::Configure(QWidget* owner, const QString& subject, const QString& file,
                              const QString& section) const {
  const auto text = [this](const char* german, const char* english) {
    return StudioText(german, english, LanguageID);
  };
  EditSettings(
      owner, text("Konfiguration: ", "Configuration: ") + subject, file, section,
      {{"Controller", text("&Steuerung", "Co&ntroller"), "localhost"},
       {"Timeout", text("&Wartezeit (ms)", "&Timeout (ms)"), "1000", {"250", "500", "1000", "5000"}}},
      text("Eine Adresse besteht aus Station, Typ und Offset: Filler.W10\n"
           "Bei einem Feld folgt seine Größe: Filler.W10,24\n"
           "Typen: X Bit, B Byte, W Wort, D Doppelwort, R Gleitkommazahl, S Text\n"
           "Die Station Input wird nur gelesen, Output nur geschrieben.",
           "An address consists of station, type and offset: Filler.W10\n"
           "For an array, its size follows: Filler.W10,24\n"
           "Types: X bit, B byte, W word, D double word, R real number, S text\n"
           "The station Input is only read, and Output only written."));
}

QStringList AddressConfig::GetAddressInfo() {
  return {"Data.X0", "Data.B0",    "Data.W0",  "Data.D0",  "Data.R0",
          "Data.S0", "Data.W0,10", "Input.X0", "Output.X0"};
}

int AddressConfig::GetVTFromAddress(const QString& Address, int& AccessRights) {
  // Reset first, because Parse may throw, and ArraySize must not go on reporting the previous
  // address's size. AccessRights is left untouched in that case.
  arraySize = 0;
  const ParsedAddress address = Parse(Address);
  arraySize = address.arraySize;
  AccessRights = address.rights;

  // VariantType wins if the letter allows it: for "Filler.W10", UI2 stays 18, while R4 does not
  // fit and gives way to I2, which is 2. An array adds ArrayFlag to the result.
  const bool choiceFits = std::ranges::find(address.types, VariantType) != address.types.end();
  return (choiceFits ? VariantType : address.types.front()) + (arraySize > 0 ? ArrayFlag : 0);
}

std::vector<int> AddressConfig::GetItemVTList(const QString& Address) {
  return Parse(Address).types;
}

}  // namespace quorvix
