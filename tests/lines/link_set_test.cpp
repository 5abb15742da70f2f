/*
 * Checks that a page's links are kept once and that those already collected are left out. There
 * are two ways to the same result: keepEachLinkOnce with a LinkSet built beforehand from the
 * collected text, or keepEachLinkOnce without one and then leaveOutCollected, which goes through
 * that text itself. Both leave their result in a PageLinks, whose lines, starts, hashes and
 * repeats must agree with each other; a randomised test compares the two ways.
 */
#include "lines/link_set.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text.h"
#include "lines/collected_scan.h"
#include "support/rig.h"

namespace tarn {
namespace {

std::string line(const std::string& address, const std::string& text) {
  return "<A HREF=\"" + address + "\">" + text + "</A><BR>\r\n";
}

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

/// The set of the links of `collected`, as an append file holds it.
LinkSet setOf(Memory& memory, std::span<const std::uint8_t> collected) {
  LinkSet set;
  // Has no step of its own: each link's next moves the place on, past lines that hold no link as
  // well.
  for (std::size_t at = 0; at < collected.size();) {
    const LinkAt link = readLinkAt(collected, at);
    // The set is given the link's start in this text, so a caller hands the same text along
    // whenever it passes the set on.
    if (link.key) set.insert(memory, collected, *link.key, set.hashOf(memory, *link.key), at);
    at = link.next;
  }
  return set;
}

const std::string kA = line("a.htm", "Alpha");
const std::string kB = line("b.htm", "Beta");
const std::string kC = line("c.htm", "Gamma");

/// `prefix` and the digits of `n`, built by appending, where g++ 12's
/// optimiser gives a false -Wrestrict for a sum of strings.
std::string numbered(const char* prefix, int n) {
  std::string name = prefix;
  name += std::to_string(n);
  return name;
}

TEST(KeepEachLinkOnce, LeavesOutRepeatsOfThePageAndOfWhatIsKnown) {
  const struct {
    const char* what;
    std::string lines;
    std::string known;
    std::string kept;
    // Counts lines left out for either reason: with kA known, kA + kA + kC leaves out both kA and
    // gives 2.
    std::size_t repeats;
  } cases[] = {
      {"all new", kA + kB, "", kA + kB, 0},
      {"a repeat on the page", kA + kB + kA, "", kA + kB, 1},
      {"the same address, another text", kA + line("a.htm", "alpha"), "",
       kA + line("a.htm", "alpha"), 0},
      {"known as a link line", kA + kB, kB, kA, 1},
      {"known as an entry", kA + kB, "urlsArray[4]=\"a.htm\"\r\nnamesArray[4]=\"Alpha\"\r\n", kB,
       1},
      {"known in small letters", kA, "<a href=\"a.htm\">Alpha</a><br>\n", "", 1},
      {"known and repeated", kA + kA + kC, kA, kC, 2},
      {"no lines", "", kA, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SystemMemory memory;
    const LinkSet known = setOf(memory, bytesOf(c.known));
    PageLinks page;
    keepEachLinkOnce(memory, bytesOf(c.lines), &known, bytesOf(c.known), page);
    EXPECT_EQ(text(page.lines), c.kept);
    EXPECT_EQ(page.repeats, c.repeats);
    ASSERT_EQ(page.starts.size(), page.hashes.size());
    // Reading from each start must end at the next one, and from the last at the end of the text.
    // So the starts fit the kept lines, without gaps, and not the lines as they came in.
    for (std::size_t i = 0; i < page.starts.size(); ++i)
      EXPECT_EQ(readLinkAt(page.lines, page.starts[i]).next,
                i + 1 < page.starts.size() ? page.starts[i + 1] : page.lines.size());
  }
}

TEST(LeaveOutCollected, FindsThePagesLinksInAnyFormTheTextHolds) {
  const std::string entryA = "urlsArray[4]=\"a.htm\"\r\nnamesArray[4]=\"Alpha\"\r\n";
  // A line that has the size of kA's and its middle and last eight bytes,
  // and another address.
  const std::string nearA = line("x.htm", "Alpha");
  // With another size, the case "a line like another" would no longer be a near match.
  ASSERT_EQ(nearA.size(), kA.size());
  const struct {
    const char* what;
    std::string collected;
    std::string kept;
  } cases[] = {
      {"nothing collected", "", kA + kB + kC},
      {"as the link types write them", kC + kA, kB},
      {"LF only", "<A HREF=\"b.htm\">Beta</A><BR>\n", kA + kC},
      {"small letters", "<a href=\"b.htm\">Beta</a><br>\r\n", kA + kC},
      {"no end tags", "<A HREF=\"b.htm\">Beta\r\n", kA + kC},
      {"the last line without its line end", kC + "<A HREF=\"a.htm\">Alpha</A><BR>", kB},
      {"an entry", entryA, kB + kC},
      {"an entry, then a line", entryA + kC, kB},
      {"a damaged entry", "urlsArray[4]=a.htm\r\n" + kC, kA + kB},
      {"a line like another", nearA, kA + kB + kC},
      {"other lines between", "old\r\n\r\n" + kB + "text </A><BR>\r\n", kA + kC},
      {"every line more than once", kA + kA + kB + kB + kC, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SystemMemory memory;
    PageLinks page;
    // Without a known set only repeats on the page itself could go, and there are none, so the
    // pass below starts with all three links.
    keepEachLinkOnce(memory, bytesOf(kA + kB + kC), nullptr, {}, page);
    leaveOutCollected(memory, bytesOf(c.collected), page);
    EXPECT_EQ(text(page.lines), c.kept);
    EXPECT_EQ(page.repeats, 3 - page.starts.size());
    // Builds a set from what was kept; an equal size means that no link is left in twice.
    const LinkSet kept = setOf(memory, page.lines);
    EXPECT_EQ(kept.size(), page.starts.size());
  }
}

TEST(LeaveOutCollected, AFullFingerprintTableStillFindsOnlyRepeats) {
  // More page links than the largest table has bits for one in 64.
  SystemMemory memory;
  std::string lines;
  std::string collected;
  for (int i = 0; i < 300000; ++i) {
    lines += line(numbered("p", i), "P");
    // Every third page link is collected too, which makes 100000 of the 300000. The "q" lines have
    // the same size as the "p" lines but stand on no page, so each one left out by mistake would
    // raise the count of repeats.
    if (i % 3 == 0) collected += line(numbered("p", i), "P");
    collected += line(numbered("q", i), "P");
  }
  PageLinks page;
  keepEachLinkOnce(memory, bytesOf(lines), nullptr, {}, page);
  leaveOutCollected(memory, bytesOf(collected), page);
  EXPECT_EQ(page.repeats, 100000u);
  EXPECT_EQ(page.starts.size(), 200000u);
  // p0 is collected, so the kept lines begin with p1 and p2.
  EXPECT_EQ(text(page.lines).substr(0, 2 * line("p1", "P").size()),
            line("p1", "P") + line("p2", "P"));
}

TEST(LeaveOutCollected, AgreesWithTheSetOfTheCollectedLinks) {
  // The pass that one page takes and the set that the pages after it take
  // leave out the same lines, whatever forms the collected text holds.
  std::mt19937 random(20);
  // Gives 0 to n - 1; n must be above 0, as the remainder by zero is undefined.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // An address or text that holds "> moves the place where a line divides: the address a">b is
  // whole in an entry, but in a line it ends after the a.
  const std::string addresses[] = {"a", "a.htm", "b.htm#x", "http://c.example/d/e.htm", "a\">b"};
  const std::string texts[] = {"",     "A",      "Alpha", "alpha", "<B>Beta</B> and more",
                               "\">x", "<b></b>"};
  // The 5 and the 7 are the sizes of the two arrays and must change with them.
  auto address = [&] { return addresses[pick(5)]; };
  auto linkText = [&] { return texts[pick(7)]; };
  auto collectedLine = [&]() -> std::string {
    switch (pick(10)) {
      case 0:
        return "<a href=\"" + address() + "\">" + linkText() + "</a><br>\r\n";
      case 1:
        return "<A HREF=\"" + address() + "\">" + linkText() + "</A><BR>\n";
      case 2:
        return "urlsArray[1]=\"" + address() + "\"\r\nnamesArray[1]=\"" + linkText() + "\"\r\n";
      // An entry without its closing quotes, with an index that is no number and a bare LF at its
      // end.
      case 3:
        return "urlsArray[12]=\"" + address() + "\r\nnamesArray[x]=\"" + linkText() + "\"\n";
      case 4:
        return "<A HREF=\"" + address() + "\">" + linkText() + "\r\n";
      case 5:
        return std::string(pick(3) == 0 ? "\r\n" : "old </A><BR>\r\n");
      // Four picks in ten give the form that the page's own lines have, which makes real repeats
      // frequent.
      default:
        return line(address(), linkText());
    }
  };
  std::size_t collectedBefore = 0;
  for (int round = 0; round < 400; ++round) {
    std::string collected;
    for (int n = pick(12); n > 0; --n) collected += collectedLine();
    // Must come last, since a line added behind it would run into it for want of a line end.
    if (pick(4) == 0) collected += "<A HREF=\"" + address() + "\">" + linkText() + "</A><BR>";
    std::string lines;
    for (int n = pick(12); n > 0; --n) lines += line(address(), linkText());
    SCOPED_TRACE(collected + "|" + lines);

    SystemMemory memory;
    PageLinks scanned;
    keepEachLinkOnce(memory, bytesOf(lines), nullptr, {}, scanned);
    // Taken before the collected text is looked at, so that the difference below counts only links
    // found there.
    const std::size_t onThePage = scanned.repeats;
    leaveOutCollected(memory, bytesOf(collected), scanned);
    const LinkSet known = setOf(memory, bytesOf(collected));
    PageLinks held;
    keepEachLinkOnce(memory, bytesOf(lines), &known, bytesOf(collected), held);
    // Equal text alone would not do: the starts and hashes must also have been moved along with
    // the kept lines.
    ASSERT_EQ(text(scanned.lines), text(held.lines));
    ASSERT_EQ(scanned.repeats, held.repeats);
    ASSERT_EQ(scanned.starts, held.starts);
    ASSERT_EQ(scanned.hashes, held.hashes);
    collectedBefore += held.repeats - onThePage;
  }
  // Guards against rounds in which both ways agree only because there was nothing to find.
  EXPECT_GT(collectedBefore, 100u) << "links found collected";
}

TEST(LinkSet, GrowsAndRefusesThroughTheMemoryGrant) {
  SystemMemory memory;
  std::string collected;
  // 5000 lines with only 1000 different addresses, so the set has to grow and also to turn away
  // repeats.
  for (int i = 0; i < 5000; ++i) collected += line(numbered("a", i % 1000), "A");
  const LinkSet set = setOf(memory, bytesOf(collected));
  EXPECT_EQ(set.size(), 1000u);

  test::TestMemory refusing;
  refusing.refuseFrom(1);
  LinkSet empty;
  // An empty set has to ask for room here, and the refusal must reach the caller as OutOfMemory.
  EXPECT_THROW(empty.reserve(refusing, 10), OutOfMemory);
}

}  // namespace
}  // namespace tarn
