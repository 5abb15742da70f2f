/*
 * Runs the link extractor over small HTML pages and compares its output byte for byte, in two
 * forms: link lines, and numbered pairs of array entries when site search is on. Pages go through
 * one helper that builds new settings for each run, so no numbering carries over from one case to
 * the next. Table tests share a checker that demands success; tests of failures or of the number
 * count call the helper directly. The last suite runs each page through modes 0 to 4 in both
 * forms, because the scheme is treated differently in each combination.
 */
#include "extract/link_extractor.h"
#include "support/line_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tarn {
namespace {

using test::entryLines;
using test::linkLine;

// What one run leaves behind. The number count is kept beside the output because the two can
// disagree: an entry that is discarded at the end of the text has used a number but left no bytes.
struct Result {
  ExtractOutcome outcome;
  std::string out;
  std::uint16_t numbersGiven;
};

// Runs one extraction with its own settings, memory and output buffer. The defaults stand for
// inner tags left out and numbering that starts at 1, since the first entry gets lastApp + 1.
Result extract(const std::string& page, std::int16_t urlType, std::int16_t siteSearch,
               std::int16_t urlWord = kNo, std::int16_t lastApp = 0) {
  Settings settings;
  settings.urlType = urlType;
  settings.siteSearchOption = siteSearch;
  settings.urlWordOption = urlWord;
  settings.lastAppNumber = lastApp;
  std::vector<std::uint8_t> text(page.begin(), page.end());
  std::vector<std::uint8_t> out;
  SystemMemory memory;
  const Extraction extraction = extractLinks(text, settings, memory, out);
  // The bytes are copied into a string before the local buffer goes, which also lets a failed
  // comparison print readable text.
  return {extraction.outcome, std::string(out.begin(), out.end()), extraction.numbersGiven};
}

// One row of a table test. Site search is not part of the row: it is given once per table, so link
// lines and entries need separate tables.
struct Case {
  const char* what;
  std::int16_t urlType;
  std::int16_t urlWord;
  std::string page;
  std::string out;
};

// Works only for pages that must succeed, as it demands the outcome ok for each row. It leaves the
// last number at 0, so entries in every row count from 1. A failed row does not stop the later
// ones, and its label tells which it was.
void expectCases(std::int16_t siteSearch, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    Result r = extract(c.page, c.urlType, siteSearch, c.urlWord);
    EXPECT_EQ(r.outcome, ExtractOutcome::ok) << c.what;
    EXPECT_EQ(r.out, c.out) << c.what;
  }
}

// One address without a web scheme and three with one, the last in capitals, so a single page
// shows which links a mode keeps and what it does to the scheme's letters. The blanks between the
// links must not turn up in the output.
const std::string kSchemes =
    "<a href=\"mailto:me@x.org\">M</a> <a href=\"http://x.com\">H</a> "
    "<a href=\"https://s.com\">S</a> <a href=\"HTTP://Y.com/p\">Y</a>";

TEST(LinkExtractor, LinkLinesInEveryMode) {
  expectCases(
      kNo,
      {
          {"mode 1 keeps every address as written", 1, kNo, kSchemes,
           "<A HREF=\"mailto:me@x.org\">M</A><BR>\r\n<A HREF=\"http://x.com\">H</A><BR>\r\n"
           "<A HREF=\"https://s.com\">S</A><BR>\r\n<A HREF=\"HTTP://Y.com/p\">Y</A><BR>\r\n"},
          {"mode 0 gives up web addresses", 0, kNo, kSchemes,
           "<A HREF=\"mailto:me@x.org\">M</A><BR>\r\n"},
          {"mode 2 keeps only web addresses", 2, kNo, kSchemes,
           "<A HREF=\"http://x.com\">H</A><BR>\r\n<A HREF=\"https://s.com\">S</A><BR>\r\n"
           "<A HREF=\"HTTP://Y.com/p\">Y</A><BR>\r\n"},
          {"mode 3 recognises web addresses only and strips the scheme", 3, kNo, kSchemes,
           "<A HREF=\"x.com\">H</A><BR>\r\n<A HREF=\"s.com\">S</A><BR>\r\n"
           "<A HREF=\"Y.com/p\">Y</A><BR>\r\n"},
          {"mode 4 writes the scheme anew in small letters", 4, kNo, kSchemes,
           "<A HREF=\"http://x.com\">H</A><BR>\r\n<A HREF=\"https://s.com\">S</A><BR>\r\n"
           "<A HREF=\"http://Y.com/p\">Y</A><BR>\r\n"},
          {"a mode outside 0 to 4 works as mode 1", 7, kNo,
           "<a href=\"https://s\">S</a><a href=\"tracker.htm\">T</a><a href=\"leader.htm\">L</a>",
           "<A HREF=\"https://s\">S</A><BR>\r\n<A HREF=\"leader.htm\">L</A><BR>\r\n"},
          {"a negative mode works as mode 1", -1, kNo, "<a href=\"mailto:x\">M</a>",
           "<A HREF=\"mailto:x\">M</A><BR>\r\n"},
      });
}

