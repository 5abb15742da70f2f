// The real binary on a real terminal: tarn in a tmux pane of its own, in a
// fresh folder, with every wait a poll against a generous deadline so that
// a loaded machine only makes the tests slower.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace tarn::test {

/// Waits up to `seconds` for `done`.
inline bool eventually(const std::function<bool()>& done, int seconds = 30) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

inline std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// What `stty -a` said, less its first line, which gives the window size.
inline std::string settingsPart(const std::string& sttyOutput) {
  return sttyOutput.substr(std::min(sttyOutput.find('\n'), sttyOutput.size()));
}

inline bool tmuxInstalled() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

/// A tmux server of its own, on a socket in `folder`.
class Tmux {
 public:
  explicit Tmux(const std::string& folder) : socket_(folder + "/tmux.sock") {}
  ~Tmux() { run("kill-server"); }
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  /// Runs a tmux command against this server; returns what it prints.
  std::string run(const std::string& args) {
    std::string out;
    std::string command = "tmux -S '" + socket_ + "' -f /dev/null " + args + " 2>/dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buf[4096];
      std::size_t n;
      while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
      pclose(pipe);
    }
    return out;
  }

 private:
  std::string socket_;
};

/// Where tarn runs and what is in its folder at the start.
struct TmuxOptions {
  int cols = 80;
  int rows = 25;
  /// The locale tarn runs in.
  std::string locale = "C.UTF-8";
  /// tarn's arguments, as the shell takes them (no apostrophe in them).
  std::string arguments;
  /// Shell commands run just before tarn, in its own shell (a ulimit, say),
  /// each ended by a semicolon; no apostrophe in them.
  std::string before;
  /// Files put in the folder first, by name.
  std::map<std::string, std::string> files;
};

/// tarn in a tmux pane, started from a shell without job control. The shell
/// notes the terminal settings before and after, tarn's process id and its
/// exit status; tarn's standard output goes to a file, so the screen must
/// reach the terminal on its own.
class TmuxRun {
 public:
  explicit TmuxRun(const TmuxOptions& options = {}) {
    for (const auto& [name, text] : options.files)
      std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
    std::ofstream(folder_ + "/run.sh")
        << "stty -a > before.txt\n"
        << "sh -c 'echo $$ > pid.txt; " << options.before << " exec env LC_ALL=" << options.locale
        << " \"$0\" " << options.arguments << "' '" TARN_BINARY "' > out.txt 2> err.txt\n"
        << "echo $? > status.txt\n"
        << "stty -a > after.tmp; mv after.tmp after.txt\n"
        << "exec sleep 600\n";
    tmux_.emplace(folder_);
    tmux_->run("new-session -d -x " + std::to_string(options.cols) + " -y " +
               std::to_string(options.rows) + " -s t \"cd '" + folder_ + "' && sh run.sh\"");
  }
  ~TmuxRun() { tmux_.reset(); }
  TmuxRun(const TmuxRun&) = delete;
  TmuxRun& operator=(const TmuxRun&) = delete;

  std::string tmux(const std::string& args) { return tmux_->run(args); }
  std::vector<std::string> pane() {
    std::vector<std::string> rows;
    std::istringstream in(tmux("capture-pane -p -t t"));
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
  }
  std::string row(std::size_t r) {
    auto rows = pane();
    return r < rows.size() ? rows[r] : "";
  }
  /// "ROW,COLUMN" of the terminal's cursor.
  std::string cursor() {
    std::string at = tmux("display -p -t t '#{cursor_y},#{cursor_x}'");
    return at.substr(0, at.find('\n'));
  }
  bool paneHolds(const std::string& line) {
    auto rows = pane();
    return std::find(rows.begin(), rows.end(), line) != rows.end();
  }
  /// Sends tmux key names (such as "a b Enter").
  void keys(const std::string& names) { tmux("send-keys -t t " + names); }
  /// Types `text` as it stands (no quote in it).
  void type(const std::string& text) { tmux("send-keys -t t -l '" + text + "'"); }
  void resize(int cols, int rows) {
    tmux("resize-window -t t -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }

  /// Waits for the main screen's first row.
  bool started() {
    return eventually([&] { return row(0).rfind("TARN Vs 1.5", 0) == 0; });
  }
  /// Waits until some row of the pane reads `line`.
  bool shows(const std::string& line) {
    return eventually([&] { return paneHolds(line); });
  }
  /// tarn's process id, once the shell has noted it.
  pid_t pid() {
    eventually([&] { return file("pid.txt").ends_with("\n"); });
    return std::stoi(file("pid.txt"));
  }
  /// The path of the pane's terminal.
  std::string tty() {
    std::string path = tmux("display -p -t t '#{pane_tty}'");
    return path.substr(0, path.find('\n'));
  }
  /// Waits until tarn has read every byte sent to it.
  bool inputRead() {
    int fd = ::open(tty().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    bool read = eventually([&] {
      int waiting = 0;
      return ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
    });
    ::close(fd);
    return read;
  }
  /// Waits for tarn to end; its exit status as the shell printed it.
  std::optional<std::string> endStatus() {
    if (!eventually([&] { return std::filesystem::exists(folder_ + "/after.txt"); }))
      return std::nullopt;
    return file("status.txt");
  }
  /// The terminal settings after tarn, less the window size, against those before.
  std::string settingsAfter() { return settingsPart(file("after.txt")); }
  std::string settingsBefore() { return settingsPart(file("before.txt")); }

  std::string file(const std::string& name) { return contents(folder_ + "/" + name); }
  bool exists(const std::string& name) { return std::filesystem::exists(folder_ + "/" + name); }
  const std::string& folder() const { return folder_; }

 private:
  TempFolder temp_;
  std::string folder_ = temp_.path();
  std::optional<Tmux> tmux_;
};

}  // namespace tarn::test
