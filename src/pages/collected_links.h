// The links of tarnapp.htl as the TODAY builders read them: link lines and
// site-search entries alike, each link once, in the order a reader expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "core/sorting.h"
#include "pages/build_outcome.h"
#include "pages/link_items.h"

namespace tarn {

/// The links of the collected text, each (address, text) once, in the order
/// a reader expects, left as the items that the sort moves: sorted by key,
/// ties by the text's bytes, then by the address's; each item's chunk is 1
/// when it repeats the item before it, else 0. An item's Refs point into
/// the collected text and into storage, and are UTF-8 (a line that is not
/// UTF-8 was read as windows-1252 and stands converted in storage):
/// - address: as the line holds it (a link line's href value, between
///   `<A HREF="` and its `">` in the form the link types write; an entry's
///   urlsArray string, with kEntrySchemeAdded in front unless it links as
///   it stands, entryAddressLinksAsItStands); empty for a line that is no
///   link line, which a page shows as text only; links whose addresses
///   hold the same bytes have one Ref, so that an address is told by it;
/// - text: as collected, tags and character references as they stand: a
///   link line's from behind its first tag up to a closing `</A><BR>` or
///   `</A>` (letters in any case); an entry's namesArray string, its
///   leading tags included; the whole of any other line;
/// - key: the text as a reader sees it, tags and comments left out (as the
///   HTML tokenizer reads them), character references decoded; what the
///   links are sorted by, with A to Z folded to a to z (keyChunk); the
///   text itself when a reader sees it as it stands.
struct LinkItems {
  /// built, or the refusal, as the classic builders refuse, except that
  /// link lines and entries may stand in one file: nothingToBuild when the
  /// text holds no link line and no entry (only blank lines and lines of
  /// other text), damagedEntry when a line that begins with "urlsArray["
  /// begins no whole entry (readEntry) or one that begins with
  /// "namesArray[" follows none. `items` is empty unless built.
  BuildOutcome outcome = BuildOutcome::built;
  std::vector<LinkItem> items;
  /// The bytes of converted lines and of the keys of texts with '<' or '&'
  /// that differ from their texts.
  std::vector<std::uint8_t> storage;
  /// For damagedEntry: the line, counted from 1, of the damaged line.
  std::size_t line = 0;
};

/// Reads `collected` (tarnapp.htl up to its first 1Ah) into items, one line
/// (ended by LF, a CR before it dropped) or one entry (its two lines) at a
/// time: a line that begins with "<A HREF" in any letter case is a link
/// line, one that begins with "urlsArray[" an entry, a blank line (ASCII
/// white space only) nothing, and any other line a link with an empty
/// address and the line as its text. A link line whose tag does not close
/// counts as such another line. A line or an entry that is not UTF-8 is
/// read as windows-1252. Every buffer that grows with the input grows
/// through `memory` (OutOfMemory when refused). `sortingBegins` is called
/// just before the sort, after every refusal.
LinkItems readLinkItems(std::span<const std::uint8_t> collected, Memory& memory,
                        const SortingBegins& sortingBegins);

}  // namespace tarn
