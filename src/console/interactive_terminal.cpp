#include "console/interactive_terminal.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <langinfo.h>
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
  t.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

/// The character set of the user's locale. The locale is set back to "C"
/// at once, so that nothing else the program does depends on it.
Charset localeCharset() {
  Charset charset = Charset::Ascii;
  if (std::setlocale(LC_CTYPE, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
    charset = Charset::Utf8;
  std::setlocale(LC_CTYPE, "C");
  return charset;
}

/// A stop is handled here only when the process may stop: a program started
/// with SIGTSTP ignored has no shell that could let it go on.
bool mayStop() {
  struct sigaction current {};
  return sigaction(SIGTSTP, nullptr, &current) == 0 && current.sa_handler == SIG_DFL;
}

}  // namespace

InteractiveTerminal::InteractiveTerminal(int inputFd)
    : keys_(inputFd), outputFd_(inputFd), painter_(localeCharset()) {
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
  struct sigaction action {};
  action.sa_handler = noteResize;
  sigaction(SIGWINCH, &action, nullptr);

  if (tcgetattr(inputFd, &saved_) == 0) {
    termios raw = rawSettings(saved_);
    protectTerminal(inputFd, outputFd_, saved_, raw);
    raw_ = tcsetattr(inputFd, TCSANOW, &raw) == 0;
    if (!raw_) releaseTerminal();
  }
  if (mayStop()) installStopHandling();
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

bool InteractiveTerminal::takeChanges() {
  bool continued = takeContinued();
  if (!continued && !gResized) return false;
  gResized = 0;
  takeSize();
  return true;
}

bool InteractiveTerminal::present(const Screen& screen) {
  takeChanges();
  latest_ = screen;
  everShown_ = true;
  return draw(screen);
}

bool InteractiveTerminal::draw(const Screen& screen) {
  bool written = writeAll(outputFd_, painter_.paint(screen));
  noteLeaving(painter_.leaving());
  return written;
}

void InteractiveTerminal::show(const Screen& screen) { present(screen); }

std::uint16_t InteractiveTerminal::readKey() {
  for (;;) {
    std::uint16_t key = nextKey();
    if (key == key::kCtrlZ) {
      raise(SIGTSTP);
    } else if (painter_.fits() || key == key::kEsc) {
      return key;
    }
  }
}

std::uint16_t InteractiveTerminal::nextKey() {
  while (!keys_.ready()) awaitInput();
  return keys_.take();
}

void InteractiveTerminal::awaitInput() {
  // A stop and its going on are held from the check to the wait, so that
  // the wait sees the one that comes between.
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGTSTP);
  sigaddset(&held, SIGCONT);
  sigset_t before;
  sigprocmask(SIG_BLOCK, &held, &before);
  if (takeChanges() && everShown_) draw(latest_);

  sigset_t during = before;
  sigdelset(&during, SIGWINCH);
  sigdelset(&during, SIGCONT);
  pollfd input{keys_.fd(), POLLIN, 0};
  timespec escapeWait{0, kEscapeWaitNs};
  int ready = ppoll(&input, 1, keys_.escapePending() ? &escapeWait : nullptr, &during);
  int error = errno;
  sigprocmask(SIG_SETMASK, &before, nullptr);

  if (ready > 0) {
    keys_.readMore();
  } else if (ready == 0) {
    keys_.timeout();
  } else if (error != EINTR) {
    keys_.readMore();  // let the read itself report the failure
  }
}

void InteractiveTerminal::bell() { writeAll(outputFd_, "\a"); }

bool InteractiveTerminal::finish(const Screen& screen, bool showScreen) {
  bool written = true;
  if (showScreen) {
    written = present(screen);
    // The notice has no place for the ending's cursor: the shell goes on
    // below it.
    if (!painter_.fits()) written = writeAll(outputFd_, painter_.leaving()) && written;
  }
  restore();
  return written;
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
