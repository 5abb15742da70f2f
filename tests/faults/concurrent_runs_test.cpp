// The real program started many times at once in one folder: two, three and
// six appends side by side, of different pages, and F10 beside appends, also
// in two folders whose tarnapp.htl are symbolic links to one file, with
// a reader polling the working files all the while. Every run that says
// "File APPENDED to TARNAPP.HTL" must have all its lines there, every run
// whose lines are there must say so, and the reader must only ever see
// whole files: never one missing, empty, torn, or without a link it had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <thread>

#include "faults/binary_faults.h"
#include "faults/spawn.h"

namespace tarn::test {
namespace {

std::string number(int n) { return std::to_string(n); }

/// The bytes of `path`, or no value when it cannot be opened.
std::optional<std::string> readWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  return bytes;
}

/// `text` with every entry number ("Array[N]") written as "#": the runs read
/// Last APP at start-up, before they wait for each other, so that their
/// numbers may repeat.
std::string withoutNumbers(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    out += text[i];
    if (text[i++] != '[') continue;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i > digits) out += '#';
  }
  return out;
}

/// One kind of content: how a page's links stand in the append file.
struct Kind {
  const char* name;
  std::int16_t siteSearch;
};

const Kind kKinds[] = {{"link lines", kNo}, {"site-search entries", kYes}};

/// The lines that a run of `kind` appends for `links` (address, text).
std::string blockOf(const Kind& kind,
                    const std::vector<std::pair<std::string, std::string>>& links) {
  std::string block;
  for (const auto& [address, text] : links)
    block += isYes(kind.siteSearch) ? entry(0, address, text) : linkLine(address, text);
  return withoutNumbers(block);
}

/// A page for run `run` of round `round`: 1 to 3 links of its own.
struct RunPage {
  std::string name;
  std::string html;
  std::vector<std::pair<std::string, std::string>> links;
};

RunPage pageFor(int round, int run) {
  RunPage page{std::string("p").append(number(run)).append(".htm"), "<html>\r\n<body>\r\n", {}};
  for (int k = 1; k <= 1 + run % 3; ++k) {
    std::string address =
        "http://r" + number(round) + "-" + number(run) + "-" + number(k) + ".example/";
    std::string text = "Run " + number(run) + " link " + number(k);
    page.html += "<a href=\"" + address + "\">" + text + "</a>\r\n";
    page.links.emplace_back(address, text);
  }
  page.html += "</body>\r\n</html>\r\n";
  return page;
}

const std::vector<std::pair<std::string, std::string>> kSeedLinks = {
    {"http://seed.example/1", "Seed one"}, {"http://seed.example/2", "Seed two"}};

/// The append file of one round read as the seed and then whole blocks:
/// the runs whose blocks stand there, in order, or no value when it is
/// anything else (empty, torn, a block twice or in part).
std::optional<std::vector<int>> blocksIn(const std::string& text, const std::string& seed,
                                         const std::vector<std::string>& blocks) {
  const std::string plain = withoutNumbers(text);
  if (!plain.starts_with(seed)) return std::nullopt;
  std::vector<int> order;
  for (std::size_t at = seed.size(); at < plain.size();) {
    int found = -1;
    for (std::size_t b = 0; b < blocks.size(); ++b)
      if (plain.compare(at, blocks[b].size(), blocks[b]) == 0) found = static_cast<int>(b);
    if (found < 0 || std::count(order.begin(), order.end(), found) != 0) return std::nullopt;
    order.push_back(found);
    at += blocks[static_cast<std::size_t>(found)].size();
  }
  return order;
}

/// The addresses of the links a built page holds: the quoted value of each
/// link line's HREF, or of each "urlsArray[N]=" line.
std::multiset<std::string> addressesOf(const Kind& kind, const std::string& page) {
  std::multiset<std::string> addresses;
  const std::string opening = isYes(kind.siteSearch) ? "]=\"" : "<A HREF=\"";
  for (std::size_t at = 0; (at = page.find(opening, at)) != std::string::npos;) {
    at += opening.size();
    if (isYes(kind.siteSearch) && page.compare(page.rfind('\n', at) + 1, 10, "urlsArray[") != 0)
      continue;
    addresses.insert(page.substr(at, page.find('"', at) - at));
  }
  return addresses;
}

