// F10 with 'Site Search' NO: tarnapp.htl's link lines become a sorted list.
#pragma once

#include <cstdint>
#include <span>

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "pages/build_outcome.h"

namespace tarn {

/// The link list page of `collected`, the link lines of tarnapp.htl up to
/// its first 1Ah: sorted by sortLinkLines and compressed into one line when
/// settings.compressOption is YES; its count is the number of lines. A text
/// that holds site-search entries (holdsEntries) is refused as
/// holdsSiteSearchEntries, then one without a '>' as nothingToBuild, before
/// `sortingBegins` is called just before the sort.
BuiltPage buildLinkListPage(std::span<const std::uint8_t> collected, const Settings& settings,
                            Memory& memory, const SortingBegins& sortingBegins);

}  // namespace tarn
