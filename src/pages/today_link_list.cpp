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

/// The bytes of the line that `link` becomes.
std::size_t lineSize(const CollectedLink& link) {
  if (link.address.empty()) return link.text.size() + kTextOnlyEnd.size();
  const std::size_t quotes =
      static_cast<std::size_t>(std::count(link.address.begin(), link.address.end(), '"'));
  return kLinkLineStart.size() + link.address.size() + quotes * (kQuoteInAddress.size() - 1) +
         kLinkLineTagEnd.size() + link.text.size() + kLinkLineEnd.size();
}

}  // namespace

BuiltPage buildTodayLinkList(std::span<const std::uint8_t> collected, const Settings& settings,
                             Memory& memory, const SortingBegins& sortingBegins) {
  const CollectedLinks links = readCollectedLinks(collected, memory, sortingBegins);
  if (links.outcome != BuildOutcome::built) return {{links.outcome, links.line}, {}};
  std::size_t size = 0;
  for (const CollectedLink& link : links.links) size += lineSize(link);
  std::vector<std::uint8_t> page;
  reserveThrough(memory, page, size);
  page.resize(size);
  std::uint8_t* to = page.data();
  for (const CollectedLink& link : links.links) {
    if (link.address.empty()) {
      to = put(to, link.text);
      to = put(to, kTextOnlyEnd);
      continue;
    }
    to = put(to, kLinkLineStart);
    to = putAddress(to, link.address);
    to = put(to, kLinkLineTagEnd);
    to = put(to, link.text);
    to = put(to, kLinkLineEnd);
  }
  if (isYes(settings.compressOption))
    std::erase_if(page, [](std::uint8_t c) { return c == '\r' || c == '\n'; });
  return {{BuildOutcome::built, 0, links.links.size()}, std::move(page)};
}

}  // namespace tarn
