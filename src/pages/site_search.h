// F10 with 'Site Search' YES: tarnapp.htl's entries become the search page.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "core/sorting.h"
#include "pages/build_outcome.h"

namespace tarn {

/// The search page of `collected`, the site-search entries of tarnapp.htl
/// up to its first 1Ah: the fixed page head, the entries sorted by the
/// first four bytes of their texts (first word capitalised) and numbered
/// afresh on from `lastAppNumber` (EntryNumbers), the linksize line and
/// the fixed tail; its count is the number of entries. Each entry becomes
/// urlsArray[M]="address" and namesArray[M]="text", each line ended by CR
/// LF, whatever stood around the two strings in tarnapp.htl: the address
/// with its apostrophes as %27, the text (its leading tags with '"' as
/// '\'') with only its formatting tags (appendFilteredText; "!!" when
/// nothing of it is left), both written as safe script strings
/// (appendScriptString). Refusals come before `sortingBegins` is called just
/// before the sort, in this order: the text holds link lines
/// (holdsLinkLines), it holds nothing but blank lines (nothingToBuild; an
/// empty text too), an entry is damaged (readEntry), the numbers would
/// pass kMaxEntryNumber. The entries' records are made in `records`.
BuiltPage buildSiteSearchPage(std::span<const std::uint8_t> collected, std::int16_t lastAppNumber,
                              Memory& memory, std::vector<std::uint8_t>& records,
                              const SortingBegins& sortingBegins);

}  // namespace tarn
