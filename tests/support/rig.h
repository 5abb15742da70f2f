// A whole program state on the test stand-ins, for running flows in process.
#pragma once

#include <string>

#include "shell/state.h"
#include "support/fake_terminal.h"
#include "support/memory_file_system.h"

namespace tarn::test {

/// Grants memory until a chosen request, then refuses.
class TestMemory : public Memory {
 public:
  /// Refuses request number `n` (counted from 1) and every later one; 0 for never.
  void refuseFrom(int n) { refuseFrom_ = n; }
  bool grant(std::size_t) override {
    ++requests;
    return refuseFrom_ == 0 || requests < refuseFrom_;
  }
  int requests = 0;

 private:
  int refuseFrom_ = 0;
};

struct Rig {
  FakeTerminal terminal;
  MemoryFileSystem files;
  TestMemory memory;
  Console console{terminal};
  ProgramState state{console, files, memory};

  Screen& screen() { return console.screen; }
  /// Row `r` of the screen with trailing blanks removed.
  std::string row(int r) const {
    std::string text = console.screen.rowText(r);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

}  // namespace tarn::test
