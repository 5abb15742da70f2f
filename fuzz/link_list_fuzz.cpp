// The link list build in process, the input as tarnapp.htl and an old
// tarn.htm to be replaced: a text with a line that begins as a site-search
// entry's, or with no '>', is refused and nothing changes; any other gives
// each piece's line once in the walking oracle's order, compressed on
// request; tarn.cfg is never written.
#include <algorithm>

#include "core/limits.h"
#include "link_list_reference.h"
#include "pages/build_rig.h"

namespace {

struct Build {
  tarn::BuildResult result;
  std::string page;
};

Build build(const std::string& file, std::int16_t compressOption, bool refused) {
  using tarn::fuzz::require;
  tarn::test::BuildRig rig(file);
  rig.state.settings.siteSearchOption = tarn::kNo;
  rig.state.settings.compressOption = compressOption;
  const tarn::BuildResult result = rig.linkList();
  require(rig.files.text("tarnapp.htl") == file, "the append file is only read");
  require(!rig.files.exists("tarn.cfg"), "the settings are not saved");
  if (refused) {
    require(!tarn::test::isBuilt(result), "the build refuses");
    require(rig.files.text("tarn.htm") == tarn::test::kOldPage, "a refusal keeps tarn.htm");
    require(rig.files.replaced().empty(), "a refusal replaces nothing");
  } else {
    require(tarn::test::isBuilt(result), "the build completes");
    require(rig.files.replaced() == std::vector<std::string>{"tarn.htm"},
            "the build replaces tarn.htm alone");
  }
  return {result, rig.files.text("tarn.htm")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::fuzz;
  std::string file(reinterpret_cast<const char*>(data), size);
  // The loaded text ends at the first end-of-text byte.
  std::string loaded = file.substr(0, file.find('\x1a'));
  // Refused: a file too large, one that holds site-search entries, or one
  // with no link ('>') to build.
  bool refused = size > tarn::kMaxFileBytes || lineBegins(loaded, "urlsArray[", false) ||
                 lineBegins(loaded, "namesArray[", false) || loaded.find('>') == std::string::npos;

  Build plain = build(file, 1, refused);
  Build packed = build(file, 0, refused);
  if (refused) return 0;
  require(packed.page == compressed(plain.page), "compression drops exactly the CRs and LFs");
  if (loaded.find('\0') == std::string::npos) checkLinkList(loaded, plain.page);
  return 0;
}