/// Whether `page` is tarn.htm built whole from the seed and the blocks of
/// the first runs of `order` (some of them, perhaps none, perhaps all).
bool builtFromAPrefix(const Kind& kind, const std::string& page, const std::vector<int>& order,
                      const std::vector<RunPage>& pages) {
  if (!page.ends_with(isYes(kind.siteSearch) ? "</HTML>\r\n" : "</A><BR>\r\n")) return false;
  const std::multiset<std::string> built = addressesOf(kind, page);
  std::multiset<std::string> expected;
  for (const auto& link : kSeedLinks) expected.insert(link.first);
  for (std::size_t taken = 0;; ++taken) {
    if (built == expected) return true;
    if (taken == order.size()) return false;
    for (const auto& link : pages[static_cast<std::size_t>(order[taken])].links)
      expected.insert(link.first);
  }
}

/// What the reader saw of the working files while the runs ran.
struct Sightings {
  long reads = 0;
  /// Each file's contents, each time they changed.
  std::vector<std::optional<std::string>> appendFile, settingsFile, page;
};

/// Polls the working files of `folder` until `stop` is set.
void watch(const std::string& folder, const std::atomic<bool>& stop, Sightings& seen) {
  auto note = [](std::vector<std::optional<std::string>>& states, std::optional<std::string> now) {
    if (states.empty() || states.back() != now) states.push_back(std::move(now));
  };
  while (!stop.load()) {
    note(seen.appendFile, readWhole(folder + "/tarnapp.htl"));
    note(seen.settingsFile, readWhole(folder + "/tarn.cfg"));
    note(seen.page, readWhole(folder + "/tarn.htm"));
    ++seen.reads;
  }
}

/// The figures of every round of one kind.
struct Tally {
  int rounds = 0;
  int appends = 0;
  int builds = 0;
  int lostLinks = 0;
  int falseMessages = 0;
  int refused = 0;
  long reads = 0;
  long statesChecked = 0;
  int badStates = 0;
};

