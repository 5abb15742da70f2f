/*
 * Runs whole batches over a folder held in memory and checks what each leaves behind: the status,
 * the lines on output and error, and the files, the saved settings among them. A test fills a
 * BatchRig, builds a request and hands it to run(), which gives runBatch fresh streams but keeps
 * the folder. A second run in the same rig therefore starts from the settings and link file that
 * the first one wrote, and several tests rest on that.
 */
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "support/memory_file.h"
#include "support/memory_file_system.h"
#include "support/rig.h"

namespace tarn {
namespace {

using test::MemoryFile;

struct Batch {
  int status;
  std::string out;
  std::string err;
};

/// A folder in memory and a batch run in it.
struct BatchRig {
  test::MemoryFileSystem files;
  test::TestMemory memory;

  // Progress is off unless asked for, so that err holds nothing but error messages and can be
  // compared whole.
  Batch run(const BatchRequest& request, bool progress = false) {
    MemoryFile out, err;
    const int status = runBatch(request, files, memory, {out.get(), err.get(), progress});
    return {status, out.close(), err.close()};
  }
  Settings saved() {
    Settings settings;
    loadSettings(files, settings);
    return settings;
  }
};

std::string page(const std::vector<std::string>& hosts) {
  std::string text = "<p>\r\n";
  for (const std::string& host : hosts)
    text += "<a href=\"http://" + host + "/\">" + host + " site</a>\r\n";
  return text + "</p>\r\n";
}

BatchRequest pages(std::vector<std::string> names) {
  BatchRequest request;
  request.pages = std::move(names);
  return request;
}

TEST(RunBatch, EachPageGetsALineAndTheBatchASummary) {
  BatchRig rig;
  rig.files.put("a.htm", page({"one.org", "two.org"}));
  // Stored in capitals but asked for as b.htm: the folder matches names in any case, and the
  // report uses the spelling of the request.
  rig.files.put("B.HTM", page({"three.org"}));
  BatchRequest request = pages({"a.htm", "b.htm"});
  request.siteSearchOption = kYes;
  request.urlType = 1;
  const Batch batch = rig.run(request);
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.out,
            "a.htm: 2 site-search entries (1 to 2) appended to tarnapp.htl\n"
            "b.htm: 1 site-search entry (3 to 3) appended to tarnapp.htl\n"
            "2 pages: 2 read, 0 refused, 3 links written\n");
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(rig.saved().lastAppNumber, 3);  // numbering went on from page to page

