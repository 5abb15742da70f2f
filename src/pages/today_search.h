// F10 with 'Site Search' YES in the TODAY style: the collected links as a
// search page that works from disk or any web server, in UTF-8.
#pragma once

#include <span>
#include <string_view>

#include "core/memory.h"
#include "pages/build_outcome.h"
#include "pages/link_items.h"

namespace tarn {

/// The search page of `links`, in the order readLinkItems gives them (an
/// item whose chunk is not 0 repeats the one before it and is left out),
/// their bytes in `texts`, with `title` (UTF-8 or not: a byte that stands in
/// no character becomes U+FFFD; '&' and '<' escaped) as its title and
/// heading. Its count is the number of results it can show.
///
/// The links stand in a `template`, one element a line: the links of one
/// address (equal bytes as collected, which must have one Ref, as
/// readLinkItems gives them: the page tells an address by its Ref) are one
/// element, at the place of the first in `links`' order, their visible
/// texts joined by " · ", each text once. A visible text is the text with its tags left out, its
/// character references decoded and each run of blanks and control bytes as one blank, trimmed; it
/// is written with '&' and '<' escaped, so that no markup of a collected page is read as markup.
/// The address is read as a browser reads an `href` (decodedAddress) and written with '&' and '"'
/// escaped: as the `href` of an `a` when it is relative or its scheme is
/// http, https, ftp or mailto in any case; as the `title` of an `a` without
/// `href` otherwise, which the page shows as text. A link without an
/// address is an `a` with neither, shown as text alone, or left out when
/// it has no visible text either.
///
/// The page's policy names the hashes of its style and script, which are
/// the whole of what runs in it; everything but the template's lines is
/// fixed text and the title. Every buffer that grows with the links grows
/// through `memory`, which throws OutOfMemory when refused.
BuiltPage buildTodaySearchPage(std::span<const LinkItem> links, const Texts& texts,
                               std::string_view title, Memory& memory);

}  // namespace tarn
