// One pass over a collected text that finds which of a page's links it
// holds already, or that gathers all of its links.
#pragma once

#include <cstdint>
#include <span>

#include "core/memory.h"
#include "lines/link_set.h"

namespace tarn {

/// Leaves out of `page` (as keepEachLinkOnce made it) the lines whose link
/// is one with a link of `collected` (link lines and entries alike:
/// readLinkAt, sameLink), counting them in page.repeats; page.starts and
/// page.hashes follow the lines kept.
///
/// One pass over `collected`, whose lines are mostly link lines as the link
/// types write them (`<A HREF="`, the head, `</A><BR>` and a CR LF): such a
/// line is looked at further only when the size of its head and the head's
/// middle and last eight bytes make a fingerprint that one of the page's
/// links makes too; every other line is read as readLinkAt reads it.
/// Buffers grow through `memory` (OutOfMemory when refused).
void leaveOutCollected(Memory& memory, std::span<const std::uint8_t> collected, PageLinks& page);

/// Makes `set` hold every link of `collected` once, each where its first
/// line begins, as inserting each link that readLinkAt reads there would;
/// in one pass of the same kind.
void holdCollected(Memory& memory, std::span<const std::uint8_t> collected, LinkSet& set);

}  // namespace tarn
