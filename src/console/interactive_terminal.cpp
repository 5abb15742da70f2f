#include "console/interactive_terminal.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/signals.h"
#include "core/write_all.h"

namespace tarn {

namespace {

constexpr long kEscapeWaitNs = 50'000'000;

volatile sig_atomic_t gResized = 0;

extern "C" void noteResize(int) { gResized = 1; }

/// The terminal's settings for the program: bytes as they are typed, one at
/// a time, no echo, no signal or flow-control keys, no translation of CR.
termios rawSettings(termios t) {
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

InteractiveTerminal::InteractiveTerminal(int inputFd) : keys_(inputFd), outputFd_(inputFd) {
  if (const char* name = ttyname(inputFd)) {
    int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      outputFd_ = fd;
      ownsOutput_ = true;
    }
  }
  // Resizes are let in only while waiting for input, so that drawing is
  // never interrupted and none is missed between a check and the wait.
  sigset_t winch;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  sigprocmask(SIG_BLOCK, &winch, &savedMask_);
  waitMask_ = savedMask_;
  sigdelset(&waitMask_, SIGWINCH);
  struct sigaction action {};
  action.sa_handler = noteResize;
  sigaction(SIGWINCH, &action, nullptr);

  if (tcgetattr(inputFd, &saved_) == 0) {
    protectTerminal(inputFd, saved_);
    termios raw = rawSettings(saved_);
    raw_ = tcsetattr(inputFd, TCSANOW, &raw) == 0;
    if (!raw_) releaseTerminal();
  }
  takeSize();
}

InteractiveTerminal::~InteractiveTerminal() {
  restore();
  if (ownsOutput_) ::close(outputFd_);
}

void InteractiveTerminal::takeSize() {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    painter_.resize(size.ws_row, size.ws_col);
  } else {
    painter_.resize(kRows, kCols);
  }
}

void InteractiveTerminal::show(const Screen& screen) {
  latest_ = screen;
  everShown_ = true;
  writeAll(outputFd_, painter_.paint(screen));
}

std::uint16_t InteractiveTerminal::readKey() {
  while (!keys_.ready()) {
    if (gResized) {
      gResized = 0;
      takeSize();
      if (everShown_) writeAll(outputFd_, painter_.paint(latest_));
    }
    pollfd input{keys_.fd(), POLLIN, 0};
    timespec wait{0, kEscapeWaitNs};
    int ready = ppoll(&input, 1, keys_.escapePending() ? &wait : nullptr, &waitMask_);
    if (ready > 0) {
      keys_.readMore();
    } else if (ready == 0) {
      keys_.timeout();
    } else if (errno != EINTR) {
      keys_.readMore();  // let the read itself report the failure
    }
  }
  return keys_.take();
}

void InteractiveTerminal::bell() { writeAll(outputFd_, "\a"); }

void InteractiveTerminal::finish(const Screen& screen, bool showScreen) {
  if (showScreen) show(screen);
  restore();
}

void InteractiveTerminal::restore() {
  if (raw_) {
    tcsetattr(keys_.fd(), TCSADRAIN, &saved_);
    releaseTerminal();
    raw_ = false;
  }
  sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
}

}  // namespace tarn
