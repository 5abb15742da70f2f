// F10 with 'Site Search' YES: tarnapp.htl's entries become the search page.
#pragma once

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "files/file_system.h"
#include "pages/build_outcome.h"

namespace tarn {

/// Builds tarn.htm from the site-search entries of tarnapp.htl: the fixed
/// page head, the entries sorted by the first four bytes of their texts
/// (first word capitalised) and numbered afresh from lastAppNumber + 1
/// (settings.lastAppNumber ends at the last number given), the linksize
/// line and the fixed tail. Each entry becomes urlsArray[M]="address" and
/// namesArray[M]="text", each line ended by CR LF, whatever stood around
/// the two strings in tarnapp.htl: the address with its apostrophes as %27,
/// the text (its leading tags with '"' as '\'') with only its formatting
/// tags (appendFilteredText; "!!" when nothing of it is left), both
/// written as safe script strings
/// (appendScriptString). Refusals come before anything is written, in this
/// order: the append file cannot be loaded, it holds link lines, an entry
/// is damaged (among others: an address line without a '"' after its first
/// ']'), the numbers would pass kMaxEntryNumber. Calls
/// `sortingBegins` just before the sort. The append file is loaded into
/// buffers.source and its records made in buffers.output.
BuildResult buildSiteSearchPage(FileSystem& files, Memory& memory, Settings& settings,
                                WorkBuffers& buffers,
                                const SortingBegins& sortingBegins);

}  // namespace tarn
