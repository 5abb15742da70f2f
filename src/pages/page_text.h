// The fixed HTML and JavaScript around the entries of the site search page.
#pragma once

#include <string_view>

namespace tarn {

/// Lines 1 to 35 of the site search page, each ended by CR LF: the page
/// head, the search script's helpers and the empty arrays that the entry
/// lines fill.
extern const std::string_view kSearchPageHead;

/// Lines 36 to 82, each ended by CR LF: the search itself, the form and the
/// help text. Follows the "linksize = " line. The search passes over the
/// slots that hold no entry, so that a page numbered from any first number
/// searches; it links an address that begins with http://, https://, ftp://
/// or mailto: (any case), or with /, ./, ../, # or ?, as it stands and puts
/// http:// in front of every other one; Enter in the search field searches.
extern const std::string_view kSearchPageTail;

}  // namespace tarn
