#include "pages/today_link_list.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text.h"
#include "lines/link_line.h"
#include "pages/collected_links.h"

namespace tarn {

namespace {

constexpr std::string_view kTextOnlyEnd = "<BR>\r\n";
constexpr std::string_view kQuoteInAddress = "%22";

std::uint8_t* put(std::uint8_t* to, std::string_view bytes) {
  std::memcpy(to, bytes.data(), bytes.size());
  return to + bytes.size();
}

/// Writes `address` at `to`, each '"' as %22, and returns the place behind it.
std::uint8_t* putAddress(std::uint8_t* to, std::string_view address) {
  for (std::size_t quote = address.find('"'); quote != std::string_view::npos;
       quote = address.find('"')) {
    to = put(to, address.substr(0, quote));
    to = put(to, kQuoteInAddress);
    address.remove_prefix(quote + 1);
  }
  return put(to, address);
}

/// How many links ahead the writer asks for the bytes it is going to copy.
constexpr std::size_t kAhead = 8;

/// The bytes of the line that `link` becomes, when its address holds no '"'.
std::size_t lineSize(const CollectedLink& link) {
  if (link.address.empty()) return link.text.size() + kTextOnlyEnd.size();
  return kLinkLineStart.size() + link.address.size() + kLinkLineTagEnd.size() + link.text.size() +
         kLinkLineEnd.size();
}

}  // namespace

BuiltPage buildTodayLinkList(std::span<const std::uint8_t> collected, const Settings& settings,
                             Memory& memory, const SortingBegins& sortingBegins) {
  const CollectedLinks links = readCollectedLinks(collected, memory, sortingBegins);
  if (links.outcome != BuildOutcome::built) return {{links.outcome, links.line}, {}};
  // The links lie all over the collected text: each is asked of the memory
  // some links ahead, and a page's size known up front needs no look at
  // their bytes but for a '"' in an address, which is rare.
  std::size_t size = 0;
  for (const CollectedLink& link : links.links) size += lineSize(link);
  std::vector<std::uint8_t> page;
  reserveThrough(memory, page, size);
  page.resize(size);
  std::size_t at = 0;
  const std::vector<CollectedLink>& all = links.links;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (k + kAhead < all.size()) {
      __builtin_prefetch(all[k + kAhead].text.data());
      __builtin_prefetch(all[k + kAhead].address.data());
    }
    const CollectedLink& link = all[k];
    if (link.address.empty()) {
      std::uint8_t* to = put(page.data() + at, link.text);
      at = static_cast<std::size_t>(put(to, kTextOnlyEnd) - page.data());
      continue;
    }
    if (link.address.find('"') != std::string_view::npos) {
      const std::size_t more =
          static_cast<std::size_t>(std::count(link.address.begin(), link.address.end(), '"')) *
          (kQuoteInAddress.size() - 1);
      reserveThrough(memory, page, page.size() + more);
      page.resize(page.size() + more);
    }
    std::uint8_t* to = put(page.data() + at, kLinkLineStart);
    to = putAddress(to, link.address);
    to = put(to, kLinkLineTagEnd);
    to = put(to, link.text);
    at = static_cast<std::size_t>(put(to, kLinkLineEnd) - page.data());
  }
  if (isYes(settings.compressOption))
    std::erase_if(page, [](std::uint8_t c) { return c == '\r' || c == '\n'; });
  return {{BuildOutcome::built, 0, all.size()}, std::move(page)};
}

}  // namespace tarn
