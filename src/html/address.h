// Addresses in links: their scheme, and the resolution of a reference
// against a base address after RFC 3986, section 5.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn::html {

/// The length of the scheme that `address` begins with (a letter, then
/// letters, digits, '+', '-' or '.', then ':'), without its ':'; 0 when it
/// has none.
std::size_t schemeLength(std::span<const std::uint8_t> address);

/// Appends to `out` the address that `reference` points to from `base`, as
/// RFC 3986 resolves a reference (section 5.2): the parts the reference
/// lacks are taken from the base, a relative path is merged with the base's
/// folder, and the path's dot segments are removed. A reference with a
/// scheme gives itself, its path without dot segments.
///
/// The base need not be absolute. One without scheme and authority is a
/// path from some folder ("docs/api/index.html" or "/docs/"), and so is the
/// result: a path that climbs above that folder keeps its "../" in front,
/// a path that comes to nothing is written "./", and one whose first
/// segment holds a ':' gets "./" in front, so that it cannot read as a
/// scheme. `out` grows through `memory` by at most the sizes of both plus
/// two bytes.
void resolveReference(std::span<const std::uint8_t> base, std::span<const std::uint8_t> reference,
                      std::vector<std::uint8_t>& out, Memory& memory);

}  // namespace tarn::html
