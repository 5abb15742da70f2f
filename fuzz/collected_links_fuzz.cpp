// The links of the TODAY builders read from any tarnapp.htl: a read that
// builds gives links in strictly rising order of key, text and address (so
// each once), every address and text UTF-8 and within the text or the
// storage, every key UTF-8 and without a capital A to Z, the links of one
// address its one place; a refusal gives no links.
#include <map>
#include <string_view>

#include "check.h"
#include "core/memory.h"
#include "html/utf8.h"
#include "pages/collected_links.h"
#include "pages/link_views.h"

namespace {

bool within(std::string_view view, std::span<const std::uint8_t> bytes) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(view.data());
  return view.empty() || (at >= bytes.data() && at + view.size() <= bytes.data() + bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::fuzz;
  const ExactCopy collected({data, size});
  tarn::SystemMemory memory;
  int sorts = 0;
  const tarn::LinkItems read = tarn::readLinkItems(collected.span(), memory, [&sorts] { ++sorts; });
  if (read.outcome != tarn::BuildOutcome::built) {
    require(read.items.empty(), "a refusal gives no links");
    require(sorts == 0, "a refusal comes before the sort");
    return 0;
  }
  require(sorts == 1, "a read that builds sorts once");
  const std::vector<tarn::test::LinkView> links = tarn::test::linkViews(read, collected.span());
  require(!links.empty(), "a read that builds has links");
  const tarn::test::LinkView* before = nullptr;
  std::map<std::string_view, const char*> places;
  for (const tarn::test::LinkView& link : links) {
    if (!link.address.empty()) {
      const char* place = places.emplace(link.address, link.address.data()).first->second;
      require(place == link.address.data(), "the links of one address share its place");
    }
    for (const std::string_view view : {link.address, link.text}) {
      require(tarn::html::isUtf8(bytes(view)), "every view is UTF-8");
      require(within(view, collected.span()) || within(view, read.storage),
              "every view lies in the text or the storage");
    }
    require(tarn::html::isUtf8(bytes(link.key)), "every key is UTF-8");
    for (const char c : link.key) require(c < 'A' || c > 'Z', "a key has no capital A to Z");
    if (before != nullptr) {
      const int key = before->key.compare(link.key);
      const int text = before->text.compare(link.text);
      require(key < 0 || (key == 0 && (text < 0 || (text == 0 && before->address < link.address))),
              "the links rise strictly by key, text and address");
    }
    before = &link;
  }
  return 0;
}
