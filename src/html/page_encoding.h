// The character encoding of a page, found as a browser finds it when
// nothing but the page's bytes tells it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "html/encodings.h"

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// What told the encoding.
enum class EncodingSource {
  /// A byte order mark at the page's start.
  byteOrderMark,
  /// A declaration in the page's first 1,024 bytes (prescanEncoding).
  declaration,
  /// The page's first bytes read as UTF-16 (utf16WithoutMark).
  utf16Text,
  /// Every byte sequence of the page is UTF-8 (isUtf8).
  utf8Text,
  /// Nothing: the page is read as windows-1252.
  fallback,
};

struct PageEncoding {
  Encoding encoding;
  EncodingSource source;
  /// The length of the byte order mark at the page's start, which is no
  /// part of its text: 3 for UTF-8, 2 for UTF-16; 0 without one.
  std::size_t markLength = 0;
};

/// The encoding that the first 1,024 bytes of `page` declare, as the HTML
/// standard's "prescan a byte stream to determine its encoding" finds it;
/// none when they declare none that the Encoding standard knows.
///
/// It is UTF-16LE or UTF-16BE when the page begins with "<?" in that form
/// (3C 00 3F 00 or 00 3C 00 3F). Otherwise it comes from the first `meta`
/// tag (its name in any letter case, followed by a blank or '/') that has
/// a `charset` attribute, or an `http-equiv` of "content-type" and a
/// `content` that holds "charset=" and a label (quoted or up to a blank or
/// ';'), the label naming an encoding (encodingOfLabel); of two attributes
/// of one name the first counts, and a `charset` attribute beats a
/// `content` one. The prescan passes over comments ("<!--" to the first
/// "-->", its own dashes counting), the attributes of every other tag,
/// and "<!", "</" and "<?" up to the next '>'; a meta tag, comment or
/// attribute that the 1,024 bytes cut short counts for nothing. A meta that
/// names UTF-16 gives UTF-8, and one that names x-user-defined windows-1252.
std::optional<Encoding> prescanEncoding(Bytes page);

/// Whether `page`, without a byte order mark, is UTF-16, and in which byte
/// order. A page is taken as UTF-16LE (UTF-16BE) when, read as 16-bit units
/// of that order, its first 1,024 bytes begin with '<' after any ASCII
/// whitespace (so its first bytes are 3C 00, or 00 3C, perhaps after blanks
/// or line ends written that way) and hold no unit 0000h. No page in an
/// ASCII-based encoding begins so, as it holds no NUL byte; a page in
/// UTF-16 begins so whenever it begins with markup.
std::optional<Encoding> utf16WithoutMark(Bytes page);

/// The encoding of `page`, found in this order: a byte order mark (EF BB BF
/// UTF-8, FF FE UTF-16LE, FE FF UTF-16BE); else prescanEncoding(); else
/// utf16WithoutMark(); else UTF-8 when every byte sequence of the page is
/// UTF-8; else windows-1252.
PageEncoding findPageEncoding(Bytes page);

}  // namespace tarn::html