  BatchRequest direct = pages({"a.htm"});
  direct.appendOption = kNo;
  direct.siteSearchOption = kNo;
  EXPECT_EQ(rig.run(direct).out, "a.htm: 2 links written to a.htl\n");  // no summary for one
  EXPECT_TRUE(rig.files.exists("a.htl"));
}

// Serves both as text left by an earlier run and as expected output, so it must agree with the
// program to the byte, line end included.
std::string linkLine(const std::string& host) {
  return "<A HREF=\"http://" + host + "/\">" + host + " site</A><BR>\r\n";
}

// Of b.htm's four links only four.org is new: two.org came with a.htm, three.org was in the file
// beforehand, and the second four.org repeats the first, which makes 1 appended and 3 already
// there. The total is 2 + 1 + 0 = 3.
TEST(RunBatch, TodayWritesEachLinkOnceAcrossTheCommandsPages) {
  BatchRig rig;
  rig.files.put("tarnapp.htl", linkLine("three.org"));
  rig.files.put("a.htm", page({"one.org", "two.org"}));
  rig.files.put("b.htm", page({"two.org", "three.org", "four.org", "four.org"}));
  rig.files.put("c.htm", page({"one.org"}));
  BatchRequest request = pages({"a.htm", "b.htm", "c.htm"});
  request.urlType = 1;
  request.outputStyle = kTodayStyle;
  request.siteSearchOption = kYes;  // TODAY writes link lines all the same
  // The number the next entry would get, so the settings keep the one before it, 41, as long as no
  // entry uses it up.
  request.lastApp = 42;
  const Batch batch = rig.run(request);
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(batch.out,
            "a.htm: 2 links appended to tarnapp.htl (0 already there)\n"
            "b.htm: 1 link appended to tarnapp.htl (3 already there)\n"
            "c.htm: 0 links appended to tarnapp.htl (1 already there)\n"
            "3 pages: 3 read, 0 refused, 3 links written\n");
  EXPECT_EQ(rig.files.text("tarnapp.htl"), linkLine("three.org") + linkLine("one.org") +
                                               linkLine("two.org") + linkLine("four.org"));
  EXPECT_EQ(rig.saved().lastAppNumber, 41);  // no numbers given

  // The next command reads the links that the last one left.
  rig.files.put("d.htm", page({"four.org", "five.org"}));
  // 56 is the length of a.htm's line without its newline; the other pages' lines stay out of the
  // comparison.
  EXPECT_EQ(rig.run(request).out.substr(0, 56),
            "a.htm: 0 links appended to tarnapp.htl (2 already there)");
  request.pages = {"d.htm"};
  EXPECT_EQ(rig.run(request).out, "d.htm: 1 link appended to tarnapp.htl (1 already there)\n");

  // Without append, links in tarnapp.htl no longer count as there: it holds all these hosts by
  // now, yet b.htm writes three and drops just its own second four.org.
  BatchRequest direct = pages({"b.htm", "c.htm"});
  direct.urlType = 1;
  direct.outputStyle = kTodayStyle;
  direct.appendOption = kNo;
  const Batch written = rig.run(direct);
  EXPECT_EQ(written.out,
            "b.htm: 3 links written to b.htl (1 repeat left out)\n"
            "c.htm: 1 link written to c.htl (0 repeats left out)\n"
            "2 pages: 2 read, 0 refused, 4 links written\n");
}

// The missing page stands between two good ones to show that it takes no number: a.htm gets 1 and
// c.htm gets 2. It still counts among the 3 pages, and one refusal is enough for status 1.
TEST(RunBatch, ARefusedPageIsReportedAndTheBatchGoesOnFromTheSettingsBeforeIt) {
  BatchRig rig;
  rig.files.put("a.htm", page({"one.org"}));
  rig.files.put("c.htm", page({"three.org"}));
  BatchRequest request = pages({"a.htm", "missing.htm", "c.htm"});
  request.siteSearchOption = kYes;
  const Batch batch = rig.run(request);
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(batch.err, "missing.htm: File Not found !\n");
  EXPECT_EQ(batch.out,
            "a.htm: 1 site-search entry (1 to 1) appended to tarnapp.htl\n"
            "c.htm: 1 site-search entry (2 to 2) appended to tarnapp.htl\n"
            "3 pages: 2 read, 1 refused, 2 links written\n");
}

TEST(RunBatch, AMessageOfSeveralLinesIsJoinedOnOne) {
  BatchRig rig;
  rig.files.put("tarnapp.htl", "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n");
  BatchRequest request;
  request.build = true;
  request.siteSearchOption = kNo;
  const Batch batch = rig.run(request);
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(batch.err,
            "tarn.htm: TARNAPP.HTL is for 'Site Search' it has [] in it. Please remove file and "
            "create with 'Site Search' showing 'NO', or Edit TARNAPP.HTL and remove the [].\n");
  EXPECT_FALSE(rig.files.exists("tarn.htm"));
}

// Numbering starts at 11, so the two entries become 11 and 12. The built page's linksize is the
// highest index, 12, while the report counts the 2 entries.
TEST(RunBatch, TheBuildNumbersFromTheLastAppBeforeTheFirstPage) {
  BatchRig rig;
  rig.files.put("a.htm", page({"one.org", "two.org"}));
  BatchRequest request = pages({"a.htm"});
  request.siteSearchOption = kYes;
  request.lastApp = 11;
  request.build = true;
  const Batch batch = rig.run(request);
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out,
            "a.htm: 2 site-search entries (11 to 12) appended to tarnapp.htl\n"
            "tarn.htm: site search page of 2 entries\n");
  const std::string built = rig.files.text("tarn.htm");
  EXPECT_NE(built.find("urlsArray[11]="), std::string::npos);
  EXPECT_NE(built.find("linksize = 12\r\n"), std::string::npos);
  EXPECT_EQ(rig.saved().lastAppNumber, 12);  // as the page left it, not the build
}

TEST(RunBatch, FreshEmptiesTheAppendFileAndNumbersAfresh) {
  BatchRig rig;
  rig.files.put("a.htm", page({"one.org"}));
  Settings old;
  // With 40 saved, the next entry would be 41; the 1 expected below shows that fresh sets the
  // count back.
  old.lastAppNumber = 40;
  const auto image = encodeSettings(old);
  rig.files.put("tarn.cfg", std::string(image.begin(), image.end()));
  rig.files.put("TarnApp.htl", "urlsArray[1]=\"old\"\r\nnamesArray[1]=\"Old\"\r\n");
  BatchRequest request = pages({"a.htm"});
  request.fresh = true;
  request.siteSearchOption = kYes;
  EXPECT_EQ(rig.run(request).out, "a.htm: 1 site-search entry (1 to 1) appended to tarnapp.htl\n");
  EXPECT_EQ(rig.files.text("TarnApp.htl"),
            "urlsArray[1]=\"one.org/\"\r\nnamesArray[1]=\"one.org site\"\r\n");

  // fresh is still set here, so this shows that a number given outright wins over the new start at
  // 1.
  request.lastApp = 7;
  EXPECT_EQ(rig.run(request).out, "a.htm: 1 site-search entry (7 to 7) appended to tarnapp.htl\n");
}

