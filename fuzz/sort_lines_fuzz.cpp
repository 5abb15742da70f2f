// sortLinkLines as the direct output calls it, on arbitrary text held in a
// block of exactly its size: each piece's line once, in the walking oracle's
// order, and the compressed text is the same text without its line ends.
#include "link_list_reference.h"
#include "sort/link_lines.h"

namespace {

std::string sortLines(std::span<const std::uint8_t> text, bool compress) {
  tarn::SystemMemory memory;
  int sorts = 0;
  std::vector<std::uint8_t> lines =
      tarn::sortLinkLines(text, compress, memory, [&] { ++sorts; }).text;
  tarn::fuzz::require(sorts == 1, "the sort is announced once");
  return tarn::fuzz::text(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::fuzz;
  ExactCopy input({data, size});
  std::string plain = sortLines(input.span(), false);
  std::string packed = sortLines(input.span(), true);
  require(packed == compressed(plain), "compression drops exactly the CRs and LFs");
  // A NUL would end a record early; the program's own texts never hold one.
  std::string source = text(input.span());
  if (source.find('\0') == std::string::npos) checkLinkList(source, plain);
  return 0;
}
