// A front end for tests: keys from a list, bells counted, the screen shown kept.
#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>

#include "console/keys.h"
#include "console/terminal.h"

namespace tarn::test {

class FakeTerminal : public Terminal {
 public:
  /// Queues key words.
  void press(std::initializer_list<std::uint16_t> keys) { keys_.insert(keys_.end(), keys); }
  /// Queues each character as a plain character key.
  void type(std::string_view text) {
    for (char c : text) keys_.push_back(static_cast<std::uint8_t>(c));
  }

  void show(const Screen& screen) override {
    ++shows;
    lastShown = screen;
  }
  /// The next queued key; ESC once the queue is empty, as at end of input.
  std::uint16_t readKey() override {
    if (keys_.empty()) {
      ++readsPastEnd;
      return key::kEsc;
    }
    std::uint16_t k = keys_.front();
    keys_.pop_front();
    return k;
  }
  void bell() override { ++bells; }
  bool finish(const Screen&, bool showScreen) override {
    finished = true;
    screenShown = showScreen;
    return true;
  }

  std::size_t keysLeft() const { return keys_.size(); }

  int shows = 0;
  /// The screen as the last show left it.
  Screen lastShown;
  int bells = 0;
  int readsPastEnd = 0;
  bool finished = false;
  bool screenShown = false;

 private:
  std::deque<std::uint16_t> keys_;
};

}  // namespace tarn::test
