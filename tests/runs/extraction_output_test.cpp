#include "runs/extraction_output.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/limits.h"
#include "support/memory_file_system.h"

namespace tarn {
namespace {

TEST(DirectOutputName, ReplacesTheExtensionOfTheFilesOwnName) {
  const std::pair<const char*, const char*> cases[] = {
      {"index.htm", "index.htl"},       {"readme", "readme.htl"},
      {"index.html", "index.htl"},      {"a.b.c", "a.b.htl"},
      {"os.path.html", "os.path.htl"},  {"library/os.html", "library/os.htl"},
      {"sub/index.htm", "sub/index.htl"}, {"x/../a.htm", "x/../a.htl"},
      {"v1.0/readme", "v1.0/readme.htl"},
  };
  for (auto [page, output] : cases) EXPECT_EQ(directOutputName(page), output) << page;
}

const std::string kLines = "<A HREF=\"a.htm\">Alpha</A><BR>\r\n";

/// Appends kLines to an append file that holds `old`.
OutputResult appendTo(test::MemoryFileSystem& files, const std::string& old) {
  files.put("tarnapp.htl", old);
  Settings settings;
  settings.appendOption = kYes;
  SystemMemory memory;
  const RunContext context{files, memory};
  FolderLock lock(files, context.lockPatience);
  const std::span<const std::uint8_t> lines(reinterpret_cast<const std::uint8_t*>(kLines.data()),
                                            kLines.size());
  return writeExtraction(context, settings, "index.htm", "index.htm", lines, [] {}, lock);
}

TEST(AppendOutput, TheNewLinesGoJustBeforeTheFirst1Ah) {
  struct Case {
    const char* what;
    std::string old;
    std::string appended;
  };
  const Case cases[] = {
      {"no 1Ah", "old\r\n", "old\r\n" + kLines},
      {"1Ah at the end", "old\r\n\x1A", "old\r\n" + kLines + "\x1A"},
      {"bytes after the 1Ah", "old\r\n\x1Alost\r\n\x1A", "old\r\n" + kLines + "\x1Alost\r\n\x1A"},
      {"1Ah first", "\x1A" "after", kLines + "\x1A" "after"},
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
  const std::string fits = std::string(kMaxFileBytes - kLines.size() - tail.size(), 'o') + tail;
  test::MemoryFileSystem files;
  EXPECT_EQ(appendTo(files, fits).outcome, OutputOutcome::appended);
  EXPECT_EQ(files.text("tarnapp.htl").size(), kMaxFileBytes);

  test::MemoryFileSystem full;
  EXPECT_EQ(appendTo(full, "o" + fits).outcome, OutputOutcome::appendFileTooLarge);
  EXPECT_EQ(full.text("tarnapp.htl"), "o" + fits);
}

}  // namespace
}  // namespace tarn
