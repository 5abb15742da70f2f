// The fixed HTML and JavaScript around the entries of the site search page.
#pragma once

#include <string_view>

namespace tarn {

/// Lines 1 and 2 of the site search page, "<HTML>" and "<HEAD>", each
/// ended by CR LF.
extern const std::string_view kSearchPageStart;

/// Line 3, ended by CR LF: the META element that names the page's
/// character set, utf-8 when `utf8`, else windows-1252. In windows-1252 every
/// byte is a character of its own, so that no byte of an entry can take the
/// backslash after it into a character of two bytes, as a lead byte of
/// Shift_JIS or Big5 would in a page whose set the browser had to guess.
std::string_view charsetLine(bool utf8);

/// Lines 4 to 36, each ended by CR LF: the rest of the page head, the
/// search script's helpers and the empty arrays that the entry lines fill.
extern const std::string_view kSearchPageHead;

/// Lines 37 to 83, each ended by CR LF: the search itself, the form and the
/// help text. Follows the "linksize = " line. The search passes over the
/// slots that hold no entry, so that a page numbered from any first number
/// searches; it links an address that begins with http://, https://, ftp://
/// or mailto: (any case), or with /, ./, ../, # or ?, as it stands and puts
/// http:// in front of every other one; Enter in the search field searches.
extern const std::string_view kSearchPageTail;

}  // namespace tarn