/// One round: `appends` runs of their own pages, and F10 beside them when
/// `build` is set, all started at one moment in a fresh folder; with
/// `shared`, in two folders (a and b, the runs taking turns between them,
/// F10 in a) whose tarnapp.htl are symbolic links to one file in a third.
void runRound(const Kind& kind, int round, int appends, bool build, bool shared,
              const std::string& roundFolder, Tally& tally) {
  SCOPED_TRACE(std::string(kind.name) + ", round " + number(round) + ", " + number(appends) +
               " appends" + (build ? " and F10" : "") + (shared ? ", two folders" : ""));
  std::filesystem::remove_all(roundFolder);
  std::filesystem::create_directory(roundFolder);
  // The folder the reader watches and F10 runs in, and the one of run `run`.
  const std::string folder = shared ? roundFolder + "/a" : roundFolder;
  auto folderOf = [&](int run) { return shared && run % 2 == 1 ? roundFolder + "/b" : folder; };
  std::string seed;
  for (const auto& [address, text] : kSeedLinks)
    seed += isYes(kind.siteSearch) ? entry(1, address, text) : linkLine(address, text);
  Files files = {{"tarnapp.htl", seed},
                 {"tarn.cfg", settingsFile(kind.siteSearch, kYes)},
                 {"tarn.htm", "old page\r\n"}};
  std::vector<RunPage> pages;
  std::vector<std::string> blocks;
  for (int run = 0; run < appends; ++run) {
    pages.push_back(pageFor(round, run));
    files[pages.back().name] = pages.back().html;
    blocks.push_back(blockOf(kind, pages.back().links));
  }
  if (shared) {
    for (const char* name : {"a", "b", "common"})
      std::filesystem::create_directory(roundFolder + "/" + name);
    putFiles(roundFolder + "/common", {{"tarnapp.htl", seed}});
    files.erase("tarnapp.htl");
    for (const char* name : {"/a", "/b"}) {
      putFiles(roundFolder + name, files);
      std::filesystem::create_symlink("../common/tarnapp.htl", roundFolder + name + "/tarnapp.htl");
    }
  } else {
    putFiles(folder, files);
  }

  StartGate gate;
  std::vector<pid_t> children;
  for (int run = 0; run <= appends; ++run) {
    if (run == appends && !build) break;
    Start start;
    start.folder = run < appends ? folderOf(run) : folder;
    start.keys =
        run < appends ? pages[static_cast<std::size_t>(run)].name + keys::kEnter : keys::kF10 + "y";
    start.out = roundFolder + "." + number(run) + ".out";
    children.push_back(startTarn(TARN_BINARY, start, &gate));
  }
  std::atomic<bool> stop = false;
  Sightings seen;
  std::thread reader(watch, folder, std::cref(stop), std::ref(seen));
  gate.open();
  std::vector<int> statuses;
  for (pid_t child : children) statuses.push_back(waitFor(child));
  stop = true;
  reader.join();

  const std::string plainSeed = withoutNumbers(seed);
  const std::optional<std::string> last = readWhole(folder + "/tarnapp.htl");
  const std::optional<std::vector<int>> order =
      last ? blocksIn(*last, plainSeed, blocks) : std::nullopt;
  EXPECT_TRUE(order.has_value()) << "the append file at the end is no whole file";
  for (int run = 0; run < appends; ++run) {
    const std::string out = fileText(roundFolder + "." + number(run) + ".out");
    const bool said = showsRow(RunResult{out, "", 0, 0}, "File APPENDED to TARNAPP.HTL");
    const bool there = order && std::count(order->begin(), order->end(), run) != 0;
    const int links = static_cast<int>(pages[static_cast<std::size_t>(run)].links.size());
    tally.lostLinks += said && !there ? links : 0;
    tally.falseMessages += said != there;
    tally.refused += exitStatusOf(statuses[static_cast<std::size_t>(run)]) != 0;
    ++tally.appends;
  }
  if (build) {
    ++tally.builds;
    const std::string out = fileText(roundFolder + "." + number(appends) + ".out");
    const bool said = showsRow(RunResult{out, "", 0, 0}, "TARN.HTM 'Site Search' created !");
    tally.refused += exitStatusOf(statuses.back()) != 0;
    const std::optional<std::string> page = readWhole(folder + "/tarn.htm");
    const bool built = page && order && builtFromAPrefix(kind, *page, *order, pages);
    tally.falseMessages += said != built;
  }

  // Every state the reader saw: whole files only, and no link that was in
  // the append file ever leaves it.
  tally.reads += seen.reads;
  std::set<int> had;
  for (const auto& state : seen.appendFile) {
    ++tally.statesChecked;
    const auto blocksNow = state ? blocksIn(*state, plainSeed, blocks) : std::nullopt;
    const bool whole = blocksNow.has_value() && std::all_of(had.begin(), had.end(), [&](int run) {
                         return std::count(blocksNow->begin(), blocksNow->end(), run) != 0;
                       });
    if (!whole) {
      ++tally.badStates;
      ADD_FAILURE() << "the append file was seen "
                    << (!state           ? "missing"
                        : state->empty() ? "empty"
                                         : "torn or losing a link");
      continue;
    }
    had.insert(blocksNow->begin(), blocksNow->end());
  }
  for (const auto& state : seen.settingsFile) {
    ++tally.statesChecked;
    if (!state || state->size() != 20) {
      ++tally.badStates;
      ADD_FAILURE() << "tarn.cfg was seen "
                    << (state ? number(static_cast<int>(state->size())) + " bytes long"
                              : "missing");
    }
  }
  for (const auto& state : seen.page) {
    ++tally.statesChecked;
    const bool whole = state && (*state == "old page\r\n" ||
                                 (order && builtFromAPrefix(kind, *state, *order, pages)));
    if (!whole) {
      ++tally.badStates;
      ADD_FAILURE() << "tarn.htm was seen " << (state ? "torn" : "missing");
    }
  }
  ++tally.rounds;
}

TEST(ConcurrentRuns, NoLinkIsLostNoMessageIsFalseAndNoFileIsSeenTorn) {
  struct Group {
    int appends;
    bool build;
    int rounds;
    bool shared;
  };
  const Group groups[] = {{2, false, 30, false}, {3, false, 24, false}, {6, false, 12, false},
                          {3, true, 12, false},  {2, false, 20, true},  {6, false, 12, true},
                          {3, true, 12, true}};
  ScratchFolder scratch;
  for (const Kind& kind : kKinds) {
    Tally tally;
    int round = 0;
    for (const Group& group : groups)
      for (int i = 0; i < group.rounds; ++i)
        runRound(kind, ++round, group.appends, group.build, group.shared, scratch.root() + "/round",
                 tally);
    std::printf(
        "%s: %d rounds, %d appends and %d builds; %d links lost, %d false messages, %d runs "
        "refused; the reader made %ld reads and checked %ld states: %d not whole\n",
        kind.name, tally.rounds, tally.appends, tally.builds, tally.lostLinks, tally.falseMessages,
        tally.refused, tally.reads, tally.statesChecked, tally.badStates);
    EXPECT_EQ(tally.lostLinks, 0) << kind.name;
    EXPECT_EQ(tally.falseMessages, 0) << kind.name;
    EXPECT_EQ(tally.refused, 0) << kind.name;
    EXPECT_EQ(tally.badStates, 0) << kind.name;
  }
}

}  // namespace
}  // namespace tarn::test
