// The Link Exchange rule: the links that take part in a link exchange are
// not collected.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/text.h"

namespace tarn {

/// Whether the address that begins `address` is a Link Exchange link: it
/// begins with "tracker", or with `leaderToo` with "leader", in any letter
/// case.
inline bool isLinkExchangeAddress(std::span<const std::uint8_t> address, bool leaderToo) {
  return startsWithIgnoringCase(address, "tracker") ||
         (leaderToo && startsWithIgnoringCase(address, "leader"));
}

}  // namespace tarn
