// F10 with 'Site Search' NO in the TODAY style: every collected link once,
// in the order a reader expects, as link lines.
#pragma once

#include <cstdint>
#include <span>

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "pages/build_outcome.h"

namespace tarn {

/// The link list page of `collected`, tarnapp.htl up to its first 1Ah: the
/// links as readLinkItems reads, orders and refuses them, each one a
/// line `<A HREF="address">text</A><BR>` CR LF, the text in UTF-8 as
/// collected, no letter recased, a '"' of the address written %22 so that
/// it cannot end the attribute; a line that was no link line (an empty
/// address) is written as its text and `<BR>` CR LF. With
/// settings.compressOption YES every CR and LF is dropped, as the classic
/// list drops them. Its count is the number of links.
BuiltPage buildTodayLinkList(std::span<const std::uint8_t> collected, const Settings& settings,
                             Memory& memory, const SortingBegins& sortingBegins);

}  // namespace tarn
