// The character encodings of the WHATWG Encoding standard, by their names
// and by the labels a page may name them with.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// Every encoding of the Encoding standard, in the standard's order.
enum class Encoding : std::uint8_t {
  utf8,
  ibm866,
  iso8859_2,
  iso8859_3,
  iso8859_4,
  iso8859_5,
  iso8859_6,
  iso8859_7,
  iso8859_8,
  iso8859_8i,
  iso8859_10,
  iso8859_13,
  iso8859_14,
  iso8859_15,
  iso8859_16,
  koi8r,
  koi8u,
  macintosh,
  windows874,
  windows1250,
  windows1251,
  windows1252,
  windows1253,
  windows1254,
  windows1255,
  windows1256,
  windows1257,
  windows1258,
  xMacCyrillic,
  gbk,
  gb18030,
  big5,
  eucJp,
  iso2022Jp,
  shiftJis,
  eucKr,
  replacement,
  utf16be,
  utf16le,
  xUserDefined,
};

/// The number of encodings.
inline constexpr std::size_t kEncodings = static_cast<std::size_t>(Encoding::xUserDefined) + 1;

/// The encoding that `label` names, as the standard gets an encoding from a
/// label: ASCII whitespace (tab, line feed, form feed, carriage return,
/// blank) at either end dropped, then compared with the standard's labels
/// ignoring ASCII letter case: "latin1", "ISO-8859-1" and " ascii " name
/// windows-1252, "sjis" and "ms932" Shift_JIS, "utf8" UTF-8. None for a
/// label the standard does not list.
std::optional<Encoding> encodingOfLabel(Bytes label);

}  // namespace tarn::html
