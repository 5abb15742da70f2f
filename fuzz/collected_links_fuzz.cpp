// The links of the TODAY builders read from any tarnapp.htl: a read that
// builds gives links in strictly rising order of key, text and address (so
// each once), every view UTF-8 and within the text or the storage, every
// key without a capital A to Z; a refusal gives no links.
#include <string_view>

#include "check.h"
#include "core/memory.h"
#include "html/utf8.h"
#include "pages/collected_links.h"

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
  const tarn::CollectedLinks read =
      tarn::readCollectedLinks(collected.span(), memory, [&sorts] { ++sorts; });
  if (read.outcome != tarn::BuildOutcome::built) {
    require(read.links.empty(), "a refusal gives no links");
    require(sorts == 0, "a refusal comes before the sort");
    return 0;
  }
  require(sorts == 1, "a read that builds sorts once");
  require(!read.links.empty(), "a read that builds has links");
  const tarn::CollectedLink* before = nullptr;
  for (const tarn::CollectedLink& link : read.links) {
    for (const std::string_view view : {link.address, link.text, link.key}) {
      require(tarn::html::isUtf8(bytes(view)), "every view is UTF-8");
      require(within(view, collected.span()) || within(view, read.storage),
              "every view lies in the text or the storage");
    }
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
