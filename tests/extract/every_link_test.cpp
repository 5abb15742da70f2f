/*
 * Feeds pages to extractEveryLink and compares the bytes it appends, either link lines or numbered
 * entries for the search page, with lines built by linkLine and entryLines. Groups that differ
 * just in page and options are tables of Case, run through one parameterized check by way of
 * extract(). Numbering, the size limit, memory refusals and long lines have tests of their own,
 * and SamplePage compares whole pages with stored results. Expected addresses depend on the kind
 * of output: for the append file relative ones are rewritten from the page's folder, while a
 * direct output file keeps them as written unless the page has a usable base.
 */
#include "extract/every_link.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/limits.h"
#include "support/line_forms.h"
#include "support/rig.h"

namespace tarn {
namespace {

using test::entryLines;
using test::linkLine;

// The defaults describe link lines for the append file, with tags left out of the texts. A case
// names just what differs from that.
struct Options {
  bool siteSearch = false;
  bool withTags = false;
  bool toAppendFile = true;
  // Two folders deep, so that ../ can stay inside docs or leave it. The "docs/api/" in expected
  // addresses comes from here.
  std::string pagePath = "docs/api/index.html";
  // The last number already used: the first entry gets lastApp + 1.
  std::int16_t lastApp = 0;
};

struct Result {
  ExtractOutcome outcome;
  std::string out;
  // How many entry numbers the pass used up, which stays 0 for link lines.
  std::uint16_t numbersGiven;
};

// Runs one pass with an empty output and ordinary memory. The output is handed back whatever the
// outcome, so a test can also look at what a stopped pass had written.
Result extract(const std::string& page, const Options& run) {
  Settings settings;
  settings.siteSearchOption = run.siteSearch ? kYes : kNo;
  settings.urlWordOption = run.withTags ? kYes : kNo;
  settings.lastAppNumber = run.lastApp;
  SystemMemory memory;
  std::vector<std::uint8_t> out;
  // Copied by the string's length, not up to a zero byte, so the UTF-16 page with its zero bytes
  // arrives whole.
  const std::vector<std::uint8_t> bytes(page.begin(), page.end());
  const Extraction extraction =
      extractEveryLink(bytes, settings, run.pagePath, run.toAppendFile, memory, out);
  return {extraction.outcome, std::string(out.begin(), out.end()), extraction.numbersGiven};
}

struct Case {
  // Becomes part of the test's name, so it must be unique within its table and hold just letters,
  // digits and underscores.
  const char* what;
  std::string page;
  Options run;
  std::string out;
};

// GoogleTest calls this to show the parameter of a failed test; without it a Case would appear as
// a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.page; }

// The tables below share this fixture and its single test body; the prefix given to each
// INSTANTIATE_TEST_SUITE_P tells their tests apart.
class EveryLink : public testing::TestWithParam<Case> {};

TEST_P(EveryLink, WritesTheLinksItKeeps) {
  const Result result = extract(GetParam().page, GetParam().run);
  // Every table row has to end in ok, so a page that runs into the number limit needs a test of
  // its own.
  EXPECT_EQ(result.outcome, ExtractOutcome::ok);
  EXPECT_EQ(result.out, GetParam().out);
}

std::string name(const testing::TestParamInfo<Case>& info) { return info.param.what; }

// A const object may go without an initializer here because every member of Options has a default
// value.
const Options kAppend;
const Options kDirect{.toAppendFile = false};
const Options kEntries{.siteSearch = true};
// Designated initializers must follow the order of the members, so siteSearch stands before
// toAppendFile.
const Options kDirectEntries{.siteSearch = true, .toAppendFile = false};

// Relative addresses are joined to the page's folder and their dots resolved: docs/api/ with
// ../../../u climbs one step past the top and gives ../u. An address with a scheme stays
// untouched, even its "a/../b". A fragment or query alone needs the page's name as well. The
// page's path is a file name, so #, ?, %, brackets, colon and blank in it are percent-encoded; a
// bare # would start a fragment too early. Line ends and control bytes inside an address vanish,
// but the blank in "c d.html" stays.
INSTANTIATE_TEST_SUITE_P(
    Addresses, EveryLink,
    testing::Values(
        Case{"relative_gets_the_pages_folder", "<a href=faq.html>FAQ</a>", kAppend,
             linkLine("docs/api/faq.html", "FAQ")},
        Case{"fragment_and_query_get_the_pages_name_too", "<a href=#top>T</a><a href=?q=1>Q</a>",
             kAppend,
             linkLine("docs/api/index.html#top", "T") + linkLine("docs/api/index.html?q=1", "Q")},
        Case{"dot_segments_are_resolved", "<a href=../guide/./x.html>G</a><a href=../../../u>U</a>",
             kAppend, linkLine("docs/guide/x.html", "G") + linkLine("../u", "U")},
        Case{"rooted_and_absolute_stay",
             "<a href=/r.html>R</a><a href=//cdn.example/c>C</a>"
             "<a href=HTTPS://x.example/a/../b>H</a><a href=news:comp.lang>N</a>",
             kAppend,
             linkLine("/r.html", "R") + linkLine("//cdn.example/c", "C") +
                 linkLine("HTTPS://x.example/a/../b", "H") + linkLine("news:comp.lang", "N")},
        Case{"a_page_in_the_current_folder", "<a href=faq.html>F</a>",
             Options{.pagePath = "index.htm"}, linkLine("faq.html", "F")},
        Case{"the_pages_path_as_an_address", "<a href=#t>T</a><a href=x>X</a>",
             Options{.pagePath = "my docs/a#b?%[1]:.htm"},
             linkLine("my%20docs/a%23b%3F%25%5B1%5D%3A.htm#t", "T") + linkLine("my%20docs/x", "X")},
        Case{"direct_output_keeps_relative_addresses",
             "<a href=faq.html>F</a><a href=#top>T</a><a href=../x>X</a><a href=/r>R</a>", kDirect,
             linkLine("faq.html", "F") + linkLine("#top", "T") + linkLine("../x", "X") +
                 linkLine("/r", "R")},
        Case{"trimmed_and_control_bytes_dropped_inside",
             "<a href=\" \t a\r\nb.html\x01 \n\">A</a><a href='c d.html'>C</a>", kAppend,
             linkLine("docs/api/ab.html", "A") + linkLine("docs/api/c d.html", "C")},
        Case{"quotes_and_markup_written_as_references",
             "<a href='say \"hi\".html'>S</a><a href=\"a<b>.html\">A</a>", kAppend,
             linkLine("docs/api/say &quot;hi&quot;.html", "S") +
                 linkLine("docs/api/a&lt;b&gt;.html", "A")},
        Case{"references_stay_as_written", "<a href=\"p.php?a=1&amp;b=2\">P</a>", kDirect,
             linkLine("p.php?a=1&amp;b=2", "P")}),
    name);

// The test for unwanted addresses comes after trimming and after control bytes are dropped, and it
// ignores case: "java\nscript:x" counts as javascript. A script scheme must match as a whole, so
// "javascripts:x" is kept. The word tracker counts at the very start of the address, so
// "./tracker.htm" is kept and comes out as docs/api/tracker.htm.
INSTANTIATE_TEST_SUITE_P(
    Dropped, EveryLink,
    testing::Values(
        Case{"empty_or_blank", "<a href>A</a><a href=''>B</a><a href=' \t\n'>C</a>", kAppend, ""},
        Case{"tracker_in_any_case",
             "<a href=tracker.htm>A</a><a href='  TRACKER/x'>B</a>"
             "<a href=./tracker.htm>K</a>",
             kAppend, linkLine("docs/api/tracker.htm", "K")},
        Case{"scripts_and_data",
             "<a href='javascript:go()'>A</a><a href=' JavaScript:x'>B</a>"
             "<a href='java\nscript:x'>C</a><a href=VBScript:x>D</a><a href='data:text/html,x'>E"
             "</a><a href=javascripts:x>K</a>",
             kDirect, linkLine("javascripts:x", "K")}),
    name);

// The first base with a usable href holds for the whole page, also for links in front of it, so it
// has to be known before the first line is written. A relative base is itself resolved first: ../
// from docs/api/ gives docs/, hence docs/f.html, while in a direct output file it stays ../ and
// gives ../f.html. A base that would run script, openly or written in references, is passed over,
// and the links fall back to the page's own address.
INSTANTIATE_TEST_SUITE_P(
    Bases, EveryLink,
    testing::Values(
        Case{"an_absolute_base_resolves_relative_and_rooted",
             "<base href=\"http://ex.example/d/i.html\"><a href=f.html>F</a><a href=/r>R</a>"
             "<a href=#t>T</a><a href=mailto:me@x>M</a>",
             kAppend,
             linkLine("http://ex.example/d/f.html", "F") + linkLine("http://ex.example/r", "R") +
                 linkLine("http://ex.example/d/i.html#t", "T") + linkLine("mailto:me@x", "M")},
        Case{"the_same_in_a_direct_output_file",
             "<base href=\"http://ex.example/d/\"><a href=f>F</a>", kDirect,
             linkLine("http://ex.example/d/f", "F")},
        Case{"a_relative_base_from_the_pages_address", "<base href=../><a href=f.html>F</a>",
             kAppend, linkLine("docs/f.html", "F")},
        Case{"a_relative_base_from_beside_the_page", "<base href=../><a href=f.html>F</a>", kDirect,
             linkLine("../f.html", "F")},
        Case{"a_rooted_base", "<base href=/site/><a href=f.html>F</a><a href=//h/x>H</a>", kAppend,
             linkLine("/site/f.html", "F") + linkLine("//h/x", "H")},
        Case{"a_base_behind_the_links_counts_for_them",
             "<a href=f.html>F</a><p><a href=g.html>G</a><base href=\"http://ex.example/\">",
             kAppend,
             linkLine("http://ex.example/f.html", "F") + linkLine("http://ex.example/g.html", "G")},
        Case{"only_the_first_base_with_an_href",
             "<base target=x><base href=' http://a.example/ '><base href=http://b.example/>"
             "<a href=f>F</a>",
             kAppend, linkLine("http://a.example/f", "F")},
        Case{"a_base_that_runs_script_is_passed_over",
             "<base href='javascript:x/'><a href=f>F</a><a href=http://h/>H</a>", kAppend,
             linkLine("docs/api/f", "F") + linkLine("http://h/", "H")},
        Case{"a_base_written_with_references_passed_over",
             "<base href='&#x6A;avascript:alert(1)//'><a href=f>F</a>", kAppend,
             linkLine("docs/api/f", "F")},
        Case{"a_base_read_in_its_decoded_form",
             "<base href='http&#58;//ex.example/d/'><a href=/r>R</a><a href=f>F</a>", kAppend,
             linkLine("http://ex.example/r", "R") + linkLine("http://ex.example/d/f", "F")},
        // A relative address is resolved as the browser decodes it; a link
        // line gets the result with its '&' written back.
        Case{"a_relative_address_resolved_in_its_decoded_form",
             "<base href=\"http://ex.example/d/\"><a href='&#x2F;x'>X</a>"
             "<a href='&sol;&sol;h.example/y'>Y</a><a href='p?a=1&amp;b=2'>P</a>"
             "<a href='q?a=1&b=2'>Q</a><a href='caf&eacute;'>C</a>",
             kAppend,
             linkLine("http://ex.example/x", "X") + linkLine("http://h.example/y", "Y") +
                 linkLine("http://ex.example/d/p?a=1&amp;b=2", "P") +
                 linkLine("http://ex.example/d/q?a=1&b=2", "Q") +
                 linkLine("http://ex.example/d/caf\xC3\xA9", "C")},
        Case{"the_same_beside_the_page", "<a href='&#47;r'>R</a><a href='s&#47;t'>S</a>", kAppend,
             linkLine("&#47;r", "R") + linkLine("docs/api/s/t", "S")}),
    name);

// The decoded form decides: absolute or relative, kept or dropped; link
// lines keep the form as written, entries get the decoded one.
INSTANTIATE_TEST_SUITE_P(
    Decoded, EveryLink,
    testing::Values(
        Case{"a_mail_address_written_in_references",
             "<a href='&#109;&#97;&#105;&#108;&#116;&#111;&#58;me&#64;example.com'>M</a>", kAppend,
             linkLine("&#109;&#97;&#105;&#108;&#116;&#111;&#58;me&#64;example.com", "M")},
        Case{"its_entry_decoded",
             "<a href='&#109;&#97;&#105;&#108;&#116;&#111;&#58;me&#64;example.com'>M</a>", kEntries,
             entryLines(1, "mailto:me@example.com", "M")},
        Case{"an_absolute_address_with_a_reference_for_its_colon",
             "<a href='http&#58;//x.example/a?b=1&amp;c=2'>H</a>", kAppend,
             linkLine("http&#58;//x.example/a?b=1&amp;c=2", "H")},
        Case{"its_entry_decoded_too", "<a href='http&#58;//x.example/a?b=1&amp;c=2'>H</a>",
             kEntries, entryLines(1, "http://x.example/a?b=1&c=2", "H")},
        Case{"a_rooted_address_in_references", "<a href='&#47;r.html'>R</a>", kAppend,
             linkLine("&#47;r.html", "R")},
        Case{"a_relative_entry_resolved_decoded", "<a href='a&amp;b.html'>A</a>", kEntries,
             entryLines(1, "./docs/api/a&b.html", "A")},
        Case{"a_query_name_stays", "<a href='p?a=1&copy=2'>P</a>", kEntries,
             entryLines(1, "./docs/api/p?a=1&copy=2", "P")},
        Case{"an_entry_that_would_run_script_in_the_search_page",
             "<a href='&amp;#106;avascript:x'>J</a><a href=http://k/>K</a>", kDirectEntries,
             entryLines(1, "http://k/", "K")},
        // A control byte inside is dropped from the written form, which then
        // runs script (I); one written as a reference stays as written, and a
        // browser reads it as an address without a scheme (J).
        Case{"disguised_scripts",
             "<a href='&#x6A;avascript:alert(1)'>A</a><a href='&#106;avascript&#58;x'>B</a>"
             "<a href='java&#x09;script:x'>C</a><a href='javascript&colon;x'>D</a>"
             "<a href='&Tab;javascript:x'>E</a><a href='jav&#x0A;ascript:x'>F</a>"
             "<a href='data&colon;text/html,x'>G</a><a href='vbscript&#58;x'>H</a>"
             "<a href='java\x01script:x'>I</a><a href='java&#1;script:x'>J</a>"
             "<a href='./javascript:x'>K</a>",
             kDirect, linkLine("java&#1;script:x", "J") + linkLine("./javascript:x", "K")}),
    name);

// Pages in other character sets than UTF-8 come out in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    CharacterSets, EveryLink,
    testing::Values(Case{"shift_jis",
                         "<meta charset=shift_jis><a href='\x95\x5c.html'>\x83\x54\x95\x5c</a>",
                         kDirect, linkLine("表.html", "サ表")},
                    Case{"windows_1252_without_a_meta", "<a href=x>Caf\xe9 \x80</a>", kDirect,
                         linkLine("x", "Café €")},
                    Case{"utf16le", std::string("\xff\xfe<\0a\0 \0h\0r\0e\0f\0=\0x\0>\0\xe9\0", 24),
                         kDirect, linkLine("x", "é")}),
    name);

TEST(EveryLink, APageInASetTheSystemCannotConvertIsReadAsWindows1252) {
  Settings settings;
  SystemMemory memory;
  std::vector<std::uint8_t> out;
  // Both names lead to the same reading of byte E9 as é. The difference is that latin1 is a known
  // name for that set, while iso-2022-kr is one the pass has to replace.
  for (const bool known : {true, false}) {
    const std::string page = std::string("<meta charset=") + (known ? "latin1" : "iso-2022-kr") +
                             "><a href=x>Caf\xe9</a>";
    const std::vector<std::uint8_t> bytes(page.begin(), page.end());
    // The pass appends to the output, so the first round's line would otherwise stand in front of
    // the second's.
    out.clear();
    const Extraction extraction = extractEveryLink(bytes, settings, "p.htm", false, memory, out);
    EXPECT_EQ(std::string(out.begin(), out.end()), linkLine("x", "Café"));
    // The flag reports the fallback alone: it stays false for latin1, although that page is read
    // the same way.
    EXPECT_EQ(extraction.readAsWindows1252, !known);
  }
}

// Entries hold the address and text inside double quotes, so a quote in a text turns into an
// apostrophe and one in an address into &quot;. Relative addresses get "./" in front unless they
// begin with a dot or slash: "#top" becomes "./#top", "../u.html" stays. A link whose scheme the
// search page cannot link is left out and takes no number, so MAILTO gets 2 after ftp although
// other links stand around it. A text that is empty once its tags are gone becomes "!!".
INSTANTIATE_TEST_SUITE_P(
    Entries, EveryLink,
    testing::Values(
        Case{"numbered_from_last_app",
             "<a href=http://x.example/>X</a><a href=https://y.example/>Y</a>",
             Options{.siteSearch = true, .lastApp = 41},
             entryLines(42, "http://x.example/", "X") + entryLines(43, "https://y.example/", "Y")},
        Case{"relative_addresses_get_dot_slash",
             "<a href=faq.html>F</a><a href=../u.html>U</a><a href=/r.html>R</a>"
             "<a href=./t.html>T</a>",
             kEntries,
             entryLines(1, "./docs/api/faq.html", "F") + entryLines(2, "./docs/u.html", "U") +
                 entryLines(3, "/r.html", "R") + entryLines(4, "./docs/api/t.html", "T")},
        Case{"in_a_direct_output_file_as_written_then_dot_slash",
             "<a href=faq.html>F</a><a href=../u.html>U</a><a href=#top>T</a>", kDirectEntries,
             entryLines(1, "./faq.html", "F") + entryLines(2, "../u.html", "U") +
                 entryLines(3, "./#top", "T")},
        Case{"only_schemes_the_search_page_links",
             "<a href=ftp://f.example/>F</a><a href=MAILTO:me@x>M</a><a href=news:x>N</a>"
             "<a href=tel:123>T</a><a href=irc://x>I</a>",
             kEntries, entryLines(1, "ftp://f.example/", "F") + entryLines(2, "MAILTO:me@x", "M")},
        Case{"a_base_scheme_the_search_page_cannot_link",
             "<base href=gopher://g.example/><a href=x>X</a>", kEntries, ""},
        Case{"quotes_become_apostrophes_and_empty_texts_bangs",
             "<a href=\"q\">Say \"hi\"</a><a href=e><img src=\"i.gif\"></a>", kEntries,
             entryLines(1, "./docs/api/q", "Say 'hi'") + entryLines(2, "./docs/api/e", "!!")},
        Case{"url_word_yes_keeps_the_tags_quotes_as_apostrophes",
             "<a href=e><img src=\"i.gif\"> <b>Big</b></a>",
             Options{.siteSearch = true, .withTags = true},
             entryLines(1, "./docs/api/e", "<img src='i.gif'> <b>Big</b>")},
        Case{"an_address_quote_stays_a_reference", "<a href='a\"b'>A</a>", kEntries,
             entryLines(1, "./docs/api/a&quot;b", "A")}),
    name);

// Line ends and runs of blanks shrink to one blank, and blanks at both ends go. A <br> becomes a
// blank even where the other tags are kept, and a line end inside a kept tag becomes a blank too.
// With URL WORD NO a bare < is written as &lt;, while &amp; stays as it is. An empty text stays
// empty in a link line; "!!" is for entries.
INSTANTIATE_TEST_SUITE_P(
    Texts, EveryLink,
    testing::Values(Case{"url_word_no",
                         "<a href=p>\n  <b>Bold</b>\n  and <i>it</i>&amp; a<br>b < c\n</a>",
                         kDirect, linkLine("p", "Bold and it&amp; a b &lt; c")},
                    Case{"url_word_yes",
                         "<a href=p>\n  <b>Bold</b>\n  and <i\nclass=x>it</i><br>b\n</a>",
                         Options{.withTags = true, .toAppendFile = false},
                         linkLine("p", "<b>Bold</b> and <i class=x>it</i> b")},
                    Case{"an_empty_text_in_a_link_line", "<a href=p><img src=x></a>", kDirect,
                         linkLine("p", "")}),
    name);

// The bytes written as references are found wherever they stand in a long
// address, and bytes near them in value stay as they are.
TEST(EveryLink, MarkupInAnAddressIsFoundAtEveryPlace) {
  // Bytes from 80h on, in UTF-8 so that the page is read as it stands; the
  // markup goes between its characters.
  const std::string near = "!#;=?\xC2\xA2\xC2\xBC\xC2\xBE";
  // The neighbours are chosen by value: ! and # are 21h and 23h around the quote's 22h, and ; = ?
  // lie around < and > at 3Ch and 3Eh. The second bytes A2, BC and BE are the three markup bytes
  // with the top bit set, so a search that loses this bit would be caught here.
  for (const char markup : {'"', '<', '>'}) {
    const std::string reference = markup == '"' ? "&quot;" : markup == '<' ? "&lt;" : "&gt;";
    // The address is 3 x 11 = 33 bytes long. The bound is inclusive so that the markup also comes
    // once after the last byte.
    for (std::size_t at = 0; at <= 3 * near.size(); ++at) {
      std::string address = near + near + near;
      // Within a character the page would no longer be UTF-8.
      if (at < address.size() && (address[at] & 0xC0) == 0x80) continue;
      // Copied before the markup goes in, so that both strings are changed at the same offset: one
      // gets the byte, the other its reference.
      std::string written = address;
      address.insert(at, 1, markup);
      written.insert(at, reference);
      // The attribute is put in the other kind of quote, since a double quote inside double quotes
      // would end the address there.
      const char quote = markup == '"' ? '\'' : '"';
      const std::string page = std::string("<a href=") + quote + address + quote + ">A</a>";
      EXPECT_EQ(extract(page, kDirect).out, linkLine(written, "A")) << markup << " at " << at;
    }
  }
}

// Lines longer than the room a line is usually put together in, among
// short ones, as link lines and as entries.
TEST(EveryLink, LongLinesAmongShortOnes) {
  // The address and the text are each made long, so neither part may count on the usual room. The
  // short links before and after show that the lines around a long one come out whole and in
  // order.
  const std::string path(300, 'p');
  const std::string text(2000, 't');
  const std::string page =
      "<a href=s>S</a><a href='http://h/" + path + "\"<>'>" + text + "</a><a href=u>U</a>";
  // The three markup bytes at the end grow to 6 + 4 + 4 = 14, so the written address is longer
  // than the one in the page: 9 + 300 + 14 = 323 bytes.
  const std::string address = "http://h/" + path + "&quot;&lt;&gt;";
  EXPECT_EQ(extract(page, kDirect).out,
            linkLine("s", "S") + linkLine(address, text) + linkLine("u", "U"));
  EXPECT_EQ(extract(page, kEntries).out, entryLines(1, "./docs/api/s", "S") +
                                             entryLines(2, address, text) +
                                             entryLines(3, "./docs/api/u", "U"));
}

TEST(EveryLink, EachEntryTakesANumberAndLinkLinesNone) {
  const std::string page = "<a href=a>A</a><a href=b>B</a>";
  // The Last APP of 7 must have no effect here, because link lines carry no number.
  EXPECT_EQ(extract(page, Options{.lastApp = 7}).numbersGiven, 0);
  // 149 is the last number used, so the two entries get 150 and 151.
  const Result entries = extract(page, Options{.siteSearch = true, .lastApp = 149});
  EXPECT_EQ(entries.out,
            entryLines(150, "./docs/api/a", "A") + entryLines(151, "./docs/api/b", "B"));
  EXPECT_EQ(entries.numbersGiven, 2);
}

// 9999 is the highest number an entry may have. Starting from 9998, link a still gets it, link b
// would need 10000, and link c is not reached.
TEST(EveryLink, AnEntryPastTheLimitStopsThePass) {
  const Result result = extract("<a href=a>A</a><a href=b>B</a><a href=c>C</a>",
                                Options{.siteSearch = true, .lastApp = 9998});
  EXPECT_EQ(result.outcome, ExtractOutcome::entryNumberTooLarge);
  // Counts the refused number as well: one for the finished entry and one for the entry that broke
  // off.
  EXPECT_EQ(result.numbersGiven, 2);
  // The pass writes the opening of an entry before it finds the number too large, so the output
  // ends in a piece of a line. Whoever calls it must look at the outcome before using the output.
  EXPECT_EQ(result.out, entryLines(9999, "./docs/api/a", "A") + "urlsArray[");
}

TEST(EveryLink, ALateBaseDecidesWhichEntriesThereAre) {
  // Without the base the second link would pass the limit; with it, neither
  // link is one the search page can link.
  const Result result = extract("<a href=a>A</a><a href=b>B</a><base href=gopher://g.example/>",
                                Options{.siteSearch = true, .lastApp = 9998});
  // If links were numbered before the base behind them was known, the second one would reach 10000
  // and the outcome would be entryNumberTooLarge.
  EXPECT_EQ(result.outcome, ExtractOutcome::ok);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.numbersGiven, 0);
}