// The link start is matched byte by byte, ignoring the case of letters, with one blank and a
// double quote required. A byte that breaks the match is used up: in "<a<a href=" the second '<'
// ends the first attempt and cannot begin another, so scanning goes on at "a href=" and finds
// nothing.
TEST(LinkExtractor, RecognisesOnlyTheExactLinkStart) {
  expectCases(
      kNo, {
               {"capitals", 1, kNo, "<A HREF=\"p.htm\">P</A>", "<A HREF=\"p.htm\">P</A><BR>\r\n"},
               {"two spaces", 1, kNo, "<a  href=\"p\">P</a>", ""},
               {"another attribute first", 1, kNo, "<a name=\"n\" href=\"p\">P</a>", ""},
               {"single quotes", 1, kNo, "<a href='p'>P</a>", ""},
               {"no quotes", 1, kNo, "<a href=p>P</a>", ""},
               {"two '<' hide the link", 1, kNo, "<<a href=\"p\">P</a>", ""},
               {"the byte that differed is not looked at again", 1, kNo,
                "<a<a href=\"p\">P</a><a <a href=\"q\">Q</a>", ""},
               {"further attributes are copied", 1, kNo, "<a href=\"p\" target=\"_top\">P</a>",
                "<A HREF=\"p\" target=\"_top\">P</A><BR>\r\n"},
               {"no links", 1, kNo, "<p>Just <b>text</b> &amp; a < b > c</p>", ""},
               {"a closing tag beginning with a ends the text", 1, kNo,
                "<a href=\"p\">x</abbr><a href=\"q\">y</a>",
                "<A HREF=\"p\">x</A><BR>\r\n<A HREF=\"q\">y</A><BR>\r\n"},
               {"a link inside a link's text is not found", 1, kNo,
                "<a href=\"p\">x<a href=\"q\">y</a>z</a>", "<A HREF=\"p\">xy</A><BR>\r\n"},
           });
}

TEST(LinkExtractor, DropsLinkExchangeLinks) {
  expectCases(
      kNo,
      {
          {"mode 1 drops tracker but keeps leader", 1, kNo,
           "<a href=\"Tracker.htm\">T</a><a href=\"leader.htm\">L</a>",
           "<A HREF=\"leader.htm\">L</A><BR>\r\n"},
          {"mode 0 drops both", 0, kNo,
           "<a href=\"tracker.htm\">T</a><a href=\"LEADER.htm\">L</a><a href=\"ok\">K</a>",
           "<A HREF=\"ok\">K</A><BR>\r\n"},
          {"mode 3 drops both behind the scheme", 3, kNo,
           "<a href=\"http://LEADER.com\">L</a><a href=\"http://tracker.x\">T</a>"
           "<a href=\"http://ok\">K</a>",
           "<A HREF=\"ok\">K</A><BR>\r\n"},
          {"mode 4 drops both behind the scheme", 4, kNo,
           "<a href=\"http://leader.com\">L</a><a href=\"http://Tracker.x\">T</a>", ""},
          {"in mode 2 the address starts with h, so nothing matches", 2, kNo,
           "<a href=\"http://leader.com\">L</a>", "<A HREF=\"http://leader.com\">L</A><BR>\r\n"},
          {"the text of a dropped link is not searched", 1, kNo,
           "<a href=\"tracker\"><a href=\"in\">i</a> after</a><a href=\"out\">o</a>",
           "<A HREF=\"out\">o</A><BR>\r\n"},
      });
}