TEST(RunBatch, RefusalsBeforeAnyPage) {
  struct Case {
    const char* what;
    BatchRequest request;
    std::function<void(BatchRig&)> setUp;
    int status;
    std::string err;
  };
  BatchRequest build;
  build.build = true;
  BatchRequest compress = pages({"a.htm"});
  compress.compressOption = kYes;
  BatchRequest fresh = pages({"a.htm"});
  fresh.fresh = true;
  const Case cases[] = {
      {"tarn.htm there and no --replace", build,
       [](BatchRig& rig) {
         rig.files.put("tarnapp.htl", "");
         rig.files.put("Tarn.htm", "old");
       },
       1, "tarn.htm exists: add --replace to replace it.\n"},
      {"--compress where tarn.cfg has Site Search YES", compress,
       [](BatchRig& rig) {
         Settings s;
         // The request holds only compress; the clash is with the value from tarn.cfg, so it
         // cannot be found until the settings are read. It gives status 2, where the other cases
         // give 1.
         s.siteSearchOption = kYes;
         const auto image = encodeSettings(s);
         rig.files.put("tarn.cfg", std::string(image.begin(), image.end()));
       },
       2, "tarn: --compress cannot go with 'Site Search' YES\n"},
      {"--fresh in a folder another run keeps", fresh,
       [](BatchRig& rig) { rig.files.setLockAnswer(LockStatus::Busy); }, 1,
       "tarnapp.htl: Another TARN run is writing in this folder.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BatchRig rig;
    rig.files.put("a.htm", page({"one.org"}));
    c.setUp(rig);
    const Batch batch = rig.run(c.request);
    EXPECT_EQ(batch.status, c.status);
    EXPECT_EQ(batch.err, c.err);
    EXPECT_EQ(batch.out, "");
    EXPECT_TRUE(rig.files.replaced().empty());
  }
}

TEST(RunBatch, EveryRunWaitsTheProgramsPatienceForTheLock) {
  BatchRig rig;
  rig.files.put("a.htm", page({"one.org"}));
  BatchRequest request = pages({"a.htm"});
  request.fresh = true;
  EXPECT_EQ(rig.run(request).status, 0);
  EXPECT_EQ(rig.files.lockPatience(), std::chrono::seconds(10));
  // The folders of the working files' link targets are locked too.
  EXPECT_EQ(rig.files.lockLinked(),
            (std::vector<std::string>{"tarn.cfg", "tarnapp.htl", "tarn.htm"}));
}

TEST(RunBatch, ProgressIsOneLineRewrittenInPlaceAndClearedBeforeEachReport) {
  BatchRig rig;
  rig.files.put("a.htm", page({"one.org"}));
  rig.files.put("b.htm", page({"two.org"}));
  // A carriage return and ESC [K (erase to the end of the line) come before each page's progress,
  // again before its report, and a last time before the summary, which is why the text ends with
  // two clears.
  EXPECT_EQ(rig.run(pages({"a.htm", "b.htm"}), true).err,
            "\r\x1b[K[1/2] a.htm\r\x1b[K\r\x1b[K[2/2] b.htm\r\x1b[K\r\x1b[K");
  EXPECT_EQ(rig.run(pages({"a.htm"}), true).err, "");  // one page shows none
}

TEST(RunBatch, LinesThatCannotBeWrittenGiveStatusOne) {
  for (const bool outputFull : {true, false}) {
    SCOPED_TRACE(outputFull ? "standard output" : "the progress on standard error");
    // /dev/full opens like any file but refuses the bytes written to it. The text may wait in the
    // stream's buffer, so the failure can come to light as late as the flush.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    MemoryFile other;
    // Progress is on in the second case because a batch without refusals writes nothing else to
    // standard error, and nothing would fail. It also takes two pages, since a single one shows no
    // progress.
    const BatchOutput output =
        outputFull ? BatchOutput{full, other.get(), false} : BatchOutput{other.get(), full, true};
    BatchRig rig;
    rig.files.put("a.htm", page({"one.org"}));
    EXPECT_EQ(runBatch(pages({"a.htm", "a.htm"}), rig.files, rig.memory, output), 1);
    EXPECT_TRUE(rig.files.exists("tarnapp.htl"));  // the pages ran all the same
    std::fclose(full);
  }
}

TEST(RunBatch, MemoryRefusedChangesNoFile) {
  // Moves the refusal one step later each round, until a run gets through without meeting it; that
  // run ends the loop.
  for (int n = 1; n < 40; ++n) {
    BatchRig rig;
    rig.files.put("a.htm", page({"one.org", "two.org"}));
    rig.files.put("tarnapp.htl", "<A HREF=\"x\">X</A><BR>\r\n");
    rig.memory.refuseFrom(n);
    try {
      rig.run(pages({"a.htm"}));
      break;
    } catch (const OutOfMemory&) {
      // Wherever the refusal strikes, the link file must be as it was and no settings saved, so
      // the run has to have its memory before it changes a file.
      EXPECT_EQ(rig.files.text("tarnapp.htl"), "<A HREF=\"x\">X</A><BR>\r\n") << n;
      EXPECT_FALSE(rig.files.exists("tarn.cfg")) << n;
    }
  }
}

}  // namespace
}  // namespace tarn
