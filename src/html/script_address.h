// Addresses as a browser reads them from an attribute value, and the ones
// that run script when followed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "core/text.h"

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// `address`, an attribute value as written (an `href`), as a browser reads
/// it: its character references decoded by the rules of an attribute value,
/// then, as the URL standard readies an address, the blanks and control
/// bytes (00h to 20h) at either end dropped, and every tab, line feed and
/// carriage return inside. Other control bytes inside stay.
///
/// The result is a part of `address` when it holds no '&', tab, line feed
/// or carriage return, nothing being copied; otherwise it is in `scratch`,
/// which is cleared first and grows through `memory` (OutOfMemory when
/// refused) by at most a quarter more than the size of `address`.
Bytes decodedAddress(Bytes address, std::vector<std::uint8_t>& scratch, Memory& memory);

/// runsScript() for an address whose first byte after the blanks and
/// control bytes is a 'j', 'v', 'd' (either case) or '&'.
bool schemeRunsScript(Bytes address);

/// Whether `address`, an attribute value as written, runs script when a
/// browser follows it: whether decodedAddress() of it begins with the
/// scheme "javascript", "vbscript" or "data", in any mix of ASCII letter
/// case, and its ':'. "&#x6A;avascript:", "java&#x09;script:",
/// "javascript&colon;" and " data:text/html,x" do; "./javascript:x",
/// "javascript.html" and "http://x/?javascript:" do not. Reads no further
/// into the address than its written scheme could go (letters, blanks,
/// control bytes and the bytes of character references, to the first ':'),
/// so `address` may run on past the address's end, and copies nothing.
/// Most addresses tell at their first byte, read here.
inline bool runsScript(Bytes address) {
  std::size_t at = 0;
  while (at < address.size() && address[at] <= ' ') ++at;
  if (at == address.size()) return false;
  const std::uint8_t first = foldCase(address[at]);
  if (first != 'j' && first != 'v' && first != 'd' && first != '&') return false;
  return schemeRunsScript(address.subspan(at));
}

}  // namespace tarn::html