TEST(LinkExtractor, DropsScriptLinksAsLinkExchangeLinks) {
  expectCases(
      kNo, {
               {"the text of a dropped link is not searched", 1, kNo,
                "<a href=\"&#x6A;avascript:x\"><a href=\"in\">i</a> after</a><a href=\"out\">o</a>",
                "<A HREF=\"out\">o</A><BR>\r\n"},
               {"mode 3 judges the address behind the scheme", 3, kNo,
                "<a href=\"http://javascript:alert(1)//\">J</a><a href=\"http://ok\">K</a>",
                "<A HREF=\"ok\">K</A><BR>\r\n"},
               {"mode 1 keeps the same address, an http one", 1, kNo,
                "<a href=\"http://javascript:alert(1)//\">J</a>",
                "<A HREF=\"http://javascript:alert(1)//\">J</A><BR>\r\n"},
               {"the scheme ends at the closing quote", 1, kNo, "<a href=\"data\">:x</a>",
                "<A HREF=\"data\">:x</A><BR>\r\n"},
           });
  // A dropped entry takes no number.
  const Result entries =
      extract("<a href=\"vbscript:x\">V</a><a href=\"a\">A</a>", 1, kYes, kNo, 6);
  // Numbering continues from 6, and the dropped link comes first, so "a" gets 7. Had the drop used
  // a number, this entry would be 8 and the count 2.
  EXPECT_EQ(entries.out, "urlsArray[7]=\"a\"\r\nnamesArray[7]=\"A\"\r\n");
  EXPECT_EQ(entries.numbersGiven, 1);
}

// The URL WORD option decides whether tags inside the link text are removed or copied. Text around
// a removed tag stays, so the blank between "</b>" and "<img" survives as the one after "Bold".
TEST(LinkExtractor, InnerTagsOfTheLinkText) {
  const std::string page = "<a href=\"p\"><b>Bold</b> <img src=\"i.gif\"></a>";
  const std::string image = "<a href=\"p\"><img src=\"i.gif\"></a>";
  // In the last row the page ends right after "</a", without a '>', and the link is still
  // complete: the closing tag is recognised by those three bytes.
  expectCases(kNo,
              {
                  {"URL WORD NO leaves them out", 1, kNo, page, "<A HREF=\"p\">Bold </A><BR>\r\n"},
                  {"URL WORD YES keeps them", 1, kYes, page,
                   "<A HREF=\"p\"><b>Bold</b> <img src=\"i.gif\"></A><BR>\r\n"},
                  {"an image alone, URL WORD NO, gives an empty text", 1, kNo, image,
                   "<A HREF=\"p\"></A><BR>\r\n"},
                  {"URL WORD YES writes the byte after '<' as it is", 1, kYes,
                   "<a href=\"p\">a<<b</a>", "<A HREF=\"p\">a<<b</A><BR>\r\n"},
              });
  // An entry never gets an empty name: "!!" takes its place, where a link line simply leaves the
  // text empty. Tags that are kept count as text, so the image then prevents the "!!".
  expectCases(
      kYes, {
                {"an image alone, URL WORD NO, gives !!", 1, kNo, image,
                 "urlsArray[1]=\"p\"\r\nnamesArray[1]=\"!!\"\r\n"},
                {"an image alone, URL WORD YES, is the text, quotes as apostrophes", 1, kYes, image,
                 "urlsArray[1]=\"p\"\r\nnamesArray[1]=\"<img src='i.gif'>\"\r\n"},
                {"an empty text gives !!", 1, kNo, "<a href=\"p\"></a>",
                 "urlsArray[1]=\"p\"\r\nnamesArray[1]=\"!!\"\r\n"},
            });
}

// An entry's address ends at its closing quote, so target="t" is lost here although a link line
// would copy it. Double quotes in the text become apostrophes because the value itself stands
// between double quotes. For http addresses modes 3 and 4 give the same entry, unlike their link
// lines.
TEST(LinkExtractor, SiteSearchEntries) {
  expectCases(kYes, {
                        {"rest of the tag passed over, quotes in the text as apostrophes", 1, kNo,
                         "<a href=\"a.htm\">A</a> <a href=\"b.htm\" target=\"t\">B \"q\"</a>",
                         "urlsArray[1]=\"a.htm\"\r\nnamesArray[1]=\"A\"\r\n"
                         "urlsArray[2]=\"b.htm\"\r\nnamesArray[2]=\"B 'q'\"\r\n"},
                        {"mode 1 keeps the scheme", 1, kNo, "<a href=\"HTTP://x.com\">X</a>",
                         "urlsArray[1]=\"HTTP://x.com\"\r\nnamesArray[1]=\"X\"\r\n"},
                        {"mode 3 strips it", 3, kNo, "<a href=\"HTTP://x.com\">X</a>",
                         "urlsArray[1]=\"x.com\"\r\nnamesArray[1]=\"X\"\r\n"},
                        {"mode 4 strips it too", 4, kNo, "<a href=\"http://x.com\">X</a>",
                         "urlsArray[1]=\"x.com\"\r\nnamesArray[1]=\"X\"\r\n"},
                    });
}

