// Whole runs of the program in process, with the 1st, 2nd, 3rd ... file
// operation failing in turn until the run goes through clean. Which operation
// failed decides what must follow: its file's message with every file as it
// was, or (for the look-ups a run passes over and for tarn.cfg) a silent run
// whose files are complete.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/keys.h"
#include "core/file_names.h"
#include "settings/settings_file.h"
#include "shell/program.h"
#include "support/extraction_rig.h"

namespace tarn {
namespace {

using test::Rig;
using test::rowOf;
using test::snapshot;

using Files = std::map<std::string, std::string>;

/// A failing read hands over this many bytes first: one byte of tarn.cfg
/// keeps the low byte of Last APP and takes the rest from the defaults.
constexpr std::size_t kPartialRead = 1;
const std::string kSettingsFile = kSettingsFileName;

const std::string kPage =
    "<html>\r\n<body>\r\n  <a href=\"http://b.org/\">Beta site</a>\r\n"
    "  <a href=\"alpha.htm\">alpha \"one\"</a>\r\n  <a href=\"http://c.org/x\">Gamma</a>\r\n"
    "</body>\r\n";
const std::string kOldEntries =
    "urlsArray[1]=\"http://z.org/\"\r\nnamesArray[1]=\"<B>zulu</B>\"\r\n"
    "urlsArray[2]=\"m.htm\"\r\nnamesArray[2]=\"Mike\"\r\n";
const std::string kOldLinkLines =
    "<A HREF=\"http://z.org/\">zulu</A><BR>\r\n<A HREF=\"m.htm\">Mike</A><BR>\r\n";

std::string settingsFile(std::int16_t siteSearch, std::int16_t append,
                         std::int16_t compress = kNo) {
  Settings s;
  s.lastAppNumber = 0x0105;
  s.siteSearchOption = siteSearch;
  s.appendOption = append;
  s.compressOption = compress;
  s.urlType = 1;
  auto image = encodeSettings(s);
  return {image.begin(), image.end()};
}

const std::vector<std::uint16_t> kEnterPage = {'i', 'n', 'd', 'e', 'x',
                                               '.', 'h', 't', 'm', key::kEnter};
const std::vector<std::uint16_t> kBuild = {key::kF10, 'y'};

const char* kCannotOpen = "File can not be opened !";
const char* kCannotAppend = "Can not write TARNAPP.HTL ! Nothing appended.";
const char* kCannotWriteOutput = "Can not write INDEX.HTL !";
const char* kCannotRead = "Can not read TARNAPP.HTL !";
const char* kCannotWritePage = "Can not write TARN.HTM !";

struct Flow {
  const char* name;
  Files files;
  std::vector<std::uint16_t> keys;
  /// The message a failed operation on each file gives; "." is the folder
  /// lock, whose failure is a failed write of the file it guards.
  std::map<std::string, std::string> messages;
  /// Operations, as "kind path #occurrence", whose failure the run passes
  /// over as if it had gone well.
  std::set<std::string> passedOver;
};

/// What an append passes over: the check that the page is not the append
/// file (with the look-up of the append file it compares with), and giving
/// the folder lock back, which cannot fail.
// The collision checks with the append file: by place, then by identity.
const std::set<std::string> kAppendPassedOver = {"find tarnapp.htl #1", "samePlace index.htm #1",
                                                 "identity index.htm #1", "identity tarnapp.htl #1",
                                                 "unlock . #1"};

const Flow kFlows[] = {
    {"append, site-search entries",
     {{"index.htm", kPage},
      {"tarnapp.htl", kOldEntries},
      {kSettingsFile, settingsFile(kYes, kYes)}},
     kEnterPage,
     {{"index.htm", kCannotOpen}, {"tarnapp.htl", kCannotAppend}, {".", kCannotAppend}},
     kAppendPassedOver},
    {"append, link lines",
     {{"index.htm", kPage},
      {"tarnapp.htl", kOldLinkLines},
      {kSettingsFile, settingsFile(kNo, kYes)}},
     kEnterPage,
     {{"index.htm", kCannotOpen}, {"tarnapp.htl", kCannotAppend}, {".", kCannotAppend}},
     kAppendPassedOver},
    {"append to a new file, no settings file",
     {{"index.htm", kPage}},
     kEnterPage,
     {{"index.htm", kCannotOpen}, {"tarnapp.htl", kCannotAppend}, {".", kCannotAppend}},
     kAppendPassedOver},
    {"direct output, site-search entries",
     {{"index.htm", kPage}, {"index.htl", "old output"}, {kSettingsFile, settingsFile(kYes, kNo)}},
     kEnterPage,
     {{"index.htm", kCannotOpen}, {"index.htl", kCannotWriteOutput}, {".", kCannotWriteOutput}},
     // The collision checks, and the look-up of the append file they compare with.
     {"samePlace index.htl #1", "samePlace index.htl #2", "find tarnapp.htl #1", "unlock . #1"}},
    {"direct output, link lines compressed",
     {{"index.htm", kPage},
      {"index.htl", "old output"},
      {kSettingsFile, settingsFile(kNo, kNo, kYes)}},
     kEnterPage,
     {{"index.htm", kCannotOpen}, {"index.htl", kCannotWriteOutput}, {".", kCannotWriteOutput}},
     {"samePlace index.htl #1", "samePlace index.htl #2", "find tarnapp.htl #1", "unlock . #1"}},
    {"F10 site search",
     {{"tarnapp.htl", kOldEntries},
      {"tarn.htm", "old page"},
      {kSettingsFile, settingsFile(kYes, kYes)}},
     kBuild,
     {{"tarnapp.htl", kCannotRead}, {"tarn.htm", kCannotWritePage}, {".", kCannotWritePage}},
     // The build's first questions: a failed look-up goes on to the build.
     {"find tarnapp.htl #1", "find tarn.htm #1", "unlock . #1"}},
    {"F10 link list",
     {{"tarnapp.htl", kOldLinkLines},
      {"tarn.htm", "old page"},
      {kSettingsFile, settingsFile(kNo, kYes)}},
     kBuild,
     {{"tarnapp.htl", kCannotRead}, {"tarn.htm", kCannotWritePage}, {".", kCannotWritePage}},
     {"find tarnapp.htl #1", "find tarn.htm #1", "unlock . #1"}},
};

/// What one run left.
struct Outcome {
  Ending ending;
  int bells = 0;
  Files files;
  std::vector<test::MemoryFileSystem::Operation> log;
  bool completed = false;
  bool savedSettings = false;
};

/// Runs the program on `files` with `flow`'s keys, failing operation `n` (0: none).
Outcome runFlow(const Flow& flow, const Files& files, int n, Rig& rig) {
  for (const auto& [path, bytes] : files) rig.files.put(path, bytes);
  for (std::uint16_t k : flow.keys) rig.terminal.press({k});
  rig.files.setPartialRead(kPartialRead);
  rig.files.failOperation(n);
  Outcome run;
  run.ending = runProgram(rig.state);
  run.bells = rig.terminal.bells;
  run.files = snapshot(rig.files);
  run.log = rig.files.log();
  run.completed = rowOf(rig, "Task Completed.......Thank you.") != -1;
  for (const auto& op : run.log)
    run.savedSettings |= op.kind == "replace" && op.path == kSettingsFile;
  return run;
}

Outcome runFlow(const Flow& flow, const Files& files, int n) {
  Rig rig;
  return runFlow(flow, files, n, rig);
}

/// The operations that loading the settings makes on `files`.
int settingsLoadOperations(const Files& files) {
  Rig probe;
  for (const auto& [path, bytes] : files) probe.files.put(path, bytes);
  loadSettings(probe.files, probe.state.settings);
  return probe.files.operations();
}

/// `files` with tarn.cfg as a load that failed at `kind` takes it: a failed
/// look-up or open gives the defaults, a failed read the bytes before it.
Files asLoaded(Files files, const std::string& kind) {
  auto cfg = files.find(kSettingsFile);
  if (cfg == files.end()) return files;
  if (kind == "read") {
    cfg->second.resize(kPartialRead);
  } else {
    auto defaults = encodeSettings(Settings{});
    cfg->second.assign(defaults.begin(), defaults.end());
  }
  return files;
}

/// `after` with tarn.cfg as it stands in `before` (or absent, as there).
Files withSettingsOf(Files after, const Files& before) {
  after.erase(kSettingsFile);
  if (auto cfg = before.find(kSettingsFile); cfg != before.end()) after.insert(*cfg);
  return after;
}

TEST(OperationFaults, EachFailedOperationGivesItsMessageOrPassesAndNoFileIsAFragment) {
  for (const Flow& flow : kFlows) {
    SCOPED_TRACE(flow.name);
    const Outcome clean = runFlow(flow, flow.files, 0);
    ASSERT_EQ(clean.ending, Ending{0});
    ASSERT_TRUE(clean.completed);
    ASSERT_NE(clean.files, flow.files);
    const int loadOperations = settingsLoadOperations(flow.files);

    int n = 1;
    for (;; ++n) {
      SCOPED_TRACE("failing operation " + std::to_string(n));
      Rig rig;
      const Outcome run = runFlow(flow, flow.files, n, rig);
      if (static_cast<int>(run.log.size()) < n) break;  // nothing failed: the run went clean
      ASSERT_LE(n, 30) << "the run does not come to an end";

      const auto& op = run.log[n - 1];
      int occurrence = 0;
      for (int i = 0; i < n; ++i)
        occurrence += run.log[i].kind == op.kind && run.log[i].path == op.path;
      const std::string label = op.kind + " " + op.path + " #" + std::to_string(occurrence);
      SCOPED_TRACE(label);

      if (op.path == kSettingsFile && n <= loadOperations) {
        // Silent: the run goes on as if tarn.cfg held what was read.
        const Files loaded = asLoaded(flow.files, op.kind);
        const Outcome reference = runFlow(flow, loaded, 0);
        EXPECT_EQ(run.ending, reference.ending);
        EXPECT_EQ(run.bells, reference.bells);
        EXPECT_EQ(run.files, reference.savedSettings ? reference.files
                                                     : withSettingsOf(reference.files, flow.files));
      } else if (op.path == kSettingsFile) {
        // A failed save is silent and keeps the old tarn.cfg.
        EXPECT_EQ(run.ending, clean.ending);
        EXPECT_EQ(run.bells, 0);
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.files, withSettingsOf(clean.files, flow.files));
      } else if (flow.passedOver.count(label) != 0) {
        EXPECT_EQ(run.ending, clean.ending);
        EXPECT_EQ(run.bells, 0);
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.files, clean.files);
      } else {
        auto message = flow.messages.find(op.path);
        ASSERT_NE(message, flow.messages.end()) << "an operation the flow should not make";
        EXPECT_EQ(run.ending, Ending{1});
        EXPECT_EQ(run.bells, 1);
        EXPECT_NE(rowOf(rig, message->second), -1) << message->second;
        EXPECT_FALSE(run.completed);
        EXPECT_EQ(rowOf(rig, "File APPENDED to TARNAPP.HTL"), -1);
        EXPECT_EQ(run.files, flow.files);
      }
    }
    EXPECT_EQ(n - 1, static_cast<int>(clean.log.size()));
  }
}

}  // namespace
}  // namespace tarn
