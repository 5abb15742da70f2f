// The links of tarnapp.htl as the TODAY builders read them: link lines and
// site-search entries alike, each link once, in the order a reader expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/memory.h"
#include "core/sorting.h"
#include "pages/build_outcome.h"
#include "pages/link_items.h"

namespace tarn {

/// One link as collected. Both views are UTF-8: a line that is not UTF-8
/// was read as windows-1252 and stands converted in CollectedLinks::storage.
struct CollectedLink {
  /// The address as the line holds it (a link line's href value, between
  /// `<A HREF="` and its `">` in the form the link types write; an entry's
  /// urlsArray string, with kEntrySchemeAdded in front unless it links as
  /// it stands, entryAddressLinksAsItStands); empty for a line that is no
  /// link line, which a page
  /// shows as text only.
  std::string_view address;
  /// The text as collected, tags and character references as they stand: a
  /// link line's from behind its first tag up to a closing `</A><BR>` or
  /// `</A>` (letters in any case); an entry's namesArray string, its leading
  /// tags included; the whole of any other line.
  std::string_view text;
  /// The text as a reader sees it: tags and comments left out (as the HTML
  /// tokenizer reads them), character references decoded, A to Z folded to
  /// a to z; what the links are sorted by.
  std::string_view key;
};

struct CollectedLinks {
  /// built, or the refusal, as the classic builders refuse, except that
  /// link lines and entries may stand in one file: nothingToBuild when the
  /// text holds no link line and no entry (only blank lines and lines of
  /// other text), damagedEntry when a line that begins with "urlsArray["
  /// begins no whole entry (readEntry) or one that begins with
  /// "namesArray[" follows none. `links` is empty unless built.
  BuildOutcome outcome = BuildOutcome::built;
  /// Each (address, text) once, sorted by key, ties by text's bytes, then
  /// by address's bytes.
  std::vector<CollectedLink> links;
  /// The bytes of converted lines and of keys that differ from the text.
  std::vector<std::uint8_t> storage;
  /// For damagedEntry: the line, counted from 1, of the damaged line.
  std::size_t line = 0;
};

/// Reads `collected` (tarnapp.htl up to its first 1Ah) into links, one line
/// (ended by LF, a CR before it dropped) or one entry (its two lines) at a
/// time: a line that begins with "<A HREF" in any letter case is a link
/// line, one that begins with "urlsArray[" an entry, a blank line (ASCII
/// white space only) nothing, and any other line a link with an empty
/// address and the line as its text. A link line whose tag does not close
/// counts as such another line. A line or an entry that is not UTF-8 is
/// read as windows-1252. Every buffer that grows with the input grows
/// through `memory` (OutOfMemory when refused); the views point into
/// `collected` and into storage. `sortingBegins` is called just before the
/// sort, after every refusal.
CollectedLinks readCollectedLinks(std::span<const std::uint8_t> collected, Memory& memory,
                                  const SortingBegins& sortingBegins);

/// The links as readCollectedLinks reads and orders them, left as the items
/// that the sort moves, for a page that writes each link once in order and
/// needs no views: each item's chunk is 1 when it repeats the item before
/// it, else 0, and its Refs point into `collected` and into storage.
struct LinkItems {
  BuildOutcome outcome = BuildOutcome::built;
  std::vector<LinkItem> items;
  std::vector<std::uint8_t> storage;
  std::size_t line = 0;
};

/// Reads `collected` as readCollectedLinks does, into items.
LinkItems readLinkItems(std::span<const std::uint8_t> collected, Memory& memory,
                        const SortingBegins& sortingBegins);

}  // namespace tarn