TEST(LinkExtractor, NumbersEntriesOnFromLastApp) {
  // The last number used is 9, so the two links get 10 and 11, and the count reports how many were
  // given, not the last one.
  Result r = extract("<a href=\"a\">A</a><a href=\"b\">B</a>", 1, kYes, kNo, 9);
  EXPECT_EQ(r.out,
            "urlsArray[10]=\"a\"\r\nnamesArray[10]=\"A\"\r\n"
            "urlsArray[11]=\"b\"\r\nnamesArray[11]=\"B\"\r\n");
  EXPECT_EQ(r.numbersGiven, 2);

  // Link lines take no numbers.
  EXPECT_EQ(extract("<a href=\"a\">A</a>", 1, kNo, kNo, 9).numbersGiven, 0);
}

// Reaching the end of the text inside a link is no error: the unfinished link leaves no bytes, and
// the finished one before it stays. An inner tag cut off while tags are being removed is the
// exception, tested separately.
TEST(LinkExtractor, LinksOpenAtTheEndOfTheTextAreDropped) {
  const char* kept = "<A HREF=\"a\">A</A><BR>\r\n";
  const std::string first = "<a href=\"a\">A</a>";
  expectCases(
      kNo, {
               {"link start cut off", 1, kNo, first + "<a hr", kept},
               {"no '>'", 1, kNo, first + "<a href=\"b\"", kept},
               {"no closing tag", 1, kNo, first + "<a href=\"b\">text", kept},
               {"URL WORD YES, text ends in '<'", 1, kYes, first + "<a href=\"b\">text<", kept},
               {"URL WORD YES, text ends in \"</\"", 1, kYes, first + "<a href=\"b\">text</", kept},
               {"dropped link exchange link without a closing tag", 1, kNo,
                first + "<a href=\"tracker\">T", kept},
           });

  // An entry dropped so keeps the number it was given.
  Result r = extract("<a href=\"a\">A</a><a href=\"b", 1, kYes, kNo, 0);
  EXPECT_EQ(r.outcome, ExtractOutcome::ok);
  EXPECT_EQ(r.out, "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"A\"\r\n");
  // The second link breaks off inside its address, yet the count is 2, so the number is taken
  // before the address is complete.
  EXPECT_EQ(r.numbersGiven, 2);
  Result noText = extract("<a href=\"b\">B", 1, kYes);
  // The address was complete here and only the closing tag is missing, but the half-built entry is
  // still withheld as a whole.
  EXPECT_EQ(noText.out, "");
  EXPECT_EQ(noText.numbersGiven, 1);
}

// While tags are being removed, the '>' of an inner tag must come within 1000 bytes after its '<';
// otherwise the run fails instead of dropping the link. A trailing "</" fails too, since without
// the next byte it is not yet a closing tag and is searched for '>' like any inner tag.
TEST(LinkExtractor, InnerTagWithoutCloseIsABadCommand) {
  // The 'b' is the first byte after '<', so filler bytes take places 2 to filler + 1 and '>' comes
  // at filler + 2: 998 puts it at 1000, 999 at 1001.
  auto page = [](std::size_t filler) {
    return "<a href=\"p\">x<b" + std::string(filler, 'y') + ">t</a>";
  };
  // Hides the outer type of the same name within this test, because here the expected outcome
  // differs from row to row.
  struct Case {
    const char* what;
    std::string page;
    std::int16_t urlWord;
    ExtractOutcome outcome;
  };
  const Case cases[] = {
      {"'>' as the 1000th byte after '<'", page(998), kNo, ExtractOutcome::ok},
      {"'>' as the 1001st byte after '<'", page(999), kNo, ExtractOutcome::badCommand},
      {"URL WORD YES does not look for '>'", page(5000), kYes, ExtractOutcome::ok},
      {"inner tag open at the end of the text", "<a href=\"p\">x<b", kNo,
       ExtractOutcome::badCommand},
      {"\"</\" at the end of the text", "<a href=\"p\">x</", kNo, ExtractOutcome::badCommand},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extract(c.page, 1, kNo, c.urlWord).outcome, c.outcome) << c.what;
  // The loop compares outcomes only; this confirms that at the limit the whole tag is removed and
  // the text on both sides joined.
  EXPECT_EQ(extract(page(998), 1, kNo).out, "<A HREF=\"p\">xt</A><BR>\r\n");
}

