/*
 * Builds the TODAY search page from links made by hand and checks its elements, escaping, content
 * policy, size and behaviour when memory runs out. collected() turns address and text pairs into
 * the items that the page builder takes, pageOf() builds a page from them, and elements() and
 * between() cut out the part a test looks at. The last test goes through buildPage instead, from
 * an append file to tarn.htm.
 */
#include "pages/today_search.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/text.h"
#include "html/visible_text.h"
#include "pages/build_rig.h"
#include "pages/sha256.h"
#include "pages/today_search_script.h"
#include "runs/build.h"

namespace tarn {
namespace {

using test::Rig;
using test::TestMemory;

/// Links as the reader gives them, in the order given: a link equal to the
/// one before it is a repeat (chunk 1); each key what a reader sees of the
/// text, the pieces that the reader's key is made of; equal addresses in
/// one Ref. Their bytes stay for the whole test program.
struct Links {
  std::vector<LinkItem> items;
  Texts texts;
};

// Lays the addresses, texts and keys of all links end to end in one string and describes each by a
// Ref of offset and length. The finished string moves into a static deque because the returned
// Texts only points at the bytes: adding to the end of a deque leaves its elements where they are,
// while a vector could move them when it grows.
Links collected(const std::vector<std::pair<std::string, std::string>>& links) {
  static std::deque<std::string> kept;
  std::string bytes;
  Links out;
  const auto ref = [&bytes](const std::string& piece) {
    const Ref at{static_cast<std::uint32_t>(bytes.size()),
                 static_cast<std::uint32_t>(piece.size())};
    bytes += piece;
    return at;
  };
  std::map<std::string, Ref> addresses;
  for (std::size_t i = 0; i < links.size(); ++i) {
    // Equal addresses share the Ref of the first one. For {"a", "A"}, {"a", "B"} the first link
    // takes address {0,1}, text {1,1} and key {2,1}. The second still adds its "a" at offset 3,
    // but try_emplace keeps {0,1}, and only its text {4,1} and key {5,1} are new.
    const Ref address = addresses.try_emplace(links[i].first, ref(links[i].first)).first->second;
    const Ref text = ref(links[i].second);
    std::string seen;
    html::forEachVisiblePiece(
        bytesOf(links[i].second),
        [&seen](std::span<const std::uint8_t> piece) { seen += textOf(piece); });
    const Ref key = ref(seen);
    // Only the direct neighbour counts, and both address and text must match: of the links x, y, x
    // none is a repeat.
    const std::uint64_t repeat = i > 0 && links[i] == links[i - 1] ? 1 : 0;
    out.items.push_back({repeat, key, text, address});
  }
  kept.push_back(bytes);
  // The view has to be taken from the stored copy, since the local `bytes` ends with this call.
  out.texts = {bytesOf(kept.back()), {}};
  return out;
}

BuiltPage build(const Links& links, std::string_view title, Memory& memory) {
  return buildTodaySearchPage(links.items, links.texts, title, memory);
}

// Copies the text into a string of its own, so that the page can be used after `memory` is gone.
// The outcome is checked here, which spares the callers that only look at the text.
std::string pageOf(const Links& links, std::string_view title = "Search site") {
  TestMemory memory;
  const BuiltPage page = build(links, title, memory);
  EXPECT_EQ(page.result.outcome, BuildOutcome::built);
  return {page.text.begin(), page.text.end()};
}

/// The lines of the page's template.
std::vector<std::string> elements(const std::string& page) {
  const std::string open = "<template id=\"links\">\n";
  const std::size_t from = page.find(open) + open.size();
  // The first closing tag is taken as the end. A link text that brought an unescaped "</template>"
  // into the page would cut the list short, and the comparison in the calling test would fail.
  const std::size_t to = page.find("</template>");
  std::vector<std::string> lines;
  for (std::size_t at = from; at < to;) {
    const std::size_t end = page.find('\n', at);
    lines.push_back(page.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string between(const std::string& page, const std::string& open, const std::string& close) {
  const std::size_t from = page.find(open) + open.size();
  return page.substr(from, page.find(close, from) - from);
}

// Tags and comments are dropped, character references are decoded, runs of blanks and control
// characters shrink to one blank, and the rest is escaped again: '<' and '&' in text, the double
// quote too in addresses, while '>' stays. So "Box&lt;T&gt;" comes out as "Box&lt;T>". Three rows,
// such as "sevennn  abc", have a double blank at offsets 7 and 8, across the border between the
// first eight bytes and the next.
TEST(TodaySearchPage, WritesEachLinkAsItsVisibleTextEscaped) {
  const struct {
    std::string address, text, element;
  } cases[] = {
      {"http://a.example/", "Git <b>rebase</b> &amp; more",
       "<a href=\"http://a.example/\">Git rebase &amp; more</a>"},
      {"http://b.example/?a=1&amp;b=\"2\"", "Box&lt;T&gt;",
       "<a href=\"http://b.example/?a=1&amp;b=&quot;2&quot;\">Box&lt;T></a>"},
      {"http://c.example/", "</template><script>alert(1)</script>",
       "<a href=\"http://c.example/\">alert(1)</a>"},
      {"http://d.example/", "&lt;/template&gt;&lt;img src=x onerror=alert(2)&gt;",
       "<a href=\"http://d.example/\">&lt;/template>&lt;img src=x onerror=alert(2)></a>"},
      {"http://e.example/", "Caf&eacute; &#8217;s <!-- note -->docs",
       "<a href=\"http://e.example/\">Café ’s docs</a>"},
      {"http://f.example/", "  two\r\n\tlines  ", "<a href=\"http://f.example/\">two lines</a>"},
      {"http://g.example/", "a < b > c", "<a href=\"http://g.example/\">a &lt; b > c</a>"},
      {"http://h.example/\"><script>alert(3)</script>", "Quote",
       "<a href=\"http://h.example/&quot;><script>alert(3)</script>\">Quote</a>"},
      {"http://j.example/", "seven b  crossing the eighth byte",
       "<a href=\"http://j.example/\">seven b crossing the eighth byte</a>"},
      {"http://m.example/", "sixteen  letters",
       "<a href=\"http://m.example/\">sixteen letters</a>"},
      {"http://n.example/", "sevennn  abc", "<a href=\"http://n.example/\">sevennn abc</a>"},
      {"http://k.example/", "a long text\x01with a control",
       "<a href=\"http://k.example/\">a long text with a control</a>"},
      {"http://l.example/", "one !! two ! three",
       "<a href=\"http://l.example/\">one !! two ! three</a>"},
      {"", "A line that is no link", "<a>A line that is no link</a>"},
      {"http://i.example/", "<img src=x>", "<a href=\"http://i.example/\"></a>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(elements(pageOf(collected({{c.address, c.text}}))),
              std::vector<std::string>{c.element})
        << c.text;
}

TEST(TodaySearchPage, LinksOnlyTheSchemesOfPagesAndMessages) {
  const struct {
    std::string address;
    bool linked;
    std::string written;
  } cases[] = {
      {"http://a.example/", true, "http://a.example/"},
      {"HTTPS://a.example/", true, "HTTPS://a.example/"},
      {"ftp://a.example/f.zip", true, "ftp://a.example/f.zip"},
      {"MailTo:club@a.example", true, "MailTo:club@a.example"},
      {"docs/a.html", true, "docs/a.html"},
      {"/rooted", true, "/rooted"},
      {"#top", true, "#top"},
      {"?q=walks", true, "?q=walks"},
      {"//other.example/x", true, "//other.example/x"},
      {"./javascript:x", true, "./javascript:x"},
      {"javascript:alert(1)", false, "javascript:alert(1)"},
      {" \x01javascript:alert(1)", false, "javascript:alert(1)"},
      {"java&#x09;script:alert(1)", false, "javascript:alert(1)"},
      {"jav\tascript:alert(1)", false, "javascript:alert(1)"},
      {"&#106;avascript&colon;alert(1)", false, "javascript:alert(1)"},
      {"vbscript:msgbox(1)", false, "vbscript:msgbox(1)"},
      {"data:text/html,x", false, "data:text/html,x"},
      {"file:///etc/passwd", false, "file:///etc/passwd"},
      {"tel:+441234", false, "tel:+441234"},
      {"c:\\walks\\index.htm", false, "c:\\walks\\index.htm"},
      {"https\n://a.example/", true, "https://a.example/"},
  };
  for (const auto& c : cases) {
    // A refused address is still shown to the reader, as a title, but gives nothing to follow.
    const std::string attribute = c.linked ? "href" : "title";
    EXPECT_EQ(elements(pageOf(collected({{c.address, "Text"}}))),
              std::vector<std::string>{"<a " + attribute + "=\"" + c.written + "\">Text</a>"})
        << c.address;
  }
}

// A repeat of the link before it is left out: a link without an address,
// which is an element of its own, is written once.
TEST(TodaySearchPage, GivesOneElementForEachAddress) {
  const std::string page = pageOf(collected({
      {"http://a.example/", "One"},
      {"http://b.example/", "Two"},
      {"http://a.example/", "Three"},
      {"http://a.example/", "<b>One</b>"},
      {"http://c.example/", "<img src=c.gif>"},
      {"http://c.example/", "Cee"},
      {"", "Plain"},
      {"", "Plain"},
      {"", "<BODY>"},
      {"", "Plain too"},
      {"http://A.example/", "Four"},
  }));
  // An element stands where its address first came and joins the different visible texts with a
  // dot. "<b>One</b>" adds nothing because its visible text "One" is already there, and the image
  // of c.example has no visible text to add. "<BODY>" has neither address nor visible text and
  // gives no element. Addresses that differ in case stay apart.
  EXPECT_EQ(elements(page), (std::vector<std::string>{
                                "<a href=\"http://a.example/\">One · Three</a>",
                                "<a href=\"http://b.example/\">Two</a>",
                                "<a href=\"http://c.example/\">Cee</a>",
                                "<a>Plain</a>",
                                "<a>Plain too</a>",
                                "<a href=\"http://A.example/\">Four</a>",
                            }));
  TestMemory memory;
  // The result counts the elements written, not the links given: three links with two of them
  // joined make 2.
  EXPECT_EQ(
      build(collected({{"http://a.example/", "One"}, {"http://a.example/", "Two"}, {"", "Three"}}),
            "t", memory)
          .result,
      (BuildResult{BuildOutcome::built, 0, 2}));
}

TEST(TodaySearchPage, TitlesAndHeadsThePageEscaped) {
  const struct {
    std::string title, written;
  } cases[] = {
      {"Search docs", "Search docs"},
      {"R&D <notes>", "R&amp;D &lt;notes>"},
      {"Caf\xe9", "Caf\uFFFD"},
  };
  // The title appears in two places, and both must be escaped alike. The lone byte E9 is not valid
  // UTF-8, so it becomes U+FFFD.
  for (const auto& c : cases) {
    const std::string page = pageOf(collected({{"http://a.example/", "A"}}), c.title);
    EXPECT_EQ(between(page, "<title>", "</title>"), c.written);
    EXPECT_EQ(between(page, "<h1>", "</h1>"), c.written);
  }
}

// The policy is the page's first element after the character set and the
// viewport; it names the hashes of the one style and the one script, and
// nothing else may run or load.
TEST(TodaySearchPage, PolicyNamesTheHashesOfItsOwnScriptAndStyle) {
  // The link text carries a script of its own, so a tag that got through would show up in the
  // checks that the page has a single script.
  const std::string page = pageOf(collected({{"http://a.example/", "<script>x</script>"}}));
  EXPECT_TRUE(
      page.starts_with("<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">"));
  const std::string policy =
      between(page, "<meta http-equiv=\"Content-Security-Policy\" content=\"", "\">");
  const std::string style = between(page, "<style>", "</style>");
  const std::string script = between(page, "<script>", "</script>");
  // A browser hashes the exact text between the tags, so the hashes are computed here from what
  // the page holds. One blank more around the script would give another hash, and the browser
  // would not run it.
  EXPECT_EQ(policy, "default-src 'none'; script-src " + hashSource(script) + "; style-src " +
                        hashSource(style) + "; base-uri 'none'; form-action 'none'");
  EXPECT_EQ(script, kTodayScript);
  EXPECT_LT(page.find("Content-Security-Policy"), page.find("<style>"));
  // First and last match at the same place means that there is just one. The search leaves out the
  // '>' so that a tag with attributes would be found too.
  EXPECT_EQ(page.find("<style"), page.rfind("<style"));
  EXPECT_EQ(page.find("<script"), page.rfind("<script"));
  EXPECT_EQ(page.find("unsafe"), std::string::npos);
  for (const char* banned :
       {"document.write", "eval(", "innerHTML", "outerHTML", "insertAdjacentHTML", "Function("})
    EXPECT_EQ(script.find(banned), std::string::npos) << banned;
}

// Everything but the links' lines is at most 16 KB, and each line holds
// what its link's bytes give, so a page is no larger than its links
// written and 16 KB.
TEST(TodaySearchPage, FixedTextStaysWithinSixteenKilobytes) {
  // Both pages in this test need the same title, because the title is part of the fixed text whose
  // size is compared.
  const std::string empty = pageOf(collected({}), "Search a folder of a long name");
  EXPECT_TRUE(elements(empty).empty());
  EXPECT_LE(empty.size(), 16u * 1024);
  const std::string page =
      pageOf(collected({{"http://a.example/", "A"}, {"b", "B"}}), "Search a folder of a long name");
  // The difference must be the two lines to the byte, so nothing outside the template may grow
  // with the links.
  EXPECT_EQ(page.size(), empty.size() + std::string("<a href=\"http://a.example/\">A</a>\n"
                                                    "<a href=\"b\">B</a>\n")
                                            .size());
}

TEST(TodaySearchPage, MemoryRefusedThrows) {
  const Links links = collected({{"http://a.example/", "A"}, {"http://a.example/", "B"}});
  // Refuses memory from the first request on, then from the second, and so on until a build
  // completes. Two links share an address so that joining their texts is also tried under refusal.
  for (int n = 1;; ++n) {
    TestMemory memory;
    memory.refuseFrom(n);
    try {
      build(links, "t", memory);
      break;
    } catch (const OutOfMemory&) {
      // The exception must come from a request that was refused, so at least `n` requests were
      // made by then.
      EXPECT_GE(memory.requests, n);
    }
  }
}

// F10 in the TODAY style with 'Site Search' YES: the folder's name or the
// title given heads the page; a refusal of the reader ends the build.
TEST(TodaySearchPage, BuildTakesTheFolderNameOrTheTitle) {
  Rig rig;
  rig.files.setFolderName("walks");
  rig.files.put("tarnapp.htl", "<A HREF=\"http://a.example/\">Fells</A><BR>\r\n");
  Settings settings;
  settings.siteSearchOption = kYes;
  settings.outputStyle = kTodayStyle;
  const struct {
    std::string title, heading;
  } cases[] = {{"", "Search walks"}, {"Club links", "Club links"}};
  for (const auto& c : cases) {
    EXPECT_EQ(buildPage({rig.files, rig.memory}, settings, c.title, rig.state.buffers, {}),
              (BuildResult{BuildOutcome::built, 0, 1}));
    const std::string page = rig.files.text("tarn.htm");
    EXPECT_EQ(between(page, "<h1>", "</h1>"), c.heading);
    EXPECT_EQ(elements(page), std::vector<std::string>{"<a href=\"http://a.example/\">Fells</a>"});
  }
  // The page builder itself accepts an empty list, as the size test shows; here the build has to
  // stop before it because the append file holds only blank lines.
  rig.files.put("tarnapp.htl", "\r\n\r\n");
  // Puts a known text in place of the page from the loop, so that an unwanted write can be told
  // from none.
  rig.files.put("tarn.htm", "old");
  EXPECT_EQ(buildPage({rig.files, rig.memory}, settings, "", rig.state.buffers, {}).outcome,
            BuildOutcome::nothingToBuild);
  EXPECT_EQ(rig.files.text("tarn.htm"), "old");
}

}  // namespace
}  // namespace tarn
