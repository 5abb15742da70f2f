// Every #include under src/ against the table of allowed dependencies, and
// every arrow of the table against the includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarn {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(TARN_SOURCE_DIR) / "src";

/// Whether `word` is a module's name: small letters only.
bool isModuleName(std::string_view word) {
  // The test for empty is needed because all_of is true of an empty range.
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

/// The arrows of src/dependencies.txt ("from -> to: why"): for each module,
/// those it may include.
std::map<std::string, std::set<std::string>> allowedArrows() {
  std::map<std::string, std::set<std::string>> arrows;
  std::ifstream table(kSources / "dependencies.txt");
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.front() == '#') continue;
    // In "html -> core: why" the arrow is at 4 and the colon at 12, so the names are the 4 bytes
    // from 0 and the 12 - 4 - 4 = 4 bytes from 8.
    const std::size_t arrow = line.find(" -> ");
    const std::size_t colon = line.find(": ");
    // The order matters: once the arrow is known to stand before the colon, the length colon -
    // arrow - 4 cannot wrap below zero, since " -> " itself holds no colon. A reason of at least
    // one character must follow.
    const bool wellFormed =
        arrow != std::string::npos && colon != std::string::npos && arrow < colon &&
        colon + 2 < line.size() && isModuleName(std::string_view(line).substr(0, arrow)) &&
        isModuleName(std::string_view(line).substr(arrow + 4, colon - arrow - 4));
    EXPECT_TRUE(wellFormed) << "not an arrow with its reason: " << line;
    // A malformed line fails the test but is left out, so the rest of the table is still read.
    if (wellFormed) arrows[line.substr(0, arrow)].insert(line.substr(arrow + 4, colon - arrow - 4));
  }
  return arrows;
}

/// The module a source file belongs to: its folder under src/, or "main".
std::string moduleOf(const fs::path& file) {
  const fs::path relative = file.lexically_relative(kSources);
  // src/html/utf8.cpp gives "html", however deep the file lies below that folder; a file straight
  // under src/ gives its name without the extension.
  return relative.has_parent_path() ? relative.begin()->string() : relative.stem().string();
}

struct Include {
  std::string file;
  std::string target;
};

/// The quoted name of an #include line, or "" for any other line (an
/// include of <...> included).
std::string quotedInclude(std::string_view line) {
  // Blanks may stand before and after the '#', as the preprocessor allows. A commented-out include
  // gives "", since its first character is '/'.
  const std::size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return "";
  std::size_t at = line.find_first_not_of(" \t", hash + 1);
  if (at == std::string_view::npos || line.substr(at, 7) != "include") return "";
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string_view::npos || line[at] != '"') return "";
  const std::size_t close = line.find('"', at + 1);
  return close == std::string_view::npos ? "" : std::string(line.substr(at + 1, close - at - 1));
}

/// Every project include ("module/file.h") of every source file under src/.
std::vector<Include> projectIncludes() {
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::string target = quotedInclude(line);
      if (!target.empty()) includes.push_back({entry.path().string(), std::move(target)});
    }
  }
  return includes;
}

TEST(Dependencies, EveryIncludeFollowsAnArrow) {
  const auto arrows = allowedArrows();
  const auto includes = projectIncludes();
  // Without a lower limit, a wrong source folder with few files or none would let the loop below
  // pass unnoticed.
  ASSERT_GT(includes.size(), 50u) << "the sources were not found under " << kSources;
  for (const Include& include : includes) {
    const std::string from = moduleOf(include.file);
    const std::size_t slash = include.target.find('/');
    ASSERT_NE(slash, std::string::npos)
        << include.file << " includes \"" << include.target << "\" without its module";
    const std::string to = include.target.substr(0, slash);
    // A module needs no arrow to include its own headers.
    if (to == from) continue;
    const auto allowed = arrows.find(from);
    EXPECT_TRUE(allowed != arrows.end() && allowed->second.contains(to))
        << include.file << " includes \"" << include.target << "\": no arrow " << from << " -> "
        << to << " in src/dependencies.txt";
  }
}

TEST(Dependencies, EveryArrowHasAnIncludeBehindIt) {
  std::set<std::pair<std::string, std::string>> used;
  for (const Include& include : projectIncludes()) {
    const std::size_t slash = include.target.find('/');
    // A name without a slash has no module to record; EveryIncludeFollowsAnArrow reports it.
    if (slash != std::string::npos)
      used.insert({moduleOf(include.file), include.target.substr(0, slash)});
  }
  for (const auto& [from, targets] : allowedArrows())
    for (const std::string& to : targets)
      EXPECT_TRUE(used.contains({from, to}))
          << "no file of " << from << " includes a header of " << to << ": the arrow " << from
          << " -> " << to << " in src/dependencies.txt is not needed";
}

// A module met again while it is still on the current path closes a cycle; one that is done cannot
// lead to a new one and is not visited twice.
TEST(Dependencies, TheArrowsPointOneWay) {
  const auto arrows = allowedArrows();
  // Depth-first search for a way back to where it started.
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path;
  // A std::function, so that the lambda can call itself by name through the captured reference.
  std::function<void(const std::string&)> visit = [&](const std::string& module) {
    state[module] = 1;
    path.push_back(module);
    if (auto it = arrows.find(module); it != arrows.end()) {
      for (const std::string& next : it->second) {
        // Reading state[next] enters an unseen module as 0, which means not yet visited.
        if (state[next] == 1) {
          std::string cycle;
          // Prints the whole path, so modules that only lead to the cycle appear too: with a -> b,
          // b -> c and c -> b it reads "a -> b -> c -> b".
          for (const std::string& m : path) cycle += m + " -> ";
          ADD_FAILURE() << "a cycle: " << cycle << next;
        } else if (state[next] == 0) {
          visit(next);
        }
      }
    }
    path.pop_back();
    state[module] = 2;
  };
  // Starts from each module still unvisited, as one start need not reach them all.
  for (const auto& [module, targets] : arrows)
    if (state[module] == 0) visit(module);
}

TEST(Dependencies, EveryModuleFolderIsInTheTable) {
  const auto arrows = allowedArrows();
  std::set<std::string> named;
  for (const auto& [from, targets] : arrows) {
    named.insert(from);
    // A module that includes no other has no arrows of its own and is named only as a target.
    named.insert(targets.begin(), targets.end());
  }
  for (const auto& entry : fs::directory_iterator(kSources)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(named.contains(entry.path().filename().string()))
        << entry.path() << " is no module of src/dependencies.txt";
  }
}

}  // namespace
}  // namespace tarn
