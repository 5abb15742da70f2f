/*
 * Feeds collected text to readLinkItems and compares the links that come back with lists written
 * out by hand or built alongside the input. The local read function does each run: it counts the
 * sort callbacks, resolves the items to views and copies those into Link values. Expected lists
 * are in output order, so a comparison checks the sort, the removal of repeats and the decoding
 * together. Other tests look beneath the copies, at refs into the text or the storage, at the line
 * number of a refusal and at memory requests that are refused.
 */
#include "pages/collected_links.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/text.h"
#include "pages/link_views.h"
#include "support/line_forms.h"
#include "support/rig.h"

namespace tarn {
namespace {

using test::entryLines;
using test::linkLine;

using test::TestMemory;

/// A link's three views, copied.
struct Link {
  std::string address;
  // Tags and references stay as written; only the character set may have been converted.
  std::string text;
  // What the sort compares first: the text without its tags, with references decoded and ASCII
  // letters in lower case. "Box&lt;T&gt;" gives "box<t>".
  std::string key;
  // Compares all three fields, so an expected list has to spell out the key as well as the address
  // and the text.
  bool operator==(const Link&) const = default;
};

// GoogleTest prints values through this operator, so a failed list comparison shows the fields of
// each link instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Link& l) {
  return out << "{" << l.address << " | " << l.text << " | " << l.key << "}";
}

// The views may point into the text given to read, so they are usable only while that text lives.
// The links are copies and outlast it, which lets tests pass a temporary string.
struct Read {
  LinkItems collected;
  std::vector<test::LinkView> views;
  std::vector<Link> links;
  // Counts the calls of the sort callback: 1 after a completed read, 0 after a refused one.
  int sorts = 0;
};

// The caller supplies the memory, so a test can count its requests or refuse them. OutOfMemory
// passes through to the caller.
Read read(const std::string& text, Memory& memory) {
  Read r;
  r.collected = readLinkItems(bytesOf(text), memory, [&r] { ++r.sorts; });
  // The items are resolved against the same bytes they were read from; another copy of the text
  // would not match the refs.
  r.views = test::linkViews(r.collected, bytesOf(text));
  for (const test::LinkView& l : r.views)
    r.links.push_back({std::string(l.address), std::string(l.text), l.key});
  return r;
}

Read read(const std::string& text) {
  SystemMemory memory;
  return read(text, memory);
}

// Each case lists its links in the order they must come out. Links compare by key, then by the
// text's bytes, then by address. In the last case every key is "x": '<' (3Ch) comes before 'X'
// (58h) and 'x' (78h), and the two links with the text "x" are settled by address, 0 before 2.
// "Chapter 11 a" and "Chapter 11 b" differ only at their twelfth byte, so a sort on a short prefix
// would fail.
TEST(ReadLinkItems, SortsByTheTextAsAReaderSeesIt) {
  const struct {
    const char* name;
    std::string collected;
    std::vector<Link> links;
  } cases[] = {
      {"letter case does not count",
       linkLine("z", "Zebra") + linkLine("a", "apple") + linkLine("m", "MANGO"),
       {{"a", "apple", "apple"}, {"m", "MANGO", "mango"}, {"z", "Zebra", "zebra"}}},
      {"tags are left out",
       linkLine("b", "<B>beta</B>") + linkLine("a", "alpha <I>two</I>") +
           linkLine("c", "<IMG SRC=x>"),
       {{"c", "<IMG SRC=x>", ""},
        {"a", "alpha <I>two</I>", "alpha two"},
        {"b", "<B>beta</B>", "beta"}}},
      {"references are decoded",
       linkLine("u", "User&#8217;s") + linkLine("b", "Box&lt;T&gt;") + linkLine("d", "&amp; more"),
       {{"d", "&amp; more", "& more"},
        {"b", "Box&lt;T&gt;", "box<t>"},
        {"u", "User&#8217;s", "user\xE2\x80\x99s"}}},
      {"the whole text counts, not its first bytes",
       linkLine("2", "Chapter 12") + linkLine("1", "Chapter 11 b") + linkLine("3", "Chapter 11 a"),
       {{"3", "Chapter 11 a", "chapter 11 a"},
        {"1", "Chapter 11 b", "chapter 11 b"},
        {"2", "Chapter 12", "chapter 12"}}},
      {"a shorter key first; UTF-8 after ASCII",
       linkLine("e", "\xC3\xA9t\xC3\xA9") + linkLine("l", "longer") + linkLine("s", "long"),
       {{"s", "long", "long"},
        {"l", "longer", "longer"},
        {"e", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}}},
      {"equal keys by the text's bytes, then by the address",
       linkLine("2", "x") + linkLine("1", "X") + linkLine("3", "<b>x</b>") + linkLine("0", "x"),
       {{"3", "<b>x</b>", "x"}, {"1", "X", "x"}, {"0", "x", "x"}, {"2", "x", "x"}}},
  };
  for (const auto& c : cases) {
    const Read r = read(c.collected);
    EXPECT_EQ(r.collected.outcome, BuildOutcome::built) << c.name;
    EXPECT_EQ(r.links, c.links) << c.name;
    // The callback announces the sort once per read, however many links there are.
    EXPECT_EQ(r.sorts, 1) << c.name;
  }
}

// A repeat is a link whose address and text both match an earlier one byte for byte. The eight
// link lines leave four links: "Home" and "home" at address a both stay, although their keys are
// equal, and so does "Home" at b. The repeats come both next to each other and apart.
TEST(ReadLinkItems, EachAddressAndTextOnce) {
  const Read r = read(linkLine("a", "Home") + linkLine("b", "Home") + linkLine("a", "home") +
                      linkLine("a", "Home") + "\r\n" + linkLine("b", "Home") + linkLine("c", "Cc") +
                      linkLine("c", "Cc") + linkLine("c", "Cc"));
  EXPECT_EQ(
      r.links,
      (std::vector<Link>{
          {"c", "Cc", "cc"}, {"a", "Home", "home"}, {"b", "Home", "home"}, {"a", "home", "home"}}));
}

// A ref is the position and size of an address. Equal addresses must carry the same ref and
// different addresses different ones, so that comparing refs is enough to tell whether two links
// share an address.
TEST(ReadLinkItems, LinksOfOneAddressShareItsRef) {
  std::string many;
  // The 3,000 links use 2,900 addresses, so p0 to p99 come twice. The texts are all different, so
  // none of these links is dropped as a repeat.
  for (int i = 0; i < 3000; ++i) {
    std::string address = "p";
    address += std::to_string(i % 2900);
    many += linkLine(address, std::to_string(i));
  }
  const struct {
    const char* name;
    std::string collected;
  } cases[] = {
      {"a few links, as the repeats are looked for",
       linkLine("a", "One") + linkLine("b", "Two") + linkLine("a", "Three") +
           entryLines(1, "http://a", "Four") + linkLine("http://a", "Five") + linkLine("b", "Two") +
           "A line\r\n" + "Another\r\n"},
      {"more addresses than the repeats' table takes", many},
  };
  for (const auto& c : cases) {
    const Read r = read(c.collected);
    ASSERT_EQ(r.collected.outcome, BuildOutcome::built) << c.name;
    // A ref may lead into the collected text or into the storage, so both are needed to turn it
    // back into bytes.
    const Texts texts{bytesOf(c.collected), r.collected.storage};
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> refs;
    std::set<std::pair<std::uint32_t, std::uint32_t>> taken;
    for (const LinkItem& item : r.collected.items) {
      const std::string address(textOf(texts.bytes(item.address)));
      // The two lines of other text have no address, and nothing is asked of their refs.
      if (address.empty()) continue;
      const std::pair<std::uint32_t, std::uint32_t> ref{item.address.at, item.address.size};
      // emplace leaves an address that is already known untouched, so known->second is the ref it
      // was first seen with.
      const auto [known, added] = refs.emplace(address, ref);
      EXPECT_EQ(known->second, ref) << c.name << ": " << address;
      if (added) {
        // A new address must not reuse the ref of an earlier, different one.
        EXPECT_TRUE(taken.insert(ref).second) << c.name << ": " << address;
      }
    }
    EXPECT_EQ(refs.size(), c.name == cases[0].name ? 3u : 2900u) << c.name;
  }
}

// A link line takes its address from the first tag and its text up to the last end tag. So two
// links on a line make one, with the address x and the key "zed zoo". Without a closed link tag
// the whole line is the text and the address is empty, while a line of blanks gives no link.
TEST(ReadLinkItems, LinesOfEveryForm) {
  const struct {
    const char* name;
    std::string collected;
    std::vector<Link> links;
  } cases[] = {
      {"letters in either case, LF alone, no line end at the end",
       "<a href=\"x\">One</a><br>\n<A HREF=\"y\">two</A><BR>",
       {{"x", "One", "one"}, {"y", "two", "two"}}},
      {"a tag with more in it, quoted otherwise",
       "<A HREF='q' TARGET=\"_blank\">Q</A>\r\n<a href=r>R</a>\r\n",
       {{"q", "Q", "q"}, {"r", "R", "r"}}},
      {"two links on one line are one",
       "<A HREF=\"x\">zed</A> <A HREF=\"y\">ZOO</A><BR>\r\n",
       {{"x", "zed</A> <A HREF=\"y\">ZOO", "zed zoo"}}},
      {"an empty text", linkLine("e", "") + linkLine("f", "f"), {{"e", "", ""}, {"f", "f", "f"}}},
      {"a line of other text is a link without an address",
       "<H2>Tools</H2>\r\n" + linkLine("h", "hammer") + "   \t\r\n",
       {{"h", "hammer", "hammer"}, {"", "<H2>Tools</H2>", "tools"}}},
      {"a link tag that never closes is other text",
       linkLine("a", "a") + "<A HREF=\"b\r\n",
       {{"", "<A HREF=\"b", ""}, {"a", "a", "a"}}},
      {"an address that holds '>'", linkLine("a>b", "t"), {{"a>b", "t", "t"}}},
  };
  for (const auto& c : cases) {
    const Read r = read(c.collected);
    EXPECT_EQ(r.collected.outcome, BuildOutcome::built) << c.name;
    EXPECT_EQ(r.links, c.links) << c.name;
  }
}

// Entries and link lines go into one sorted list, and repeats are dropped across the two forms:
// entry 2 and the link line give a single "alpha". Entry 4 lacks its closing quotes, so its
// strings run to the end of their lines.
TEST(ReadLinkItems, EntriesAreLinksBesideLinkLines) {
  const Read r = read(entryLines(1, "http://b/", "<B>Beta</B>") + linkLine("http://a/", "alpha") +
                      entryLines(2, "http://a/", "alpha") + entryLines(3, "http://e/", "!!") +
                      "urlsArray[4]=\"http://q/\r\nnamesArray[4]=\"no quotes\r\n");
  EXPECT_EQ(r.collected.outcome, BuildOutcome::built);
  EXPECT_EQ(r.links, (std::vector<Link>{{"http://e/", "!!", "!!"},
                                        {"http://a/", "alpha", "alpha"},
                                        {"http://b/", "<B>Beta</B>", "beta"},
                                        {"http://q/", "no quotes", "no quotes"}}));
}

TEST(ReadLinkItems, AnEntrysHostNameGetsTheSchemeTheSearchPagesGiveIt) {
  // Link types 3 and 4 write entries' addresses without their scheme; a
  // link line's address is HTML as the page wrote it, and stays so.
  const Read r = read(entryLines(1, "www.a.example/x", "a") + entryLines(2, "HTTPS://b/", "b") +
                      entryLines(3, "mailto:c@d", "c") + entryLines(4, "./d.htm", "d") +
                      entryLines(5, "../e.htm", "e") + entryLines(6, "/f", "f") +
                      entryLines(7, "#g", "g") + entryLines(8, "?h", "h") +
                      entryLines(9, "ftp://i/", "i") + entryLines(10, "news:j", "j") +
                      entryLines(11, ".k", "k") + linkLine("www.l.example", "l"));
  EXPECT_EQ(r.collected.outcome, BuildOutcome::built);
  EXPECT_EQ(r.links, (std::vector<Link>{{"http://www.a.example/x", "a", "a"},
                                        {"HTTPS://b/", "b", "b"},
                                        {"mailto:c@d", "c", "c"},
                                        {"./d.htm", "d", "d"},
                                        {"../e.htm", "e", "e"},
                                        {"/f", "f", "f"},
                                        {"#g", "g", "g"},
                                        {"?h", "h", "h"},
                                        {"ftp://i/", "i", "i"},
                                        {"http://news:j", "j", "j"},
                                        {"http://.k", "k", "k"},
                                        {"www.l.example", "l", "l"}}));
}

// The character set is decided line by line, so converted and unconverted links stand side by
// side. Byte 93h becomes E2 80 9C, E9h becomes C3 A9, and 81h, which has no character of its own
// in the set, becomes C2 81. The order follows the converted keys: 'c', then C2, E2 80 and E2 82.
TEST(ReadLinkItems, AWindows1252LineIsConverted) {
  const std::string utf8 = linkLine("http://x/caf\xC3\xA9", "Caf\xC3\xA9");
  const std::string collected = linkLine("http://w/", "\x93Quoted\x94 caf\xE9") + utf8 +
                                entryLines(1, "http://v/\xE9", "\x80 5") +
                                linkLine("http://z/", "\x81 &eacute;");
  const Read r = read(collected);
  EXPECT_EQ(r.links, (std::vector<Link>{
                         {"http://x/caf\xC3\xA9", "Caf\xC3\xA9", "caf\xC3\xA9"},
                         {"http://z/", "\xC2\x81 &eacute;", "\xC2\x81 \xC3\xA9"},
                         {"http://w/", "\xE2\x80\x9CQuoted\xE2\x80\x9D caf\xC3\xA9",
                          "\xE2\x80\x9Cquoted\xE2\x80\x9D caf\xC3\xA9"},
                         {"http://v/\xC3\xA9", "\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
                     }));
  // A line that is UTF-8 is read where it stands.
  const test::LinkView& kept = r.views[0];
  // A pointer inside the collected text shows that this link was not copied to the storage.
  EXPECT_GE(kept.text.data(), collected.data());
  EXPECT_LT(kept.text.data(), collected.data() + collected.size());
}

TEST(ReadLinkItems, RefusesAsTheClassicBuildersDo) {
  const struct {
    const char* name;
    std::string collected;
    BuildOutcome outcome;
    std::size_t line;
  } cases[] = {
      {"nothing", "", BuildOutcome::nothingToBuild, 0},
      {"blank lines", "\r\n \t\r\n\n", BuildOutcome::nothingToBuild, 0},
      {"only other text", "one\r\n<P>two</P>\r\n", BuildOutcome::nothingToBuild, 0},
      {"an address line without its names line", linkLine("a", "a") + "urlsArray[1]=\"x\"\r\n",
       BuildOutcome::damagedEntry, 2},
      {"an address without its string", "\r\nurlsArray[1]=x\r\nnamesArray[1]=\"b\"\r\n",
       BuildOutcome::damagedEntry, 2},
      {"a NUL in an entry", entryLines(1, "a", "b") + entryLines(2, "x", std::string("a\0b", 3)),
       BuildOutcome::damagedEntry, 3},
      {"a names line on its own",
       linkLine("a", "a") + entryLines(1, "a", "b") + "namesArray[2]=\"c\"\r\n",
       BuildOutcome::damagedEntry, 4},
  };
  for (const auto& c : cases) {
    const Read r = read(c.collected);
    EXPECT_EQ(r.collected.outcome, c.outcome) << c.name;
    EXPECT_EQ(r.collected.line, c.line) << c.name;
    // A refusal hands out no links, not even the good ones in front of the damaged entry.
    EXPECT_TRUE(r.links.empty()) << c.name;
    EXPECT_EQ(r.sorts, 0) << c.name;
  }
}

TEST(ReadLinkItems, ManyLinksOfFewWordsComeInOrderEachOnce) {
  // Texts stitched from pieces whose keys are known, over few addresses:
  // long runs of equal keys, of equal texts, and repeats.
  const std::pair<std::string, std::string> pieces[] = {
      {"Fell", "fell"},
      {"fell", "fell"},
      {" ", " "},
      {"tarn", "tarn"},
      {"<B>", ""},
      {"</B>", ""},
      {"&amp;", "&"},
      {"&#8217;", "\xE2\x80\x99"},
      {"AB", "ab"},
      {"ab", "ab"},
      {"\xC3\xA9", "\xC3\xA9"},
      {std::string(1, '\0'), std::string(1, '\0')},
  };
  // The fixed seed makes every run use the same links, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<Link> pool;
  for (int i = 0; i < 1500; ++i) {
    Link l{"http://x/" + std::to_string(random() % 5), "", ""};
    // Takes 0 to 8 pieces. Text and key grow side by side, so the expected key is known without
    // calling the code under test.
    for (int k = static_cast<int>(random() % 9); k > 0; --k) {
      const auto& piece = pieces[random() % std::size(pieces)];
      l.text += piece.first;
      l.key += piece.second;
    }
    pool.push_back(l);
  }
  std::string collected;
  // The tuple's fields are in the order in which links are compared: key, text, address. The set
  // therefore sorts and drops repeats as the read must.
  std::set<std::tuple<std::string, std::string, std::string>> expected;
  for (int i = 0; i < 5000; ++i) {
    const Link& l = pool[random() % pool.size()];
    const bool asEntry =
        l.text.find('\0') == std::string::npos && !l.text.empty() && random() % 4 == 0;
    collected += asEntry ? entryLines(i, l.address, l.text) : linkLine(l.address, l.text);
    expected.insert({l.key, l.text, l.address});
  }
  const Read r = read(collected);
  ASSERT_EQ(r.collected.outcome, BuildOutcome::built);
  std::vector<std::tuple<std::string, std::string, std::string>> got;
  for (const Link& l : r.links) got.push_back({l.key, l.text, l.address});
  // The set is sorted and holds each link once: the links must be it.
  EXPECT_EQ(got, std::vector(expected.begin(), expected.end()));
}

TEST(ReadLinkItems, EveryBufferGrowsThroughTheGrant) {
  // Keys that differ from their texts and a converted line fill the
  // storage; every request refused in turn ends the read with OutOfMemory.
  const std::string collected = linkLine("b", "Beta &amp; <I>more</I>") + linkLine("c", "caf\xE9") +
                                entryLines(1, "a", "Alpha");
  // The first run refuses nothing and shows how many requests the read makes; the loop then tries
  // a refusal at each of them.
  TestMemory counting;
  const Read whole = read(collected, counting);
  ASSERT_EQ(whole.links.size(), 3u);
  // Without a request the loop below would test nothing and still pass.
  ASSERT_GT(counting.requests, 0);
  for (int refused = 1; refused <= counting.requests; ++refused) {
    TestMemory memory;
    memory.refuseFrom(refused);
    EXPECT_THROW(read(collected, memory), OutOfMemory) << refused;
  }
}

}  // namespace
}  // namespace tarn