// The links run p0, p1, p2 and so on, each on its own line with the text x, so the size of the
// output grows evenly with count.
std::string manyLinks(std::size_t count) {
  std::string page;
  for (std::size_t i = 0; i < count; ++i) page += "<a href=p" + std::to_string(i) + ">x</a>\n";
  return page;
}

TEST(EveryLink, WritingStopsPastWhatTheAppendFileTakes) {
  // Each link line of these is more than 30 bytes long: together past the limit.
  const std::size_t links = kMaxFileBytes / 30;
  const std::string page = manyLinks(links);
  // Both runs get the same page, so the difference in their output comes from toAppendFile alone.
  const Result appended = extract(page, kAppend);
  const Result direct = extract(page, kDirect);
  // The size is looked at between lines: the line that crosses the limit is finished and then
  // writing stops. The output therefore ends in a whole line and passes the limit by less than 64
  // bytes, more than one such line needs.
  EXPECT_GT(appended.out.size(), kMaxFileBytes);
  EXPECT_LT(appended.out.size(), kMaxFileBytes + 64);
  EXPECT_TRUE(appended.out.ends_with("</A><BR>\r\n"));
  // Each link line ends in one line feed, so counting them counts the links: a direct output file
  // gets every one, without this limit.
  EXPECT_EQ(static_cast<std::size_t>(std::count(direct.out.begin(), direct.out.end(), '\n')),
            links);
}

