// Helpers for the fault tests that run the real program: working folders,
// the runs the tests make in them, and what a run leaves behind.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/scratch_folder.h"
#include "settings/settings_file.h"
#include "support/key_bytes.h"
#include "support/run_binary.h"

namespace tarn::test {

/// File contents by name within a folder.
using Files = std::map<std::string, std::string>;

/// A small page with three links, two of them http:// links.
inline const std::string kSmallPage =
    "<html>\r\n<body>\r\n  <a href=\"http://b.org/\">Beta site</a>\r\n"
    "  <a href=\"alpha.htm\">alpha one</a>\r\n  <a href=\"http://c.org/x\">Gamma</a>\r\n"
    "</body>\r\n</html>\r\n";

/// tarn.cfg for Last APP at `lastApp` and the given YES (0) / NO (1) options;
/// URL type 1 takes every link.
inline std::string settingsFile(std::int16_t siteSearch, std::int16_t append,
                                std::int16_t lastApp = 0) {
  Settings s;
  s.lastAppNumber = lastApp;
  s.siteSearchOption = siteSearch;
  s.appendOption = append;
  s.urlType = 1;
  auto image = encodeSettings(s);
  return {image.begin(), image.end()};
}

/// One site-search entry as an extraction run appends it.
inline std::string entry(int n, const std::string& address, const std::string& text) {
  std::string number = std::to_string(n);
  return "urlsArray[" + number + "]=\"" + address + "\"\r\nnamesArray[" + number + "]=\"" + text +
         "\"\r\n";
}

/// One link line as an extraction run appends it.
inline std::string linkLine(const std::string& address, const std::string& text) {
  return "<A HREF=\"" + address + "\">" + text + "</A><BR>\r\n";
}

/// Writes each of `files` into `folder` with mode `mode`.
inline void putFiles(const std::string& folder, const Files& files, mode_t mode = 0644) {
  for (const auto& [name, bytes] : files) writeFile(folder + "/" + name, bytes, mode);
}

/// Every entry below `folder` by its name there: a file's bytes, a link as
/// "-> " and its target, a folder as "/". Temporary files show up like any
/// other, so two equal states also mean none was left behind.
inline Files folderState(const std::string& folder) {
  Files state;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink())
      state[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      state[name] = "/";
    else
      state[name] = fileText(entry.path().string());
  }
  return state;
}

/// Whether `entry` is a temporary file that a run writes `file` through:
/// ".FILE.PID.tmp".
inline bool isTemporaryOf(std::string_view entry, const std::string& file) {
  const std::string head = "." + file + ".";
  const std::string_view tail = ".tmp";
  if (entry.size() <= head.size() + tail.size() || !entry.starts_with(head) ||
      !entry.ends_with(tail))
    return false;
  const std::string_view pid = entry.substr(head.size(), entry.size() - head.size() - tail.size());
  return std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Runs the program in `folder` with `keys` as its standard input.
inline RunResult runIn(const std::string& folder, const std::string& keys,
                       RunOptions options = {}) {
  options.folder = folder;
  options.input = keys;
  return runBinary(TARN_BINARY, options);
}

/// Whether the final screen that `run` printed has a row reading `text`.
inline bool showsRow(const RunResult& run, std::string_view text) {
  std::istringstream rows(run.out);
  for (std::string row; std::getline(rows, row);)
    if (row == text) return true;
  return false;
}

}  // namespace tarn::test
