// The append file's link line, `<A HREF="address">text</A><BR>` CR LF: as
// every link type writes it and the link list page holds it.
#pragma once

#include <string_view>

namespace tarn {

/// How a link line begins: its tag up to the address.
constexpr std::string_view kLinkLineStart = "<A HREF=\"";
/// What ends the address and the tag in a line whose tag holds nothing more.
constexpr std::string_view kLinkLineTagEnd = "\">";
/// How a link line ends, behind its text.
constexpr std::string_view kLinkLineEnd = "</A><BR>\r\n";

}  // namespace tarn
