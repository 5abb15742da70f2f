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

/// The bytes of the line of a link of `text` and `address`, when its
/// address holds no '"'.
std::size_t lineSize(std::size_t text, std::size_t address) {
  if (address == 0) return text + kTextOnlyEnd.size();
  return kLinkLineStart.size() + address + kLinkLineTagEnd.size() + text + kLinkLineEnd.size();
}

}  // namespace

BuiltPage buildTodayLinkList(std::span<const std::uint8_t> collected, const Settings& settings,
                             Memory& memory, const SortingBegins& sortingBegins) {
  const LinkItems read = readLinkItems(collected, memory, sortingBegins);
  if (read.outcome != BuildOutcome::built) return {{read.outcome, read.line}, {}};
  const Texts texts{collected, read.storage};
  // The links lie all over the collected text: each is asked of the memory
  // some links ahead, and a page's size known up front needs no look at
  // their bytes but for a '"' in an address, which is rare.
  std::size_t size = 0;
  std::size_t count = 0;
  for (const LinkItem& item : read.items) {
    if (item.chunk != 0) continue;
    size += lineSize(item.text.size, item.address.size);
    ++count;
  }
  std::vector<std::uint8_t> page;
  reserveThrough(memory, page, size);
  adviseLargePages(page);
  page.resize(size);
  std::size_t at = 0;
  const std::vector<LinkItem>& items = read.items;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k + kAhead < items.size()) {
      __builtin_prefetch(texts.bytes(items[k + kAhead].text).data());
      __builtin_prefetch(texts.bytes(items[k + kAhead].address).data());
    }
    if (items[k].chunk != 0) continue;
    const std::string_view text = textOf(texts.bytes(items[k].text));
    const std::string_view address = textOf(texts.bytes(items[k].address));
    if (address.empty()) {
      std::uint8_t* to = put(page.data() + at, text);
      at = static_cast<std::size_t>(put(to, kTextOnlyEnd) - page.data());
      continue;
    }
    if (address.find('"') != std::string_view::npos) {
      const std::size_t more =
          static_cast<std::size_t>(std::count(address.begin(), address.end(), '"')) *
          (kQuoteInAddress.size() - 1);
      reserveThrough(memory, page, page.size() + more);
      page.resize(page.size() + more);
    }
    std::uint8_t* to = put(page.data() + at, kLinkLineStart);
    to = putAddress(to, address);
    to = put(to, kLinkLineTagEnd);
    to = put(to, text);
    at = static_cast<std::size_t>(put(to, kLinkLineEnd) - page.data());
  }
  if (isYes(settings.compressOption))
    std::erase_if(page, [](std::uint8_t c) { return c == '\r' || c == '\n'; });
  return {{BuildOutcome::built, 0, count}, std::move(page)};
}

}  // namespace tarn
