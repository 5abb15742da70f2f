// Addresses that run script, however a page writes them, collected with
// every link type, in both kinds and both outputs: none reaches a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "runs/extraction.h"
#include "support/memory_file_system.h"

namespace tarn {
namespace {

using namespace std::string_literals;

/// Addresses that a browser follows as javascript:, vbscript: or data:.
const std::vector<std::string> kDisguised = {
    "javascript:alert(1)",
    "JaVaScRiPt:alert(1)",
    "vbscript:msgbox(1)",
    "data:text/html,<b>x</b>",
    "DATA:text/html;base64,PHNjcmlwdD4=",
    "&#x6A;avascript:alert(1)",
    "&#106;avascript&#58;alert(1)",
    "&#0000106avascript:alert(1)",
    "j&#x61vascript:alert(1)",
    "java&#x09;script:alert(1)",
    "jav&#x0A;ascript:alert(1)",
    "javascript&colon;alert(1)",
    "&Tab;javascript:alert(1)",
    "data&colon;text/html,x",
    "vbscript&#58;msgbox(1)",
    "   javascript:alert(1)",
    "\x01\x02\x1f javascript:alert(1)"s,
    "java\tscript:alert(1)",
};

/// Addresses that only look like them: each type that takes such an
/// address at all keeps them.
const std::vector<std::string> kLookalikes = {
    "javascript.html",
    "dir/javascript:alert(1)",
    "&#x6aavascript:alert(1)",
    "java script:alert(1)",
};

/// The page: the link `address` (behind "http://" in types 3 and 4, whose
/// address counts on its own there), then an ordinary link the type keeps.
std::string page(int type, const std::string& address) {
  const std::string written = type == 3 || type == 4 ? "http://" + address : address;
  const std::string ordinary = type == 0 ? "mailto:club@walks.example" : "http://walks.example/";
  std::string links;
  if (!address.empty()) links = "<a href=\"" + written + "\">Bad link</a>\r\n";
  return "<html>\r\n<body>\r\n" + links + "<a href=\"" + ordinary +
         "\">Good link</a>\r\n</body>\r\n</html>\r\n";
}

struct Way {
  bool siteSearch;
  bool append;
};

/// What a run of `type` the `way` writes for a page holding `address`
/// ("" for none): the append file or the direct output file.
std::string collected(int type, Way way, const std::string& address) {
  test::MemoryFileSystem files;
  files.put("page.htm", page(type, address));
  SystemMemory memory;
  Settings settings;
  settings.urlType = static_cast<std::int16_t>(type);
  settings.siteSearchOption = way.siteSearch ? kYes : kNo;
  settings.appendOption = way.append ? kYes : kNo;
  WorkBuffers buffers;
  const ExtractionRun run = extractPage({files, memory}, settings, buffers, "page.htm", {});
  EXPECT_TRUE(run.completed());
  return files.text(way.append ? "tarnapp.htl" : "page.htl");
}

constexpr Way kWays[] = {{false, true}, {false, false}, {true, true}, {true, false}};

TEST(ScriptAddresses, AreDroppedInEveryTypeKindAndOutput) {
  for (int type = 0; type <= 5; ++type) {
    for (const Way way : kWays) {
      const std::string without = collected(type, way, "");
      ASSERT_NE(without, "") << type;
      for (const std::string& address : kDisguised)
        EXPECT_EQ(collected(type, way, address), without)
            << "type " << type << (way.siteSearch ? " entries" : " lines")
            << (way.append ? " appended: " : " direct: ") << testing::PrintToString(address);
    }
  }
}

TEST(ScriptAddresses, LookalikesAreKept) {
  // Type 0 takes every address but http ones, type 1 every one, and types
  // 3 and 4 those behind http://; type 2 takes only http ones.
  for (const int type : {0, 1, 3, 4, 5}) {
    for (const Way way : kWays) {
      const std::string without = collected(type, way, "");
      for (const std::string& address : kLookalikes)
        EXPECT_NE(collected(type, way, address), without)
            << "type " << type << (way.siteSearch ? " entries" : " lines") << ": " << address;
    }
  }
}

TEST(ScriptAddresses, TheClassicTypesWriteEveryOtherAddressAsItStands) {
  for (const int type : {0, 1}) {
    const std::string lines = collected(type, {false, true}, "&#x6aavascript:alert(1)");
    EXPECT_NE(lines.find("<A HREF=\"&#x6aavascript:alert(1)\">Bad link</A><BR>\r\n"),
              std::string::npos)
        << type;
  }
}

}  // namespace
}  // namespace tarn
