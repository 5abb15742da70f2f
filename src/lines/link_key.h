// A collected link as the rule of repeats compares it: its address and its
// text, as they stand in a link line or in a site-search entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn {

/// The bytes of a link, with no byte changed: two links are one when their
/// addresses and their texts are equal.
struct LinkKey {
  /// A link line: the bytes between its `<A HREF="` and the `</A><BR>`, or
  /// else the `</A>`, that ends it (in any letter case; the whole rest of
  /// the line when it has neither), which are its address, the `">` that
  /// ends the tag, and its text. An entry: its address, the inside of the urlsArray string.
  std::span<const std::uint8_t> head;
  /// An entry: its text, the inside of the namesArray string, leading tags
  /// included. A link line: empty.
  std::span<const std::uint8_t> text;
  /// Whether the link is an entry's.
  bool entry = false;
};

/// The line of `text` that begins at `start`, read as a link: its key when
/// it is a link line (one that begins with `<A HREF="` in any letter case)
/// or an entry's address line that readEntry takes, and where the line
/// behind it begins (behind the entry's names line for an entry). A line
/// ends at its LF, or at the end of `text`; a CR before the LF is no part
/// of it.
struct LinkAt {
  std::optional<LinkKey> key;
  std::size_t next;
};
LinkAt readLinkAt(std::span<const std::uint8_t> text, std::size_t start);

/// Whether `a` and `b` are one link: equal addresses and equal texts. A
/// link line's address ends at the first `">` of its head; a line whose
/// head has none is one only with a link line of the same head.
bool sameLink(const LinkKey& a, const LinkKey& b);

/// The bytes of `key` as a link line holds them: its head, or for an entry
/// its address, `">` and its text, put together in `joined` (which grows
/// through `memory`). Keys that sameLink holds one give equal bytes.
std::span<const std::uint8_t> joinedKey(Memory& memory, const LinkKey& key,
                                        std::vector<std::uint8_t>& joined);

}  // namespace tarn
