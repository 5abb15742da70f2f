// Holding signals back for a while.
#pragma once

#include <signal.h>

#include <span>

namespace tarn {

/// Holds `signals` back while it lives; one that arrives meanwhile is
/// delivered when the mask it found returns. Holds nest: each puts back the
/// mask it found.
class HeldSignals {
 public:
  explicit HeldSignals(std::span<const int> signals) {
    sigset_t held;
    ::sigemptyset(&held);
    for (int signal : signals) ::sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace tarn
