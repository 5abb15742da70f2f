// The script of the TODAY search page.
#pragma once

#include <string_view>

namespace tarn {

/// The text of the page's `script` element. It reads the links from the
/// template (a link's text, its `href` when it is linked, else its `title`)
/// once, folds them (decomposed, small letters, marks dropped, so that case
/// and accents do not count), and removes the template. As the field
/// changes it lists the links that hold every word typed, in the text or
/// in the address: first those whose text holds each word as a whole
/// word, then at a word's start, then inside a word, then those found in
/// the address only, each group in the template's order; 50 at a time,
/// the words marked, the address under the text, the count in the live
/// region. A query that extends the last one searches only the last one's
/// results. The query stands in the fragment (#q=): typing replaces the
/// history entry, a pause of a second or Enter lets the next change add
/// one, and Back or a changed fragment brings its search back. Keys: '/'
/// to the field, Down and Up through the results, Enter opens the chosen
/// one or the first, Escape empties the field. It writes no markup: every
/// node it makes is made as an element or a text.
extern const std::string_view kTodayScript;

}  // namespace tarn
