// The link extractor: one pass over the joined page text that finds each
// link (an anchor with a double-quoted href, its text and its closing tag),
// filters it by the link-type mode and writes the links it keeps as link
// lines or as numbered site-search entries.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "core/settings_values.h"

namespace tarn {

enum class ExtractOutcome {
  ok,
  /// With URL WORD NO, an inner tag of a link text has no '>' within the
  /// 1,000 bytes after its '<' (the text may end first).
  badCommand,
  /// A site-search entry would need a number of 10000 or more.
  entryNumberTooLarge,
};

/// What a pass over a page came to.
struct Extraction {
  ExtractOutcome outcome = ExtractOutcome::ok;
  /// The entry numbers given out, on from settings.lastAppNumber + 1: one
  /// for each site-search entry begun.
  std::uint16_t numbersGiven = 0;
  /// Link type 5 only: the page names a character set that the system
  /// cannot convert, and was read as windows-1252.
  bool readAsWindows1252 = false;
};

/// The longest inner tag that URL WORD NO leaves out: its '>' must lie within
/// this many bytes after its '<'.
constexpr std::size_t kMaxInnerTag = 1000;

/// Scans `text` once and appends the links it keeps to `out`.
///
/// Reads settings.urlType (0 to 4; any other value works as 1),
/// settings.urlWordOption (YES keeps inner tags in the link text) and
/// settings.siteSearchOption (YES writes site-search entries, NO link lines).
/// http and https addresses both count as web addresses: mode 0 leaves them
/// out, mode 2 keeps only them, modes 3 and 4 take only them (the link start
/// with "http://" or "https://" in any case). Mode 3 writes link lines
/// without the scheme, mode 4 with it written anew in small letters; their
/// site-search entries drop "http://" and keep "https://", written so.
/// A link is dropped as a Link Exchange link is (before it is numbered, the
/// scan going on behind its closing tag) when its address runs script as a
/// browser reads it (html::runsScript): in modes 3 and 4 the address behind
/// the scheme, so that "http://javascript:alert(1)" is dropped too. Every
/// other address is written byte for byte as the page has it.
/// Each site-search entry takes the next entry number (EntryNumbers, on from
/// settings.lastAppNumber); link lines take none. `out` grows through
/// `memory` (OutOfMemory when refused).
///
/// Nothing past the end of `text` is read. A link still open where the text
/// ends (no closing quote, no '>', no closing tag) is not written, and the
/// pass ends there; an entry dropped so keeps the number it was given. On
/// badCommand or entryNumberTooLarge the pass stops at once; `out` is then
/// left as the pass had it.
Extraction extractLinks(std::span<const std::uint8_t> text, const Settings& settings,
                        Memory& memory, std::vector<std::uint8_t>& out);

}  // namespace tarn
