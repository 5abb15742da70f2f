// The real binary on a real terminal: a tmux pane of 80 x 25.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tarn {
namespace {

/// A tmux server of its own, with one session running `command`.
class Tmux {
 public:
  explicit Tmux(const std::string& folder) : socket_(folder + "/tmux.sock") {}
  ~Tmux() { run("kill-server"); }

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
  std::vector<std::string> pane() {
    std::vector<std::string> rows;
    std::istringstream in(run("capture-pane -p -t t"));
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
  }
  std::string row(std::size_t r) {
    auto rows = pane();
    return r < rows.size() ? rows[r] : "";
  }
  std::string cursor() { return run("display -p -t t '#{cursor_y},#{cursor_x}'"); }

 private:
  std::string socket_;
};

/// Waits up to ten seconds for `done`.
bool eventually(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// What `stty -a` said, less its first line, which gives the window size.
std::string settings(const std::string& path) {
  std::string text = contents(path);
  return text.substr(std::min(text.find('\n'), text.size()));
}

/// A fresh folder with tarn running in a tmux pane of 80 x 25. The shell
/// notes the terminal settings before and after, tarn's process id and its
/// exit status; standard output goes to a file, and the screen must still
/// reach the terminal.
class InteractiveRun : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    char pattern[] = "/tmp/tarn-tty-XXXXXX";
    folder = mkdtemp(pattern);
    tmux.emplace(folder);
    std::string script = "cd '" + folder + "'; stty -a > before.txt; sh -c 'echo \\$\\$ > pid.txt; exec " TARN_BINARY
                         "' > out.txt; echo \\$? > status.txt; stty -a > after.txt; exec sleep 600";
    tmux->run("new-session -d -x 80 -y 25 -s t \"" + script + "\"");
    ASSERT_TRUE(eventually([&] { return tmux->row(0).rfind("TARN Vs 1.5", 0) == 0; })) << tmux->row(0);
  }
  void TearDown() override {
    tmux.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  std::string file(const std::string& name) { return contents(folder + "/" + name); }
  /// Waits for tarn to end and checks the terminal has its settings back.
  void expectEndedWithTerminalRestored(const std::string& status) {
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(folder + "/after.txt"); }));
    EXPECT_EQ(file("status.txt"), status);
    EXPECT_EQ(settings(folder + "/after.txt"), settings(folder + "/before.txt"));
    EXPECT_NE(file("after.txt").find(" icanon"), std::string::npos);
    EXPECT_EQ(file("out.txt"), "");
  }

  std::string folder;
  std::optional<Tmux> tmux;
};

TEST_F(InteractiveRun, KeysResizesAndEscLeaveTheLastScreen) {
  EXPECT_NE(tmux->row(9).find("\u2191\u2193"), std::string::npos) << tmux->row(9);
  EXPECT_TRUE(eventually([&] { return tmux->cursor() == "13,19\n"; })) << tmux->cursor();

  tmux->run("send-keys -t t a b BSpace");
  EXPECT_TRUE(eventually([&] { return tmux->row(13) == "Enter Source Name: a"; })) << tmux->row(13);
  EXPECT_TRUE(eventually([&] { return tmux->cursor() == "13,20\n"; })) << tmux->cursor();

  // Too small: the notice; keys still work, and the screen comes back when it fits.
  tmux->run("resize-window -t t -x 70 -y 20");
  EXPECT_TRUE(eventually([&] { return tmux->row(0).find("80 x 25") != std::string::npos; })) << tmux->row(0);
  tmux->run("send-keys -t t c");
  tmux->run("resize-window -t t -x 100 -y 30");
  EXPECT_TRUE(eventually([&] { return tmux->row(13) == "Enter Source Name: ac"; })) << tmux->row(13);
  EXPECT_EQ(tmux->row(0).rfind("TARN Vs 1.5", 0), 0u);
  EXPECT_EQ(tmux->row(27), "");

  tmux->run("send-keys -t t Escape");
  expectEndedWithTerminalRestored("0\n");
  auto rows = tmux->pane();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Terminated by User.  No action taken"), rows.end());
  EXPECT_EQ(tmux->cursor(), "20,0\n");
}

TEST_F(InteractiveRun, CtrlCIsEsc) {
  tmux->run("send-keys -t t C-c");
  expectEndedWithTerminalRestored("0\n");
  auto rows = tmux->pane();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Terminated by User.  No action taken"), rows.end());
}

TEST_F(InteractiveRun, SigtermRestoresTheTerminal) {
  ASSERT_TRUE(eventually([&] { return !file("pid.txt").empty(); }));
  kill(std::stoi(file("pid.txt")), SIGTERM);
  expectEndedWithTerminalRestored("143\n");
}

}  // namespace
}  // namespace tarn
