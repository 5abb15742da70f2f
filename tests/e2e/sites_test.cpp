// A whole site in one command, on the real binary: the direct output names
// of many pages, and what one command refuses that runs one by one would
// not notice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/limits.h"
#include "run_folder.h"

namespace tarn {
namespace {

using test::RunFolder;

// Gives the program several pages, or a whole folder, in one command and checks its status, its
// printed lines and the files it leaves. A typical test fills a fresh RunFolder with small pages
// from linkTo, putSite or pageOf and starts the program through command. A page that is refused
// does not stop the ones after it, but it turns the exit status to 1. Runs in the same folder
// share tarn.cfg and tarnapp.htl, so a test with several runs builds on what the earlier ones
// saved.
std::string linkTo(const std::string& host) {
  return "<p>\n<a href=\"http://" + host + "/\">" + host + "</a>\n</p>\n";
}

// Sends no keys, so the run depends on its arguments and on a tarn.cfg already in the folder.
// Tests that need an unprivileged user fill RunOptions themselves and call RunFolder::run.
test::Run command(const RunFolder& folder, std::vector<std::string> arguments) {
  test::RunOptions options;
  options.arguments = std::move(arguments);
  return folder.run("", options);
}

TEST(SiteDirectOutput, ANameKeepsEverythingBeforeItsLastDot) {
  RunFolder folder;
  folder.put("os.html", linkTo("os.example"));
  folder.put("os.path.html", linkTo("path.example"));
  // Cutting at the first dot would name both outputs os.htl, and the second page would then be
  // refused as written already. Cutting at the last one turns os.path.html into os.path.htl.
  const test::Run run = command(folder, {"--direct", "--link-list", "os.html", "os.path.html"});
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
  EXPECT_EQ(run.result.out,
            "os.html: 1 link written to os.htl\n"
            "os.path.html: 1 link written to os.path.htl\n"
            "2 pages: 2 read, 0 refused, 2 links written\n");
  EXPECT_NE(folder.text("os.htl").find("os.example"), std::string::npos);
  EXPECT_NE(folder.text("os.path.htl").find("path.example"), std::string::npos);
}

TEST(SiteDirectOutput, APageWhoseOutputAnEarlierPageWroteIsRefused) {
  // The second page of each case leads to the output file of the first, although the two names
  // differ as text. ./guide.htl is guide.htl, and sub/../sub/A.htm finds sub/a.htm because letter
  // case is ignored. The message repeats the spelling given on the command line.
  const struct {
    const char* what;
    std::vector<std::string> pages;
    std::string err;
  } cases[] = {
      {"two extensions",
       {"guide.htm", "guide.html"},
       "guide.htl: written already by guide.htm in this command\n"},
      {"one page twice",
       {"guide.htm", "./guide.htm"},
       "./guide.htl: written already by guide.htm in this command\n"},
      {"another spelling of the folder",
       {"sub/a.htm", "sub/../sub/A.htm"},
       "sub/../sub/A.htl: written already by sub/a.htm in this command\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunFolder folder;
    ASSERT_EQ(::mkdir((folder.path() + "/sub").c_str(), 0755), 0);
    // All three pages are there in every case, whichever two it names. guide.htm and guide.html
    // link to different hosts, so the output tells which of them wrote it.
    folder.put("guide.htm", linkTo("first.example"));
    folder.put("guide.html", linkTo("second.example"));
    folder.put("sub/a.htm", linkTo("first.example"));
    std::vector<std::string> arguments = {"--direct", "--link-list"};
    arguments.insert(arguments.end(), c.pages.begin(), c.pages.end());
    const test::Run run = command(folder, arguments);
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_EQ(run.result.err, c.err);
    EXPECT_NE(run.result.out.find("2 pages: 1 read, 1 refused, 1 links written\n"),
              std::string::npos);
    // The first page's name up to its last dot, plus .htl: sub/a.htm gives sub/a.htl. The output
    // of the page that came first has to survive the refusal of the second.
    const std::string output = folder.text(c.pages[0].substr(0, c.pages[0].rfind('.')) + ".htl");
    EXPECT_NE(output.find("first.example"), std::string::npos);
    EXPECT_EQ(output.find("second.example"), std::string::npos);
  }
}

TEST(SiteBuild, BracketsAndAnchorsInsideLinkTextsBuildIntoBothPages) {
  for (const char* kind : {"--link-list", "--site-search"}) {
    SCOPED_TRACE(kind);
    RunFolder folder;
    // The texts hold square brackets and an anchor opened inside another one, characters that also
    // mark entries and links in the collected file. One command collects and builds, so both steps
    // have to cope with them.
    folder.put("notes.htm",
               "<p>\n<a href=\"http://a.example/\">note [1] #[cfg(test)]</a>\n"
               "<a href=\"http://b.example/\">see <a href=\"http://c.example/\">c</a></a>\n</p>\n");
    const test::Run run = command(folder, {"--fresh", "--type=all", "--inner-tags", kind,
                                           "notes.htm", "--build", "--replace"});
    EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
    EXPECT_EQ(run.result.err, "");
    // The first letter is left out because link lines may start their text with a capital: the
    // search matches both note and Note.
    EXPECT_NE(folder.text("tarn.htm").find("ote [1] #[cfg(test)]"), std::string::npos);
  }
}

TEST(SiteBuild, NothingCollectedBuildsNothing) {
  for (const char* kind : {"--link-list", "--site-search"}) {
    SCOPED_TRACE(kind);
    RunFolder folder;
    folder.put("empty.htm", "<p>\nno links here\n</p>\n");
    // --replace would allow this file to be overwritten, yet with nothing collected the old page
    // has to stay. The status is 1 and the one message concerns the build, not the page that was
    // read.
    folder.put("tarn.htm", "old page\n");
    const test::Run run = command(folder, {"--fresh", kind, "empty.htm", "--build", "--replace"});
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_EQ(run.result.err, "tarn.htm: TARNAPP.HTL holds no links: nothing to build.\n");
    EXPECT_EQ(folder.text("tarn.htm"), "old page\n");
  }
}

TEST(SiteOwnFiles, AreSkippedWhateverNameTheyAreGivenUnder) {
  RunFolder folder;
  ASSERT_EQ(::mkdir((folder.path() + "/sub").c_str(), 0755), 0);
  folder.put("a.htm", linkTo("a.example"));
  folder.put("b.htm", linkTo("b.example"));
  folder.put("tarn.htm", linkTo("built.example"));
  folder.put("TARNAPP.HTL", linkTo("collected.example"));
  folder.put("tarn.cfg", "");
  const std::string at = folder.path() + "/";
  // A hard link has a name of its own and nothing in it that points to tarn.htm, so it can be
  // recognised by the identity of the file but not by its name or path.
  ASSERT_EQ(::link((at + "tarn.htm").c_str(), (at + "hard.htm").c_str()), 0);
  // The target of a symbolic link counts from the folder of the link, so ../tarn.htm in sub/ leads
  // to tarn.htm in the run folder.
  ASSERT_EQ(::symlink("../tarn.htm", (at + "sub/soft.htm").c_str()), 0);
  // Of the eight names, six lead to the program's own files. A skipped name gets a line on
  // standard error but counts as neither read nor refused, so the total is 2 pages and the status
  // stays 0.
  const test::Run run =
      command(folder, {"--link-list", "--type=all", "a.htm", "tarn.htm", "tarnapp.htl",
                       "./Tarn.cfg", "hard.htm", "sub/soft.htm", "sub/../tarn.htm", "b.htm"});
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
  EXPECT_EQ(run.result.err,
            "tarn.htm: skipped: TARN builds this file\n"
            "tarnapp.htl: skipped: TARN builds this file\n"
            "./Tarn.cfg: skipped: TARN builds this file\n"
            "hard.htm: skipped: TARN builds this file\n"
            "sub/soft.htm: skipped: TARN builds this file\n"
            "sub/../tarn.htm: skipped: TARN builds this file\n");
  EXPECT_EQ(run.result.out,
            "a.htm: 1 link appended to tarnapp.htl\n"
            "b.htm: 1 link appended to tarnapp.htl\n"
            "2 pages: 2 read, 0 refused, 2 links written\n");
  // Of the files put here, tarn.htm is the one with this host, so finding it in the append file
  // would mean that the built page had been read back in.
  EXPECT_EQ(folder.text("TARNAPP.HTL").find("built.example"), std::string::npos);
}

TEST(SiteOwnFiles, AFolderOfHtmPagesBuildsTheSameListEachTime) {
  RunFolder folder;
  folder.put("a.htm", linkTo("a.example"));
  folder.put("b.htm", linkTo("b.example"));
  std::string first;
  // From the second round on, the page built before is itself among the arguments. If it were
  // read, or if links of an earlier round stayed collected, the list would grow beyond 2 links and
  // differ from the first one.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> arguments = {"--fresh", "--link-list", "--type=all", "a.htm", "b.htm"};
    if (round > 0) arguments.push_back("tarn.htm");  // as *.htm gives it once it is there
    arguments.insert(arguments.end(), {"--build", "--replace"});
    const test::Run run = command(folder, arguments);
    EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
    EXPECT_NE(run.result.out.find("tarn.htm: link list of 2 links\n"), std::string::npos);
    if (round == 0) first = folder.text("tarn.htm");
    EXPECT_EQ(folder.text("tarn.htm"), first);
  }
}

/// Makes the folders of `names` below `folder` and puts a page of one link
/// in each file.
void putSite(const RunFolder& folder, const std::vector<std::string>& names) {
  // The folders have to be there before put, which opens a file without making its folder and does
  // not report a failure. Names may share a folder, since create_directories accepts one that
  // exists.
  for (const std::string& name : names) {
    const std::filesystem::path path = folder.path() + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    folder.put(name, linkTo("x.example"));
  }
}

TEST(SiteFolder, StandsForEveryPageBelowItInByteOrder) {
  RunFolder folder;
  // Five of these are taken: .htm and .html count in any letter case and at any depth. The text
  // file, the .htl output, the hidden page and the page in a hidden folder are left out.
  putSite(folder, {"site/index.html", "site/a-b.HTM", "site/a/x.Html", "site/a/deep/er/y.htm",
                   "site/Z.htm", "site/notes.txt", "site/page.htl", "site/.hidden.html",
                   "site/.git/x.html", "outside/o.html"});
  // A link to a folder is not entered, so outside/o.html does not turn up as site/linked/o.html.
  // The link to a single file below is read like a page and makes the sixth.
  ASSERT_EQ(::symlink("../outside", (folder.path() + "/site/linked").c_str()), 0);
  ASSERT_EQ(::symlink("../outside/o.html", (folder.path() + "/site/o-link.html").c_str()), 0);
  const test::Run run = command(folder, {"--link-list", "--type=all", "site/"});
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
  // The whole paths are compared byte by byte: Z (5A) comes before a (61), and a-b.HTM before
  // a/deep because - (2D) is less than / (2F).
  EXPECT_EQ(run.result.out,
            "site/Z.htm: 1 link appended to tarnapp.htl\n"
            "site/a-b.HTM: 1 link appended to tarnapp.htl\n"
            "site/a/deep/er/y.htm: 1 link appended to tarnapp.htl\n"
            "site/a/x.Html: 1 link appended to tarnapp.htl\n"
            "site/index.html: 1 link appended to tarnapp.htl\n"
            "site/o-link.html: 1 link appended to tarnapp.htl\n"
            "6 pages: 6 read, 0 refused, 6 links written\n");
  // The folder name without its slash gives the same lines. This run appends to the same
  // tarnapp.htl, but the printed counts are those of the command, not of the file.
  EXPECT_EQ(command(folder, {"--link-list", "--type=all", "site"}).result.out, run.result.out);
}

TEST(SiteFolder, TheCurrentFolderLeavesOutTheProgramsOwnFiles) {
  RunFolder folder;
  putSite(folder, {"index.htm", "sub/page.html", "tarn.htm"});
  for (const char* current : {".", "./"}) {
    SCOPED_TRACE(current);
    const test::Run run = command(folder, {"--fresh", "--link-list", "--type=all", current});
    EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
    // tarn.htm is left out without a message here, unlike when it is named on the command line.
    // The printed paths carry no ./ for either spelling of the current folder.
    EXPECT_EQ(run.result.err, "");
    EXPECT_EQ(run.result.out,
              "index.htm: 1 link appended to tarnapp.htl\n"
              "sub/page.html: 1 link appended to tarnapp.htl\n"
              "2 pages: 2 read, 0 refused, 2 links written\n");
  }
}

TEST(SiteFolder, AFolderThatCannotBeReadIsRefusedAndTheRestCollected) {
  RunFolder folder;
  // The unprivileged run has to create tarnapp.htl in this folder, which the mode of a fresh
  // folder might not allow.
  folder.openToAll();
  putSite(folder, {"site/a.htm", "site/closed/b.htm", "site/z.htm"});
  // Set outright so that the umask of the test cannot close site as well; site/closed is then the
  // one folder that user 65534 may not read.
  std::filesystem::permissions(folder.path() + "/site", std::filesystem::perms(0777));
  std::filesystem::permissions(folder.path() + "/site/closed", std::filesystem::perms(0));
  test::RunOptions options = test::unprivileged();
  options.arguments = {"--link-list", "--type=all", "site"};
  const test::Run run = folder.run("", options);
  EXPECT_EQ(run.result.exitStatus, 1);
  // The refused folder turns the status to 1 but is not a page, so the total below still says 0
  // refused. Its neighbours on both sides are collected.
  EXPECT_EQ(run.result.err, "site/closed/: File can not be opened !\n");
  EXPECT_EQ(run.result.out,
            "site/a.htm: 1 link appended to tarnapp.htl\n"
            "site/z.htm: 1 link appended to tarnapp.htl\n"
            "2 pages: 2 read, 0 refused, 2 links written\n");
}

TEST(SiteKinds, LinesOfTheOtherKindAreRefusedOnTheScreenAndTheCommandLine) {
  const std::string entry = "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n";
  const std::string link = "<A HREF=\"http://a/\">a</A><BR>\r\n";
  const struct {
    const char* kind;
    std::string keys;  // from the default settings: 'Site Search' NO
    std::string collected;
    std::string message;
  } cases[] = {
      {"--link-list", "", entry,
       "TARNAPP.HTL holds site-search entries: F3 'Site Search' YES adds to it."},
      {"--site-search", test::keys::kF3, link,
       "TARNAPP.HTL holds link lines: F3 'Site Search' NO adds to it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    RunFolder folder;
    folder.put("a.htm", linkTo("a.example"));
    folder.put("tarnapp.htl", c.collected);
    // Holds no tarn.cfg, so the first comparison also proves that the refused command saved no
    // settings. The screen run after it relies on this: its keys start from the defaults again.
    const auto before = folder.files();
    const test::Run batch = command(folder, {c.kind, "a.htm"});
    EXPECT_EQ(batch.result.exitStatus, 1);
    EXPECT_EQ(batch.result.err, "a.htm: " + c.message + "\n");
    EXPECT_TRUE(test::sameFiles(before, folder.files()));

    // On the screen the same message stands in row 15 with one bell, without the page name that
    // the command line puts before it.
    const test::Run screen = folder.run(c.keys + "a.htm" + test::keys::kEnter);
    EXPECT_EQ(screen.result.exitStatus, 1);
    EXPECT_EQ(screen.row(15), c.message);
    EXPECT_EQ(screen.bells(), 1);
    EXPECT_TRUE(test::sameFiles(before, folder.files()));
  }
}

/// Runs `make` quietly in `folder`, with this build's tarn first on the PATH.
int make(const RunFolder& folder) {
  // The Makefile calls tarn by its bare name, so the folder of the binary, cut off at the last
  // slash, goes to the front of the PATH for this one call of make.
  const std::string binary = TARN_BINARY;
  const std::string shell = "cd '" + folder.path() + "' && PATH='" +
                            binary.substr(0, binary.rfind('/')) +
                            "':\"$PATH\" make -s >/dev/null 2>&1";
  const int status = std::system(shell.c_str());
  // system returns a wait status, and WEXITSTATUS has a meaning only after a normal exit. Anything
  // else becomes -1, which the caller sees as a failure too.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The Makefile that the README and the manual give for a site.
TEST(SiteRecipe, ARefusedPageLeavesNoTarnHtmForMakeToFindUpToDate) {
  if (std::system("command -v make >/dev/null") != 0) GTEST_SKIP() << "make is not installed";
  RunFolder folder;
  // .DELETE_ON_ERROR has make delete a target that a failing recipe has changed. Without it, a
  // tarn.htm written by a command that then ends with status 1 would be newer than the pages, and
  // the next make would take it as finished.
  folder.put("Makefile",
             ".DELETE_ON_ERROR:\n"
             "PAGES := $(shell find site -path '*/.*' -prune -o -type f \\\n"
             "  \\( -iname '*.htm' -o -iname '*.html' \\) -print)\n"
             "tarn.htm: $(PAGES)\n"
             "\ttarn --fresh --style=today --type=every --site-search site/ --build --replace\n");
  putSite(folder, {"site/index.html", "site/guide/intro.htm"});
  // The address is relative to site/guide/, while the built page stands at the top. The link
  // therefore has to come out as site/guide/intro.htm, which the search in the built page checks.
  folder.put("site/guide/next.htm", "<p>\n<a href=\"intro.htm\">Introduction</a>\n</p>\n");
  // A page larger than a page may be: it is refused.
  folder.put("site/crowded.html", std::string(kMaxFileBytes + 1, ' '));

  EXPECT_NE(make(folder), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/tarn.htm"));

  // With the refused page gone, the shell call in PAGES lists the remaining ones afresh, and the
  // missing tarn.htm makes the recipe run again.
  std::filesystem::remove(folder.path() + "/site/crowded.html");
  EXPECT_EQ(make(folder), 0);
  const std::string built = folder.text("tarn.htm");
  EXPECT_NE(built.find("<!doctype html>"), std::string::npos);
  EXPECT_NE(built.find("\"site/guide/intro.htm\""), std::string::npos);
  // The time is kept because a status of 0 alone does not tell an untouched file from one built a
  // second time.
  const auto builtAt = std::filesystem::last_write_time(folder.path() + "/tarn.htm");
  EXPECT_EQ(make(folder), 0);  // up to date: not built again
  EXPECT_EQ(std::filesystem::last_write_time(folder.path() + "/tarn.htm"), builtAt);
}

/// A page of `links` links, each to a host of its own.
std::string pageOf(int links, const std::string& prefix) {
  // Hosts count from 0, so pageOf(2, "a") links to a0.example and a1.example. Every link stands on
  // a line of its own and has the bare prefix as its text.
  std::string page = "<p>\n";
  for (int n = 0; n < links; ++n)
    page += "<a href=\"http://" + prefix + std::to_string(n) + ".example/\">" + prefix + "</a>\n";
  return page + "</p>\n";
}

// One row of the comparison between a command with many pages and a run for each page. files is
// the start state of both folders, and pages also names files that do not exist, which have to be
// refused.
struct LinearCase {
  const char* what;
  std::vector<std::string> options;
  std::map<std::string, std::string> files;
  std::vector<std::string> pages;
};

TEST(SiteLinear, OneCommandLeavesTheFilesAndLinesOfItsPagesRunOneByOne) {
  // A refused page must use up nothing. From 9996, a.htm takes 9997 and 9998; b.htm would need
  // 9999 to 10001 and is refused; c.htm still gets 9999. In the second case 150 bytes are free:
  // a.htm takes about 40, the nine lines of b.htm do not fit into the rest, and the single line of
  // c.htm does.
  const LinearCase cases[] = {
      {"refusals in the middle, entries past 9999 on the way",
       {"--site-search", "--type=all", "--last-app=9996"},
       {{"a.htm", pageOf(2, "a")},
        {"b.htm", pageOf(3, "b")},
        {"c.htm", pageOf(1, "c")},
        {"crunched.htm", "<a href=\"http://x/\">x</a>"}},
       {"a.htm", "missing.htm", "crunched.htm", "b.htm", "c.htm"}},
      {"16M reached on the way",
       {"--link-list", "--type=all"},
       {{"tarnapp.htl", std::string(kMaxFileBytes - 150, '>')},
        {"a.htm", pageOf(1, "a")},
        {"b.htm", pageOf(9, "b")},
        {"c.htm", pageOf(1, "c")}},
       {"a.htm", "b.htm", "c.htm"}},
      {"direct outputs",
       {"--direct", "--link-list", "--type=all"},
       {{"a.htm", pageOf(2, "a")}, {"b.htm", pageOf(1, "b")}},
       {"a.htm", "missing.htm", "b.htm"}},
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both folders start with the same bytes, so a difference at the end can come only from the
    // way the pages were run.
    RunFolder together, oneByOne;
    for (const RunFolder* folder : {&together, &oneByOne})
      for (const auto& [name, bytes] : c.files) folder->put(name, bytes);

    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), c.pages.begin(), c.pages.end());
    const test::Run run = command(together, arguments);

    std::string out, err;
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
      // The first run sets what the others find in tarn.cfg.
      std::vector<std::string> single = i == 0 ? c.options : std::vector<std::string>{};
      single.push_back(c.pages[i]);
      // A refusal gives this run a status of 1, but the loop goes on, as the single command has to
      // go on to its next page. The order of the joined texts is the order of the pages.
      const test::Run page = command(oneByOne, single);
      out += page.result.out;
      err += page.result.err;
    }
    // Each case has at least one page that is refused, so the whole command ends with 1 even
    // though its last page was read.
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_TRUE(test::sameFiles(oneByOne.files(), together.files()));
    EXPECT_EQ(run.result.err, err);
    // Only the beginning is compared, because a command with several pages adds a line of totals
    // that runs of one page do not print.
    EXPECT_EQ(run.result.out.substr(0, out.size()), out);
  }
}

TEST(SiteLinear, AReplaceThatFailsAtTheEndClaimsNoAppend) {
  RunFolder folder;
  folder.openToAll();
  folder.put("a.htm", pageOf(1, "a"));
  folder.put("b.htm", pageOf(2, "b"));
  // The folder is open to all, so the mode of this file is what stops the append. It shows when
  // the collected links are to be written, after both pages have been read.
  folder.put("tarnapp.htl", "<A HREF=\"http://old/\">old</A><BR>\r\n", 0444);
  const auto before = folder.files();
  test::RunOptions options = test::unprivileged();
  options.arguments = {"--link-list", "--type=all", "a.htm", "b.htm"};
  const test::Run run = folder.run("", options);
  EXPECT_EQ(run.result.exitStatus, 1);
  // One message for the whole command, not one for each page. No page may print that its links
  // were appended, and both count as refused because nothing of them was kept.
  EXPECT_EQ(run.result.err, "tarnapp.htl: Can not write TARNAPP.HTL ! Nothing appended.\n");
  EXPECT_EQ(run.result.out, "2 pages: 0 read, 2 refused, 0 links written\n");
  EXPECT_TRUE(test::sameFiles(before, folder.files()));
}

TEST(SiteLinear, ACommandKilledBeforeItsEndLeavesBothFilesAsTheyWere) {
  RunFolder folder;
  std::vector<std::string> arguments = {"--link-list", "--type=all"};
  // 400 pages of 20 links make 8000 lines, enough work for the early kills to arrive before the
  // command ends. Each page has its own prefix, so no host comes up twice.
  for (int n = 0; n < 400; ++n) {
    const std::string name = std::string("p").append(std::to_string(n)).append(".htm");
    folder.put(name, pageOf(20, std::string("p").append(std::to_string(n)).append("-")));
    arguments.push_back(name);
  }
  folder.put("tarnapp.htl", "<A HREF=\"http://old/\">old</A><BR>\r\n");
  folder.put("tarn.cfg", "");
  const std::string oldAppend = folder.text("tarnapp.htl");
  std::vector<char*> argv = {const_cast<char*>(TARN_BINARY)};
  // argv points into the strings of arguments, which therefore must not change or go away before
  // the last round. execv needs the null pointer that ends the list.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int killedBefore = 0;
  for (int round = 1; round <= 8; ++round) {
    // An earlier round may have finished before its kill, so both files are set back to the old
    // state first.
    folder.put("tarnapp.htl", oldAppend);
    folder.put("tarn.cfg", "");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child leaves through _exit, which skips the exit handlers and buffered output it
      // inherited from the test process. Without the change of folder the program would work on
      // files outside the RunFolder.
      if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
      const int nothing = ::open("/dev/null", O_WRONLY);
      ::dup2(nothing, 1);
      ::dup2(nothing, 2);
      ::execv(TARN_BINARY, argv.data());
      ::_exit(127);
    }
    // The delay grows from 5 to 40 milliseconds, so the kills fall at different stages of the
    // work. A child that has already ended stays a zombie until waitpid, so its number cannot
    // belong to another process yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
    ::kill(child, SIGKILL);
    // The files may be read only after waitpid, when the child is certain to be gone and can no
    // longer write.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string append = folder.text("tarnapp.htl");
    const std::string config = folder.text("tarn.cfg");
    // Counts the rounds in which the signal ended the program before it had changed either file. A
    // child that finished first has no signal in its status.
    if (WIFSIGNALED(status) && append == oldAppend && config.empty()) ++killedBefore;
    // Never the links of some of the pages: the old file, or every page's.
    EXPECT_TRUE(append == oldAppend || append.size() > oldAppend.size() + 400 * 20 * 30) << round;
    // New settings may appear only together with the new links. The other way round is allowed: a
    // kill between the two writes leaves the new append file beside the still empty tarn.cfg.
    EXPECT_TRUE(config.empty() || append != oldAppend) << round;
  }
  // If each round had finished before its kill, the checks above would have shown nothing about an
  // interrupted command, so at least one must have been cut off in time.
  EXPECT_GT(killedBefore, 0);
}

TEST(SiteCommand, StandardOutputThatCannotBeWrittenGivesStatusOne) {
  RunFolder folder;
  folder.put("a.htm", linkTo("a.example"));
  // A write to /dev/full fails as on a full disk. TARN_BINARY is a string literal that the
  // compiler joins with its neighbours, and the quotes around it are for the shell.
  const std::string shell = "cd '" + folder.path() + "' && '" TARN_BINARY "' a.htm > /dev/full";
  const int status = std::system(shell.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  // The links are collected all the same: status 1 reports the lost output line, not a refused
  // page, so running the command again would append them a second time.
  EXPECT_NE(folder.text("tarnapp.htl").find("a.example"), std::string::npos);
}

}  // namespace
}  // namespace tarn
