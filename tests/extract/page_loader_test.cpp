/*
 * Checks how a page becomes text: joinPage() on bytes alone, and loadPage() on files in a file
 * system held in memory. Joining drops line ends and the indentation behind them, and reports
 * whether the page has a line break; loadPage() in the joined form answers crunched for a page
 * without one. The as-written form hands the bytes on unchanged and does not ask for a line break.
 */
#include "extract/page_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/limits.h"
#include "support/memory_file_system.h"

namespace tarn {
namespace {

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The result is true when a CR or LF has at least two bytes after it. In "a\rbc" the CR is at
// offset 1 of 4 and counts; in "ab\rc" and "ab\r\n" it is at offset 2, too late. The text is
// joined either way.
TEST(JoinPage, JoinsLinesAndTestsForLineBreaks) {
  struct Case {
    const char* what;
    std::string page;
    std::string text;
    bool lineBreak;
  };
  const Case cases[] = {
      {"CR LF, indentation dropped", "ab\r\n  cd\r\n", "abcd", true},
      {"CR alone", "ab\r  cd", "abcd", true},
      {"LF alone", "ab\n\tcd", "abcd", true},
      {"blank before the line end stays", "ab \r\ncd", "ab cd", true},
      {"blank lines and tabs after a line end", "ab\r\n\r\n\t\t\r\ncd", "abcd", true},
      {"control bytes and blanks dropped up to the first byte above 32",
       std::string("ab\r\n\x01 !x"), "ab!x", true},
      {"tab inside a line joins", "a\tb\r\nc", "abc", true},
      {"end-of-text byte at the end vanishes", "ab\r\ncd\x1A", "abcd", true},
      {"bytes 127 to 255 stored", "\x7F\x80\xFF\r\nx", "\x7F\x80\xFFx", true},
      {"a line end followed only by blanks ends the text", "ab\r\n \t\r\n  ", "ab", true},
      {"last line without a line end", "ab\r\ncd", "abcd", true},
      {"one line ending in CR LF is crunched", "ab\r\n", "ab", false},
      {"one line ending in LF is crunched", "abc\n", "abc", false},
      {"CR at offset 0 of 3 bytes", "\r\na", "a", true},
      {"CR as the third-last byte", "a\rbc", "abc", true},
      {"CR as the second-last byte", "ab\rc", "abc", false},
      {"LF as the third-last byte", "a\nbc", "abc", true},
      {"empty page", "", "", false},
      {"one byte", "\r", "", false},
      {"two bytes", "\r\n", "", false},
      {"no line end at all", "<a href=\"x\">y</a>", "<a href=\"x\">y</a>", false},
  };
  for (const Case& c : cases) {
    // Old content shows whether joinPage() replaces the text; the empty page must leave nothing of
    // it.
    std::vector<std::uint8_t> text{'o', 'l', 'd'};
    bool lineBreak = joinPage(bytes(c.page), text);
    EXPECT_EQ(std::string(text.begin(), text.end()), c.text) << c.what;
    EXPECT_EQ(lineBreak, c.lineBreak) << c.what;
  }
}

struct Loaded {
  PageLoad load;
  std::string text;
};

Loaded load(test::MemoryFileSystem& files, const std::string& name, PageForm form) {
  SystemMemory memory;
  std::vector<std::uint8_t> text{'o', 'l', 'd'};
  const PageLoad page = loadPage(files, memory, name, form, text);
  return {page, std::string(text.begin(), text.end())};
}

TEST(LoadPage, AsWrittenHandsOnEveryByteAndIsNeverCrunched) {
  // The explicit length keeps the zero byte from ending the string. Ten includes the literal's own
  // closing zero, so that page ends in a zero byte as well.
  const std::string pages[] = {
      "<a href=x>one line</a>",
      "<a\r\n  href='x'>y</a>\r\n",
      std::string("a\0\x1A\t\x7F\x80\xFF\rb", 10),
      "",
  };
  for (const std::string& page : pages) {
    test::MemoryFileSystem files;
    // Stored and asked for in different letter case: the path that comes back must be the stored
    // one.
    files.put("Docs/Page.htm", page);
    const Loaded written = load(files, "docs/page.htm", PageForm::asWritten);
    EXPECT_EQ(written.load.outcome, LoadOutcome::loaded) << page;
    EXPECT_EQ(written.load.path, "Docs/Page.htm") << page;
    EXPECT_EQ(written.text, page);
  }
  test::MemoryFileSystem files;
  files.put("page.htm", "<a href=x>one line</a>\r\n");
  // The CR and LF are the last two bytes, so they do not count as a line break.
  EXPECT_EQ(load(files, "page.htm", PageForm::joined).load.outcome, LoadOutcome::crunched);
}

TEST(LoadPage, BothFormsRefuseThePagesTheyCannotHave) {
  struct Case {
    const char* what;
    void (*files)(test::MemoryFileSystem&);
    LoadOutcome outcome;
  };
  // The two pages with content have line breaks well before their end, so in the joined form
  // crunched cannot be the reason for their refusal.
  const Case cases[] = {
      {"no such file", [](test::MemoryFileSystem&) {}, LoadOutcome::notFound},
      {"a folder", [](test::MemoryFileSystem& files) { files.addFolder("page.htm"); },
       LoadOutcome::notFound},
      {"unreadable",
       [](test::MemoryFileSystem& files) {
         files.put("page.htm", "<p>\r\n</p>\r\n");
         files.file("page.htm").readable = false;
       },
       LoadOutcome::cannotOpen},
      {"one byte past the limit",
       [](test::MemoryFileSystem& files) {
         files.put("page.htm", std::string(kMaxFileBytes + 1, '\n'));
       },
       LoadOutcome::tooLarge},
  };
  for (const Case& c : cases) {
    for (PageForm form : {PageForm::joined, PageForm::asWritten}) {
      test::MemoryFileSystem files;
      c.files(files);
      const Loaded page = load(files, "page.htm", form);
      EXPECT_EQ(page.load.outcome, c.outcome) << c.what;
      EXPECT_EQ(page.load.path, "") << c.what;
    }
  }
}

}  // namespace
}  // namespace tarn