// The highest entry number is 9999, and an entry that would go past it ends the run with an error
// of its own.
TEST(LinkExtractor, EntryNumbersStopAt9999) {
  const std::string twoLinks = "<a href=\"a\">A</a><a href=\"b\">B</a>";
  Result last = extract("<a href=\"a\">A</a>", 1, kYes, kNo, 9998);
  EXPECT_EQ(last.outcome, ExtractOutcome::ok);
  EXPECT_EQ(last.out, "urlsArray[9999]=\"a\"\r\nnamesArray[9999]=\"A\"\r\n");

  // From 9998 the first link still gets 9999 and the second fails; from 9999 and 10000 the first
  // one fails already. A negative start such as -2 is refused as well, not counted up from.
  const std::int16_t tooHigh[] = {9998, 9999, 10000, -2};
  for (std::int16_t lastApp : tooHigh)
    EXPECT_EQ(extract(twoLinks, 1, kYes, kNo, lastApp).outcome, ExtractOutcome::entryNumberTooLarge)
        << lastApp;
  // Link lines carry no numbers.
  EXPECT_EQ(extract(twoLinks, 1, kNo, kNo, 9999).outcome, ExtractOutcome::ok);
  // Whichever comes first: a bad inner tag before the second entry's number.
  const std::string unclosed = "<a href=\"a\">A<b" + std::string(kMaxInnerTag, 'x');
  // The entry gets the permitted number 9999 first, and then its text fails on the tag that never
  // closes.
  EXPECT_EQ(extract(unclosed, 1, kYes, kNo, 9998).outcome, ExtractOutcome::badCommand);
  // The same page with no number left: the number is checked before the link text is read, so the
  // bad tag is never reached.
  EXPECT_EQ(extract(unclosed, 1, kYes, kNo, 9999).outcome, ExtractOutcome::entryNumberTooLarge);
}

