/*
 * Turns the collected text into one sorted page of link lines, or gives a refusal with an empty
 * page before any sorting starts.
 */
#include "pages/link_list.h"

#include <utility>

#include "core/text.h"
#include "lines/append_text.h"
#include "sort/link_lines.h"

namespace tarn {

BuiltPage buildLinkListPage(std::span<const std::uint8_t> collected, const Settings& settings,
                            Memory& memory, const SortingBegins& sortingBegins) {
  // Tested first, so a text with entries but no '>' is refused for its entries, not as
  // nothingToBuild.
  if (holdsEntries(collected)) return {{BuildOutcome::holdsSiteSearchEntries, 0}, {}};
  if (findByte(collected, 0, '>') == collected.size())
    return {{BuildOutcome::nothingToBuild, 0}, {}};
  SortedLines page =
      sortLinkLines(collected, isYes(settings.compressOption), memory, sortingBegins);
  return {{BuildOutcome::built, 0, page.lines}, std::move(page.text)};
}

}  // namespace tarn
