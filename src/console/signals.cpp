#include "console/signals.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <unistd.h>

#include "core/signal_lists.h"

namespace tarn {

namespace {

int gInputFd = -1;
int gOutputFd = -1;
termios gSavedTerminal;
termios gRawTerminal;
volatile sig_atomic_t gTerminalProtected = 0;
char gLeaving[kLeavingRoom];
volatile sig_atomic_t gLeavingLength = 0;
volatile sig_atomic_t gContinued = 0;

/// Puts the cursor below the program's text and gives the terminal back
/// its settings.
void giveTerminalBack() {
  if (!gTerminalProtected) return;
  for (ssize_t done = 0, length = gLeavingLength; done < length;) {
    ssize_t n = write(gOutputFd, gLeaving + done, static_cast<std::size_t>(length - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  tcsetattr(gInputFd, TCSANOW, &gSavedTerminal);
}

/// Gives the terminal the program's settings again, unless another process
/// group (the shell, after `bg`) has it now.
void takeTerminalAgain() {
  if (gTerminalProtected && tcgetpgrp(gInputFd) == getpgrp())
    tcsetattr(gInputFd, TCSANOW, &gRawTerminal);
  gContinued = 1;
}

extern "C" void endOnSignal(int signal) {
  giveTerminalBack();
  _exit(128 + signal);
}

extern "C" void goOnAfterStop(int) {
  int savedErrno = errno;
  takeTerminalAgain();
  errno = savedErrno;
}

/// `handler` with every other signal held while it runs. The system calls
/// it interrupts are restarted, so that code reading or writing files never
/// sees a stop and its going on as a failure; a wait for input (ppoll) is
/// never restarted, so the front end learns of them at once.
struct sigaction handlerAction(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigfillset(&action.sa_mask);
  return action;
}

extern "C" void stopOnSignal(int) {
  int savedErrno = errno;
  giveTerminalBack();
  // The stop itself is the system's: SIGTSTP again, with its default action.
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &stop, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  // Here the process goes on.
  struct sigaction again = handlerAction(stopOnSignal);
  sigaction(SIGTSTP, &again, nullptr);
  takeTerminalAgain();
  errno = savedErrno;
}

}  // namespace

void installSignalEndings() {
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction action = handlerAction(endOnSignal);
  for (int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
}

void installStopHandling() {
  struct sigaction stop = handlerAction(stopOnSignal);
  sigaction(SIGTSTP, &stop, nullptr);
  struct sigaction goOn = handlerAction(goOnAfterStop);
  sigaction(SIGCONT, &goOn, nullptr);
}

void protectTerminal(int inputFd, int outputFd, const termios& saved, const termios& raw) {
  gTerminalProtected = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gInputFd = inputFd;
  gOutputFd = outputFd;
  gSavedTerminal = saved;
  gRawTerminal = raw;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gTerminalProtected = 1;
}

void releaseTerminal() { gTerminalProtected = 0; }

void noteLeaving(std::string_view bytes) {
  gLeavingLength = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::size_t length = std::min(bytes.size(), kLeavingRoom);
  std::copy_n(bytes.begin(), length, gLeaving);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gLeavingLength = static_cast<sig_atomic_t>(length);
}

bool takeContinued() {
  if (!gContinued) return false;
  gContinued = 0;
  return true;
}

}  // namespace tarn
