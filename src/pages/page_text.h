// The fixed HTML and JavaScript around the entries of the site search page.
#pragma once

#include <string_view>

namespace tarn {

/// Lines 1 to 35 of the site search page, each ended by CR LF: the page
/// head, the search script's helpers and the empty arrays that the entry
/// lines fill.
extern const std::string_view kSearchPageHead;

/// Lines 36 to 79, each ended by CR LF: the search itself, the form and the
/// help text. Follows the "linksize = " line.
extern const std::string_view kSearchPageTail;

}  // namespace tarn
