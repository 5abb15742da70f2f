// Helpers for end-to-end runs of the real binary: a fresh folder to run it
// in, the keys as the scripted front end reads them, the settings file's
// bytes, and what a run leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/key_bytes.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tarn::test {

/// The fields of tarn.cfg in file order; the defaults are those of a first
/// start without a settings file.
struct ConfigImage {
  std::int16_t lastAppNumber = 0;
  std::int16_t urlWordOption = 1;
  std::int16_t siteSearchOption = 1;
  std::int16_t appendOption = 0;
  std::string counterDigits = "0000";
  std::int16_t counterDigitsMinusOne = 0;
  std::int16_t compressOption = 1;
  std::int16_t urlType = 4;
  std::int16_t outputStyle = 0;

  /// The 20 bytes of the file: little-endian words, the digits as they are.
  std::string bytes() const {
    std::string out;
    auto word = [&](std::int16_t value) {
      auto bits = static_cast<std::uint16_t>(value);
      out += static_cast<char>(bits & 0xff);
      out += static_cast<char>(bits >> 8);
    };
    word(lastAppNumber);
    word(urlWordOption);
    word(siteSearchOption);
    word(appendOption);
    out += counterDigits;
    word(counterDigitsMinusOne);
    word(compressOption);
    word(urlType);
    word(outputStyle);
    return out;
  }
};

/// What one run of the binary left: its result and its final screen.
struct Run {
  RunResult result;
  /// The 25 printed rows, trailing blanks already removed by the program.
  std::vector<std::string> screen;

  /// The row `r` of the final screen, or "" past the rows printed.
  std::string row(std::size_t r) const { return r < screen.size() ? screen[r] : ""; }
  /// How many bells the run sounded.
  long bells() const { return static_cast<long>(result.err.size()); }
};

/// A TempFolder to run the program in.
class RunFolder {
 public:
  const std::string& path() const { return folder_.path(); }

  /// Writes `bytes` to `name` in the folder with permission bits `mode`.
  void put(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
    std::string file = path() + "/" + name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(file.c_str(), mode);
  }

  /// The bytes of `name` in the folder ("" when there is none).
  std::string text(const std::string& name) const {
    std::ifstream in(path() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  /// Every entry of the folder, hidden ones included, by name with its
  /// bytes; a folder in it stands as "<folder>".
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
      std::string name = entry.path().filename().string();
      all[name] = entry.is_directory() ? "<folder>" : text(name);
    }
    return all;
  }

  /// Opens the folder to every user, so that an unprivileged run may write in it.
  void openToAll() const { std::filesystem::permissions(path(), std::filesystem::perms(0777)); }

  /// Runs the program here with `input` as its keys; `options` gives the rest.
  Run run(const std::string& input, RunOptions options = {}) const {
    options.folder = path();
    options.input = input;
    Run run{runBinary(TARN_BINARY, options), {}};
    std::istringstream lines(run.result.out);
    for (std::string line; std::getline(lines, line);) run.screen.push_back(line);
    return run;
  }

 private:
  TempFolder folder_;
};

/// Whether two listings of `RunFolder::files` agree; when they do not, names
/// the entries that differ (the bytes can be large).
inline ::testing::AssertionResult sameFiles(const std::map<std::string, std::string>& expected,
                                            const std::map<std::string, std::string>& actual) {
  std::string differing;
  for (const auto& [name, bytes] : expected) {
    auto found = actual.find(name);
    if (found == actual.end()) {
      differing += " " + name + " (gone)";
    } else if (found->second != bytes) {
      differing += " " + name + " (changed)";
    }
  }
  for (const auto& [name, bytes] : actual)
    if (!expected.contains(name)) differing += " " + name + " (new)";
  if (differing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "files differ:" << differing;
}

/// Options for a run as user 65534.
inline RunOptions unprivileged() {
  RunOptions options;
  options.unprivileged = true;
  return options;
}

}  // namespace tarn::test