/// One page, and what each of the five modes makes of it in each kind.
struct HttpsCase {
  // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
  // underscores, and it must be unique in the suite.
  const char* name;
  std::string page;
  // Expected link lines, indexed by mode; an empty string means that the mode drops every link of
  // the page.
  std::array<std::string, 5> lines;
  // Expected entries, indexed by mode. They differ from the lines in modes 3 and 4: an https
  // address keeps its scheme there, in small letters, while an http one loses it.
  std::array<std::string, 5> entries;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HttpsCase. Without it a failure would describe the parameter by its raw bytes.
void PrintTo(const HttpsCase& c, std::ostream* out) { *out << c.name; }

class HttpsLinks : public testing::TestWithParam<HttpsCase> {};

TEST_P(HttpsLinks, CountAsWebAddressesInEveryMode) {
  const HttpsCase& c = GetParam();
  // The mode serves both as setting and as array index, so this bound has to agree with the size
  // of the two arrays.
  for (std::int16_t mode = 0; mode <= 4; ++mode) {
    const Result lines = extract(c.page, mode, kNo);
    EXPECT_EQ(lines.outcome, ExtractOutcome::ok) << "mode " << mode;
    EXPECT_EQ(lines.out, c.lines[mode]) << "link lines, mode " << mode;
    const Result entries = extract(c.page, mode, kYes);
    EXPECT_EQ(entries.outcome, ExtractOutcome::ok) << "mode " << mode;
    EXPECT_EQ(entries.out, c.entries[mode]) << "entries, mode " << mode;
  }
}

// In the page with two link starts, the outer address runs to a different end in each form. A link
// line copies the tag up to '>', and so includes the inner "<a href=" and its address; an entry
// stops at the first closing quote and keeps only "https:/<a href=".
INSTANTIATE_TEST_SUITE_P(
    Schemes, HttpsLinks,
    testing::Values(
        HttpsCase{"Https",
                  "<a href=\"https://s.org/p\">S</a>",
                  {"", linkLine("https://s.org/p", "S"), linkLine("https://s.org/p", "S"),
                   linkLine("s.org/p", "S"), linkLine("https://s.org/p", "S")},
                  {"", entryLines(1, "https://s.org/p", "S"), entryLines(1, "https://s.org/p", "S"),
                   entryLines(1, "https://s.org/p", "S"), entryLines(1, "https://s.org/p", "S")}},
        HttpsCase{"HttpsInCapitals",
                  "<A HREF=\"HTTPS://S.org\">S</A>",
                  {"", linkLine("HTTPS://S.org", "S"), linkLine("HTTPS://S.org", "S"),
                   linkLine("S.org", "S"), linkLine("https://S.org", "S")},
                  {"", entryLines(1, "HTTPS://S.org", "S"), entryLines(1, "HTTPS://S.org", "S"),
                   entryLines(1, "https://S.org", "S"), entryLines(1, "https://S.org", "S")}},
        HttpsCase{"CapitalSOnly",
                  "<a href=\"httpS://x.org\">X</a>",
                  {"", linkLine("httpS://x.org", "X"), linkLine("httpS://x.org", "X"),
                   linkLine("x.org", "X"), linkLine("https://x.org", "X")},
                  {"", entryLines(1, "httpS://x.org", "X"), entryLines(1, "httpS://x.org", "X"),
                   entryLines(1, "https://x.org", "X"), entryLines(1, "https://x.org", "X")}},
        HttpsCase{"HttpAsBefore",
                  "<a href=\"http://h.org\">H</a>",
                  {"", linkLine("http://h.org", "H"), linkLine("http://h.org", "H"),
                   linkLine("h.org", "H"), linkLine("http://h.org", "H")},
                  {"", entryLines(1, "http://h.org", "H"), entryLines(1, "http://h.org", "H"),
                   entryLines(1, "h.org", "H"), entryLines(1, "h.org", "H")}},
        // 'x' where the http form has ':' is no 's': not a web address, and
        // modes 3 and 4 give the attempt up there.
        HttpsCase{
            "HttpxIsNoWebAddress",
            "<a href=\"httpx://x.org\">X</a>",
            {linkLine("httpx://x.org", "X"), linkLine("httpx://x.org", "X"), "", "", ""},
            {entryLines(1, "httpx://x.org", "X"), entryLines(1, "httpx://x.org", "X"), "", "", ""}},
        // The scheme test sees "https:", so the address counts as a web
        // address; the link start wants a second '/'.
        HttpsCase{"HttpsWithOneSlash",
                  "<a href=\"https:/x\">X</a>",
                  {"", linkLine("https:/x", "X"), linkLine("https:/x", "X"), "", ""},
                  {"", entryLines(1, "https:/x", "X"), entryLines(1, "https:/x", "X"), "", ""}},
        // Modes 3 and 4 give up at the '<' where the second '/' should be,
        // and go on behind it: the link that '<' opens is not found.
        HttpsCase{"TheByteThatDifferedIsNotLookedAtAgain",
                  "<a href=\"https:/<a href=\"http://y\">Y</a>",
                  {"", linkLine("https:/<a href=\"http://y", "Y"),
                   linkLine("https:/<a href=\"http://y", "Y"), "", ""},
                  {"", entryLines(1, "https:/<a href=", "Y"), entryLines(1, "https:/<a href=", "Y"),
                   "", ""}},
        // Behind the https scheme, as behind the http one.
        HttpsCase{
            "LinkExchangeWordsBehindTheScheme",
            "<a href=\"https://leader.x\">L</a><a href=\"https://Tracker.y\">T</a>",
            {"", linkLine("https://leader.x", "L") + linkLine("https://Tracker.y", "T"),
             linkLine("https://leader.x", "L") + linkLine("https://Tracker.y", "T"), "", ""},
            {"", entryLines(1, "https://leader.x", "L") + entryLines(2, "https://Tracker.y", "T"),
             entryLines(1, "https://leader.x", "L") + entryLines(2, "https://Tracker.y", "T"), "",
             ""}},
        HttpsCase{
            "MailtoIsNoWebAddress",
            "<a href=\"mailto:a@b\">M</a>",
            {linkLine("mailto:a@b", "M"), linkLine("mailto:a@b", "M"), "", "", ""},
            {entryLines(1, "mailto:a@b", "M"), entryLines(1, "mailto:a@b", "M"), "", "", ""}}),
    [](const testing::TestParamInfo<HttpsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn
