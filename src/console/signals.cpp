#include "console/signals.h"

#include <atomic>
#include <csignal>

#include <unistd.h>

#include "core/signals.h"

namespace tarn {

namespace {

int gTerminalFd = -1;
termios gSavedTerminal;
volatile sig_atomic_t gTerminalProtected = 0;

extern "C" void endOnSignal(int signal) {
  if (gTerminalProtected) tcsetattr(gTerminalFd, TCSANOW, &gSavedTerminal);
  _exit(128 + signal);
}

}  // namespace

void installSignalEndings() {
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  sigfillset(&action.sa_mask);
  for (int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
}

void protectTerminal(int fd, const termios& saved) {
  gTerminalProtected = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gTerminalFd = fd;
  gSavedTerminal = saved;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gTerminalProtected = 1;
}

void releaseTerminal() { gTerminalProtected = 0; }

}  // namespace tarn
