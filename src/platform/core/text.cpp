/*
 * Translates between Windows-1252 bytes and UTF-16 through one table of 256 characters. The table
 * is filled by iconv on first use; decoding then indexes it by byte, and encoding searches it for
 * the character.
 */
#include "platform/core/text.h"

#include <iconv.h>

#include <algorithm>
#include <array>

namespace quorvix {
namespace {

using CodePage = std::array<char16_t, 256>;

/// The five bytes that the code page leaves unassigned keep their own code, as they do on Windows.
CodePage ReadCodePage() {
  CodePage characters{};
  iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1252");
  for (size_t code = 0; code < characters.size(); ++code) {
    // Set before the conversion, because iconv writes nothing for a byte that it cannot convert.
    characters[code] = static_cast<char16_t>(code);
    char byte = static_cast<char>(code);
    char* in = &byte;
    char* out = reinterpret_cast<char*>(&characters[code]);
    size_t inSize = 1;
    size_t outSize = sizeof(char16_t);
    iconv(converter, &in, &inSize, &out, &outSize);
  }
  iconv_close(converter);
  return characters;
}

const CodePage& Windows1252() {
  static const CodePage codePage = ReadCodePage();
  return codePage;
}

}  // namespace

QString FromWindows1252(QByteArrayView bytes) {
  const CodePage& codePage = Windows1252();
  QString text(bytes.size(), Qt::Uninitialized);
  std::ranges::transform(bytes, text.data(), [&](char byte) { return codePage[static_cast<uchar>(byte)]; });
  return text;
}

std::optional<QByteArray> ToWindows1252(QStringView text) {
  const CodePage& codePage = Windows1252();
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar character : text) {
    size_t code = character.unicode();
    // Most Latin characters equal their byte and skip the search. The euro sign, U+20AC, lies
    // beyond the table's size and is found at 0x80; U+0080 is nowhere in the table and yields
    // nothing.
    if (code >= codePage.size() || codePage[code] != code) {
      code = std::ranges::find(codePage, character.unicode()) - codePage.begin();
      if (code == codePage.size()) return std::nullopt;
    }
    *out++ = static_cast<char>(code);
  }
  return bytes;
}

}  // namespace quorvix
