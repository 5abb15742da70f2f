// How an F10 build ends, as both page builders report it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarn {

enum class BuildOutcome {
  /// tarn.htm is written.
  built,
  /// tarnapp.htl cannot be found again or read whole.
  cannotReadAppendFile,
  /// tarnapp.htl holds more than the largest file the program takes.
  appendFileTooLarge,
  /// The site search builder met link lines (a line that begins with
  /// "<A HREF" in any letter case).
  holdsLinkLines,
  /// The link list builder met site-search entries (a line that begins
  /// with "urlsArray[" or "namesArray[").
  holdsSiteSearchEntries,
  /// The builder found nothing to build: for the link list no '>', for the
  /// search page no entry (nothing but blank lines).
  nothingToBuild,
  /// A site-search entry is not whole; `line` says where it begins.
  damagedEntry,
  /// Numbering the entries would pass the highest entry number.
  entryNumberTooLarge,
  /// tarn.htm cannot be written; it is as it was.
  cannotWritePage,
  /// Another run kept the folder lock throughout the wait; nothing was read.
  folderBusy,
};

struct BuildResult {
  BuildOutcome outcome = BuildOutcome::built;
  /// For damagedEntry: the line, counted from 1, of the entry's address line.
  std::size_t line = 0;
  /// For built: the entries of the site search page, or the links of the
  /// link list.
  std::size_t count = 0;
  bool operator==(const BuildResult&) const = default;
};

/// What a page builder made of the collected text: the page, when
/// result.outcome is built; otherwise why there is none.
struct BuiltPage {
  BuildResult result;
  std::vector<std::uint8_t> text;
};

}  // namespace tarn
