// A whole site in one command, on the real binary: the direct output names
// of many pages, and what one command refuses that runs one by one would
// not notice.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_folder.h"

namespace tarn {
namespace {

using test::RunFolder;

std::string linkTo(const std::string& host) {
  return "<p>\n<a href=\"http://" + host + "/\">" + host + "</a>\n</p>\n";
}

test::Run command(const RunFolder& folder, std::vector<std::string> arguments) {
  test::RunOptions options;
  options.arguments = std::move(arguments);
  return folder.run("", options);
}

TEST(SiteDirectOutput, ANameKeepsEverythingBeforeItsLastDot) {
  RunFolder folder;
  folder.put("os.html", linkTo("os.example"));
  folder.put("os.path.html", linkTo("path.example"));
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
  const struct {
    const char* what;
    std::vector<std::string> pages;
    std::string err;
  } cases[] = {
      {"two extensions", {"guide.htm", "guide.html"},
       "guide.htl: written already by guide.htm in this command\n"},
      {"one page twice", {"guide.htm", "./guide.htm"},
       "./guide.htl: written already by guide.htm in this command\n"},
      {"another spelling of the folder", {"sub/a.htm", "sub/../sub/A.htm"},
       "sub/../sub/A.htl: written already by sub/a.htm in this command\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunFolder folder;
    ASSERT_EQ(::mkdir((folder.path() + "/sub").c_str(), 0755), 0);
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
    const std::string output = folder.text(c.pages[0].substr(0, c.pages[0].rfind('.')) + ".htl");
    EXPECT_NE(output.find("first.example"), std::string::npos);
    EXPECT_EQ(output.find("second.example"), std::string::npos);
  }
}

TEST(SiteBuild, BracketsAndAnchorsInsideLinkTextsBuildIntoBothPages) {
  for (const char* kind : {"--link-list", "--site-search"}) {
    SCOPED_TRACE(kind);
    RunFolder folder;
    folder.put("notes.htm",
               "<p>\n<a href=\"http://a.example/\">note [1] #[cfg(test)]</a>\n"
               "<a href=\"http://b.example/\">see <a href=\"http://c.example/\">c</a></a>\n</p>\n");
    const test::Run run = command(
        folder, {"--fresh", "--type=all", "--inner-tags", kind, "notes.htm", "--build", "--replace"});
    EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
    EXPECT_EQ(run.result.err, "");
    EXPECT_NE(folder.text("tarn.htm").find("ote [1] #[cfg(test)]"), std::string::npos);
  }
}

TEST(SiteBuild, NothingCollectedBuildsNothing) {
  for (const char* kind : {"--link-list", "--site-search"}) {
    SCOPED_TRACE(kind);
    RunFolder folder;
    folder.put("empty.htm", "<p>\nno links here\n</p>\n");
    folder.put("tarn.htm", "old page\n");
    const test::Run run =
        command(folder, {"--fresh", kind, "empty.htm", "--build", "--replace"});
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_EQ(run.result.err, "tarn.htm: TARNAPP.HTL holds no links: nothing to build.\n");
    EXPECT_EQ(folder.text("tarn.htm"), "old page\n");
  }
}

TEST(SiteCommand, StandardOutputThatCannotBeWrittenGivesStatusOne) {
  RunFolder folder;
  folder.put("a.htm", linkTo("a.example"));
  const std::string shell = "cd '" + folder.path() + "' && '" TARN_BINARY "' a.htm > /dev/full";
  const int status = std::system(shell.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(folder.text("tarnapp.htl").find("a.example"), std::string::npos);
}

}  // namespace
}  // namespace tarn
