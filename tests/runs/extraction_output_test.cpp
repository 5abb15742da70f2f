/*
 * Checks where an extraction's output goes: the name of a direct output file, and how new lines
 * join an existing append file. The append tests share appendTo(), which puts the old content in a
 * memory file system, runs writeExtraction under a folder lock and then writes the AppendFile out.
 * They cover the byte 1Ah as the end of the text, the size limit, and the refusal to mix link
 * lines with entries.
 */
#include "runs/extraction_output.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/limits.h"
#include "core/text.h"
#include "runs/append_file.h"
#include "support/memory_file_system.h"

namespace tarn {
namespace {

// Only the last dot of the last path component counts. "a.b.c" loses just ".c", and "v1.0/readme"
// keeps the dot of its folder and gets the extension added.
TEST(DirectOutputName, ReplacesTheExtensionOfTheFilesOwnName) {
  const std::pair<const char*, const char*> cases[] = {
      {"index.htm", "index.htl"},         {"readme", "readme.htl"},
      {"index.html", "index.htl"},        {"a.b.c", "a.b.htl"},
      {"os.path.html", "os.path.htl"},    {"library/os.html", "library/os.htl"},
      {"sub/index.htm", "sub/index.htl"}, {"x/../a.htm", "x/../a.htl"},
      {"v1.0/readme", "v1.0/readme.htl"},
  };
  for (auto [page, output] : cases) EXPECT_EQ(directOutputName(page), output) << page;
}

const std::string kLines = "<A HREF=\"a.htm\">Alpha</A><BR>\r\n";

/// Appends `lines` (link lines, or with `siteSearch` entries) to an append
/// file that holds `old`.
OutputResult appendTo(test::MemoryFileSystem& files, const std::string& old,
                      const std::string& lines = kLines, bool siteSearch = false) {
  files.put("tarnapp.htl", old);
  Settings settings;
  settings.appendOption = kYes;
  settings.siteSearchOption = siteSearch ? kYes : kNo;
  SystemMemory memory;
  const RunContext context{files, memory};
  FolderLock lock(files, context.lockPatience);
  AppendFile append;
  const OutputResult result = writeExtraction(
      context, settings, "index.htm", "index.htm", bytesOf(lines), [] {}, lock, append);
  // writeExtraction only prepares the new content in `append`; this call puts it in the file. It
  // runs after a refusal too, where it must succeed and leave the file alone.
  EXPECT_TRUE(append.write(files));
  return result;
}

TEST(AppendOutput, TheNewLinesGoJustBeforeTheFirst1Ah) {
  struct Case {
    const char* what;
    std::string old;
    std::string appended;
  };
  // The new lines go before the first 1Ah, and what follows that byte is kept as it is. In the
  // last row "\x1A" and "after" are separate literals because 'a' is a hex digit and would be read
  // as part of the escape.
  const Case cases[] = {
      {"no 1Ah", "old\r\n", "old\r\n" + kLines},
      {"1Ah at the end", "old\r\n\x1A", "old\r\n" + kLines + "\x1A"},
      {"bytes after the 1Ah", "old\r\n\x1Alost\r\n\x1A", "old\r\n" + kLines + "\x1Alost\r\n\x1A"},
      {"1Ah first",
       "\x1A"
       "after",
       kLines + "\x1A"
                "after"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::MemoryFileSystem files;
    EXPECT_EQ(appendTo(files, c.old), (OutputResult{OutputOutcome::appended, {}}));
    EXPECT_EQ(files.text("tarnapp.htl"), c.appended);
  }
}

TEST(AppendOutput, TheLimitCountsTheBytesAfterThe1AhToo) {
  const std::string tail = "\x1A" + std::string(1000, 't');
  // kLines has 31 bytes and the tail 1001, so `fits` is 31 bytes below the limit and the result
  // meets it exactly. One 'o' more is refused, although the text before the 1Ah would still fit
  // together with the new lines by far.
  const std::string fits = std::string(kMaxFileBytes - kLines.size() - tail.size(), 'o') + tail;
  test::MemoryFileSystem files;
  EXPECT_EQ(appendTo(files, fits).outcome, OutputOutcome::appended);
  EXPECT_EQ(files.text("tarnapp.htl").size(), kMaxFileBytes);

  test::MemoryFileSystem full;
  EXPECT_EQ(appendTo(full, "o" + fits).outcome, OutputOutcome::appendFileTooLarge);
  EXPECT_EQ(full.text("tarnapp.htl"), "o" + fits);
}

TEST(AppendOutput, LinesOfTheOtherKindAreRefused) {
  const std::string entry = "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n";
  // The kind of the old content is judged by its text before the 1Ah, so entries behind it do not
  // count. Brackets inside a link's text do not make it an entry, and an extraction without lines
  // fits either kind.
  const struct {
    const char* what;
    std::string old;
    std::string lines;
    bool siteSearch;
    OutputOutcome outcome;
  } cases[] = {
      {"link lines to entries", entry, kLines, false, OutputOutcome::holdsEntries},
      {"entries to link lines", kLines, entry, true, OutputOutcome::holdsLinkLines},
      {"link lines to link lines with brackets", "<A HREF=\"x\">[1]</A><BR>\r\n", kLines, false,
       OutputOutcome::appended},
      {"entries after the 1Ah", "\x1A" + entry, kLines, false, OutputOutcome::appended},
      {"no lines to entries", entry, "", false, OutputOutcome::appended},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::MemoryFileSystem files;
    const OutputResult result = appendTo(files, c.old, c.lines, c.siteSearch);
    EXPECT_EQ(result.outcome, c.outcome);
    if (c.outcome != OutputOutcome::appended) {
      EXPECT_EQ(files.text("tarnapp.htl"), c.old);
      // An equal text is not enough: the file must not even have been replaced by a copy of
      // itself.
      EXPECT_EQ(files.replaced(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace tarn