TEST(EveryLink, AppendsToWhatTheOutputHolds) {
  Settings settings;
  SystemMemory memory;
  // A byte already in the output must stay in front, which lets a caller collect several passes in
  // one vector.
  std::vector<std::uint8_t> out = {'x'};
  const std::string page = "<a href=p>P</a>";
  const std::vector<std::uint8_t> bytes(page.begin(), page.end());
  extractEveryLink(bytes, settings, "index.htm", true, memory, out);
  EXPECT_EQ(std::string(out.begin(), out.end()), std::string("x").append(linkLine("p", "P")));
}

// Repeats the same pass with a higher refusal point each round until it gets through. Each earlier
// round must end in OutOfMemory; any other exception leaves the loop and fails the test.
TEST(EveryLink, EveryBufferGrowsThroughTheGrant) {
  // Enough links that the buffers have to grow during the pass.
  const std::string page = manyLinks(200);
  const std::vector<std::uint8_t> bytes(page.begin(), page.end());
  for (int refused = 1;; ++refused) {
    Settings settings;
    test::TestMemory memory;
    memory.refuseFrom(refused);
    // New in each round, like the memory, so room gained in an earlier round cannot hide a request
    // in this one.
    std::vector<std::uint8_t> out;
    try {
      extractEveryLink(bytes, settings, "docs/index.htm", true, memory, out);
      // Reached in the first round that succeeds. More than 3 means that rounds 1, 2 and 3 were
      // refused; a buffer growing without asking would let the pass through earlier.
      EXPECT_GT(refused, 3);
      break;
    } catch (const OutOfMemory&) {
    }
  }
}

