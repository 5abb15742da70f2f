/*
 * Loads pages from an in-memory file system and checks the outcome, the path and the bytes that
 * come back. The load helper makes one loadPage call and packs its result with the text buffer, so
 * a test can compare both. One test covers pages that the as-written form hands on unchanged, the
 * other covers refusals that hold in both forms.
 */
#include "runs/page_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/limits.h"
#include "support/memory_file_system.h"

namespace tarn {
namespace {

struct Loaded {
  PageLoad load;
  std::string text;
};

Loaded load(test::MemoryFileSystem& files, const std::string& name, PageForm form) {
  SystemMemory memory;
  // The buffer starts out holding other text, so the empty page shows that a load replaces what
  // was there: it must come back as "" and not as "old".
  std::vector<std::uint8_t> text{'o', 'l', 'd'};
  const PageLoad page = loadPage(files, memory, name, form, text);
  return {page, std::string(text.begin(), text.end())};
}

TEST(LoadPage, AsWrittenHandsOnEveryByteAndIsNeverCrunched) {
  const std::string pages[] = {
      "<a href=x>one line</a>",
      "<a\r\n  href='x'>y</a>\r\n",
      std::string("a\0\x1A\t\x7F\x80\xFF\rb", 10),
      "",
  };
  for (const std::string& page : pages) {
    test::MemoryFileSystem files;
    files.put("Docs/Page.htm", page);
    const Loaded written = load(files, "docs/page.htm", PageForm::asWritten);
    EXPECT_EQ(written.load.outcome, LoadOutcome::loaded) << page;
    EXPECT_EQ(written.load.path, "Docs/Page.htm") << page;
    EXPECT_EQ(written.text, page);
  }
  test::MemoryFileSystem files;
  files.put("page.htm", "<a href=x>one line</a>\r\n");
  EXPECT_EQ(load(files, "page.htm", PageForm::joined).load.outcome, LoadOutcome::crunched);
}

TEST(LoadPage, BothFormsRefuseThePagesTheyCannotHave) {
  struct Case {
    const char* what;
    void (*files)(test::MemoryFileSystem&);
    LoadOutcome outcome;
  };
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
         // Nothing but line breaks, so the refusal can come only from the size and not from a page
         // without breaks.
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
