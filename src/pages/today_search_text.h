// The fixed text of the TODAY search page: the markup around its title and
// its links, and its style sheet. The script is in today_search_script.h.
#pragma once

#include <string_view>

namespace tarn {

/// From the doctype through the opening quote of the policy's content: the
/// language, the character set and the viewport come first.
extern const std::string_view kTodayPageStart;

/// The policy, between the hash sources of the script and of the style:
/// nothing is loaded, framed or sent from the page, and only the script and
/// the style whose hashes it names run.
extern const std::string_view kTodayPolicyStart;
extern const std::string_view kTodayPolicyMiddle;
extern const std::string_view kTodayPolicyEnd;

/// The style sheet: one column from 320 px wide on, light or dark as the
/// system prefers, a focus ring on whatever has the focus (inside a
/// result, whose list item is not painted outside itself), and no layout
/// of the results off the screen.
extern const std::string_view kTodayStyleSheet;

/// From the end of the heading through the opening tag of the template
/// that holds the links: the line shown without script, the labelled
/// field, the live region of the count, the empty list of results and
/// its "show more" button.
extern const std::string_view kTodayPageBody;

}  // namespace tarn