// Opened as binary so that the CR LF of the link lines reaches the comparison unchanged. A file
// that cannot be opened fails the test with its path, and the read then gives an empty string.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

// The parameter is a page's path below tests/html/pages, and serves both to find the file and as
// the page's path for the pass.
class SamplePage : public testing::TestWithParam<std::string> {};

// Pages written like those of today's sites, appended as link lines with
// URL WORD NO from the folder they stand in; the lines expected were
// checked by hand against the pages.
TEST_P(SamplePage, GivesTheLinkLinesExpected) {
  const std::string pages = std::string(TARN_SOURCE_DIR) + "/tests/html/pages/";
  const std::string& path = GetParam();
  // Just the relative path goes to the pass, not the place on disk, so the links of
  // guide/chapter-2.html are resolved from guide/ on every machine.
  const Result result = extract(fileText(pages + path), Options{.pagePath = path});
  EXPECT_EQ(result.outcome, ExtractOutcome::ok);
  // The folder is cut off: "guide/chapter-2.html" gives "chapter-2.html" and then
  // expected/chapter-2.htl. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which
  // keeps the whole name. Since folders are dropped, two sample pages must not share a base name.
  std::string expected = path.substr(path.rfind('/') + 1);
  expected = pages + "expected/" + expected.substr(0, expected.rfind('.')) + ".htl";
  EXPECT_EQ(result.out, fileText(expected));
}

INSTANTIATE_TEST_SUITE_P(EveryLink, SamplePage,
                         testing::Values("docs-index.html", "team.html", "bookmarks.html",
                                         "minified.html", "guide/chapter-2.html"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // Test names may not hold dots, dashes or slashes, so the extension
                           // goes and the rest is replaced: "guide/chapter-2.html" becomes
                           // guide_chapter_2. Names must still differ after that.
                           std::string name = info.param.substr(0, info.param.rfind('.'));
                           for (char& c : name)
                             if (c == '-' || c == '/') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace tarn
