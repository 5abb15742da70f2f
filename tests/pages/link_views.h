// The links that readLinkItems reads, as views that tests compare.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "pages/collected_links.h"

namespace tarn::test {

/// One link of the items: its address and text where they lie in the
/// collected text or the storage, and a copy of its key's bytes, folded as
/// the sort reads them.
struct LinkView {
  std::string_view address;
  std::string_view text;
  std::string key;
};

/// The links of `read`, read from `collected`, in their order, each
/// repeat (an item whose chunk is not 0) left out.
inline std::vector<LinkView> linkViews(const LinkItems& read,
                                       std::span<const std::uint8_t> collected) {
  const Texts texts{collected, read.storage};
  const auto view = [&texts](Ref ref) {
    const std::span<const std::uint8_t> bytes = texts.bytes(ref);
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  std::vector<LinkView> views;
  for (const LinkItem& item : read.items) {
    if (item.chunk != 0) continue;
    std::string key(view(item.key));
    for (char& c : key) c = static_cast<char>(foldCase(static_cast<std::uint8_t>(c)));
    views.push_back({view(item.address), view(item.text), key});
  }
  return views;
}

}  // namespace tarn::test
