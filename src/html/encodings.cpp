/*
 * Maps an encoding label found in a page to a value of Encoding by a linear search through a
 * constant table. The table has one row of text for each enumerator, and a row's index is the
 * enumerator's value, so rows and enum must change together. The lookup trims the label, then
 * compares it with each word of each row until one matches. It keeps no state and copies no label
 * bytes, since trimming only narrows the view.
 */
#include "html/encodings.h"

#include <array>
#include <string_view>

#include "core/text.h"

namespace tarn::html {

namespace {

// The labels of each encoding, in the order of Encoding, as the Encoding
// standard lists them: one text with a blank between them.
constexpr std::array<std::string_view, kEncodings> kLabels = {{
    "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8",
    "866 cp866 csibm866 ibm866",
    "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2",
    "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3",
    "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4",
    "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 "
    "iso_8859-5:1988",
    "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e "
    "iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987",
    "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 "
    "iso_8859-7 iso_8859-7:1987 sun_eu_greek",
    "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 "
    "iso_8859-8 iso_8859-8:1988 visual",
    "csiso88598i iso-8859-8-i logical",
    "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6",
    "iso-8859-13 iso8859-13 iso885913",
    "iso-8859-14 iso8859-14 iso885914",
    "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9",
    "iso-8859-16",
    "cskoi8r koi koi8 koi8-r koi8_r",
    "koi8-ru koi8-u",
    "csmacintosh mac macintosh x-mac-roman",
    "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874",
    "cp1250 windows-1250 x-cp1250",
    "cp1251 windows-1251 x-cp1251",
    "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 "
    "iso88591 iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252",
    "cp1253 windows-1253 x-cp1253",
    "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 "
    "latin5 windows-1254 x-cp1254",
    "cp1255 windows-1255 x-cp1255",
    "cp1256 windows-1256 x-cp1256",
    "cp1257 windows-1257 x-cp1257",
    "cp1258 windows-1258 x-cp1258",
    "x-mac-cyrillic x-mac-ukrainian",
    "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk",
    "gb18030",
    "big5 big5-hkscs cn-big5 csbig5 x-x-big5",
    "cseucpkdfmtjapanese euc-jp x-euc-jp",
    "csiso2022jp iso-2022-jp",
    "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis",
    "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 "
    "ksc_5601 windows-949",
    "csiso2022kr hz-gb-2312 iso-2022-cn iso-2022-cn-ext iso-2022-kr replacement",
    "unicodefffe utf-16be",
    "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le",
    "x-user-defined",
}};

}  // namespace

// Both trimming loops test for emptiness before front() or back(), which are undefined on an empty
// span. Whitespace inside the label is kept, and as no word of the table holds any, such a label
// matches nothing.
std::optional<Encoding> encodingOfLabel(Bytes label) {
  while (!label.empty() && isAsciiWhitespace(label.front())) label = label.subspan(1);
  while (!label.empty() && isAsciiWhitespace(label.back())) label = label.first(label.size() - 1);
  if (label.empty()) return std::nullopt;
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    const std::string_view labels = kLabels[i];
    // Cuts the row into words. For "866 cp866 csibm866 ibm866", `at` goes 0, 4, 10, 19 and `end`
    // 3, 9, 18, 25; then `at` is 26, past the size of 25, and the loop stops.
    for (std::size_t at = 0; at < labels.size();) {
      std::size_t end = labels.find(' ', at);
      // The last word of a row has no blank after it, so it runs to the end of the row.
      if (end == std::string_view::npos) end = labels.size();
      // The row index becomes the encoding: "ascii" stands in row 21, which is windows1252.
      if (equalIgnoringCase(label, labels.substr(at, end - at))) return static_cast<Encoding>(i);
      at = end + 1;
    }
  }
  return std::nullopt;
}

}  // namespace tarn::html
