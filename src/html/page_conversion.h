// A page's text in UTF-8, converted from its encoding by the system's
// converter (the C library's iconv).
//
// The encodings converted, each by the iconv name given here, checked with
// glibc 2.36: IBM866 (IBM866), ISO-8859-2 to -16 (ISO-8859-n; ISO-8859-8-I
// by ISO-8859-8, as only the direction of its text differs), KOI8-R and
// KOI8-U (KOI8-R, KOI8-U), macintosh (MACINTOSH), windows-874 (WINDOWS-874),
// windows-1250 to -1258 (CP1250 ... CP1258), x-mac-cyrillic (MAC-CYRILLIC),
// GBK and gb18030 (GB18030, as the Encoding standard reads GBK with the
// gb18030 decoder), Big5 (BIG5-HKSCS), EUC-JP (EUC-JP-MS), ISO-2022-JP
// (ISO-2022-JP), Shift_JIS (CP932), EUC-KR (CP949), UTF-16BE and UTF-16LE
// (UTF-16BE, UTF-16LE). UTF-8 needs no converter. The replacement encoding
// (the labels of ISO-2022-KR, ISO-2022-CN and HZ) and x-user-defined are
// not converted, nor is any encoding whose converter the system lacks.
//
// Where a sequence of bytes is no character, U+FFFD stands for it and the
// conversion goes on, as the Encoding standard's decoders go on: for each
// byte that begins no character (each 16-bit unit in UTF-16), and for a
// sequence cut short at the end. A byte that the converter rejects on its
// own becomes what the Encoding standard makes of it: in windows-874 and
// windows-1250 to -1258, 80h to 9Fh become the controls U+0080 to U+009F
// (windows-1252's 81h, 8Dh, 8Fh, 90h and 9Dh among them); in Shift_JIS 80h
// becomes U+0080, in GBK and gb18030 the euro sign.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "html/encodings.h"
#include "html/page_encoding.h"

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// Appends `bytes`, in `encoding`, to `out` in UTF-8; false, nothing
/// appended, when the system cannot convert `encoding`. UTF-8 comes out as
/// it stands, its sequences that are no character replaced. In an encoding
/// in which ASCII bytes stand for themselves (all but UTF-16 and
/// ISO-2022-JP), runs of ASCII are copied eight bytes at a time and only
/// what lies between them goes through the converter. `out` grows through
/// `memory`, which throws OutOfMemory when refused; so does a converter the
/// system has but no memory to open.
bool convertToUtf8(Bytes bytes, Encoding encoding, std::vector<std::uint8_t>& out, Memory& memory);

/// A page's text in UTF-8, and how it was read.
struct PageText {
  /// The text, without a byte order mark: a part of the page itself when
  /// the page is UTF-8 throughout, else in the buffer handed in.
  Bytes text;
  /// The encoding found for the page, and what told it.
  PageEncoding found;
  /// The page's encoding is one the system cannot convert (unsupported):
  /// `text` is the page read as windows-1252.
  bool unsupported = false;
};

/// The text of `page` in UTF-8: the page read in the encoding that
/// findPageEncoding() finds. A page in UTF-8 is not copied, unless it holds
/// sequences that are no character, which are then replaced in `out`.
/// `out` is cleared first and grows through `memory` (OutOfMemory when
/// refused, or when the converter cannot be opened for want of memory):
/// about the page's size for a page mostly in ASCII, at most three times it.
PageText readPageText(Bytes page, std::vector<std::uint8_t>& out, Memory& memory);

}  // namespace tarn::html
