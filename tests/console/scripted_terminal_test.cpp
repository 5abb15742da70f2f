/*
 * Runs a ScriptedTerminal on pipes in place of its input, output and bell descriptors, passed in
 * that order. Tests write key bytes into one pipe and read back what arrived in the others, so
 * screen text and bells can be told apart. Draining a pipe closes its write end, so it comes after
 * the last call that writes there.
 */
#include "console/scripted_terminal.h"

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace tarn {
namespace {

/// A pipe; the ends are closed when it goes.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0); }
  ~Pipe() {
    closeWrite();
    if (fds[0] >= 0) close(fds[0]);
  }
  void closeWrite() {
    if (fds[1] >= 0) close(fds[1]);
    // The -1 marks the end as closed, so drain() and the destructor can both call this without
    // closing a descriptor twice.
    fds[1] = -1;
  }
  void write(const std::string& bytes) {
    EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  /// Everything written so far, once the write end is closed.
  std::string drain() {
    // read() reports end of file only when no write end is open; with this one open the loop below
    // would wait forever.
    closeWrite();
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, n);
    return out;
  }
  int fds[2] = {-1, -1};
};

TEST(ScriptedTerminal, KeysAreTheInputBytesThenEscForever) {
  Pipe input, output, bells;
  // CR LF counts as one Enter, and ESC [ 21 ~ is F10. The lone ESC at the end gets its b later,
  // before it is read.
  input.write("a\r\n\x1b[21~\x1b");
  ScriptedTerminal terminal(input.fds[0], output.fds[1], bells.fds[1]);
  EXPECT_EQ(terminal.readKey(), 'a');
  EXPECT_EQ(terminal.readKey(), key::kEnter);
  EXPECT_EQ(terminal.readKey(), key::kF10);
  input.write("b");
  EXPECT_EQ(terminal.readKey(), key::kEsc);  // ESC then b: no sequence
  EXPECT_EQ(terminal.readKey(), 'b');
  input.closeWrite();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(terminal.readKey(), key::kEsc);
  EXPECT_EQ(output.drain(), "");
}

TEST(ScriptedTerminal, UnreadableInputIsEndOfInput) {
  Pipe output, bells;
  // Closing the duplicate leaves a number that refers to no open file, so each read fails instead
  // of reporting end of file.
  int closedFd = dup(output.fds[0]);
  close(closedFd);
  ScriptedTerminal terminal(closedFd, output.fds[1], bells.fds[1]);
  EXPECT_EQ(terminal.readKey(), key::kEsc);
  EXPECT_EQ(terminal.readKey(), key::kEsc);
}

TEST(ScriptedTerminal, BellWritesOneBelAtOnce) {
  Pipe input, output, bells;
  ScriptedTerminal terminal(input.fds[0], output.fds[1], bells.fds[1]);
  terminal.bell();
  char c = 0;
  // Reading the byte before anything is closed or finished shows that the bell is not held back
  // until the end.
  ASSERT_EQ(read(bells.fds[0], &c, 1), 1);
  EXPECT_EQ(c, '\a');
  terminal.bell();
  EXPECT_EQ(bells.drain(), "\a");
  EXPECT_EQ(output.drain(), "");
}

TEST(ScriptedTerminal, FinishPrintsTheScreenAsTrimmedUtf8Lines) {
  Pipe input, output, bells;
  Screen screen;
  screen.clearScreen();
  screen.gotoRowCol(0, 2);
  screen.printText("Up \x18 down \x19   ");
  screen.gotoRowCol(24, 79);
  screen.putChar(0xDB);
  ScriptedTerminal terminal(input.fds[0], output.fds[1], bells.fds[1]);
  terminal.show(screen);
  terminal.finish(screen, true);
  // Row 0 keeps its leading spaces and loses the trailing ones, rows 1 to 23 are empty lines, and
  // row 24 needs its 79 spaces to put the block in the last column.
  std::string expected =
      "  Up \u2191 down \u2193\n" + std::string(23, '\n') + std::string(79, ' ') + "\u2588\n";
  EXPECT_EQ(output.drain(), expected);
  EXPECT_EQ(bells.drain(), "");
}

TEST(ScriptedTerminal, FinishWithoutScreenPrintsNothing) {
  Pipe input, output, bells;
  Screen screen;
  ScriptedTerminal terminal(input.fds[0], output.fds[1], bells.fds[1]);
  terminal.finish(screen, false);
  EXPECT_EQ(output.drain(), "");
}

}  // namespace
}  // namespace tarn
