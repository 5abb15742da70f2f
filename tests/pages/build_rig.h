// Helpers shared by the page builder tests.
#pragma once

#include <string>

#include "support/rig.h"

namespace tarn::test {

/// What tarn.htm holds before a build that must leave it alone.
inline const std::string kOldPage = "old page\r\n";

/// A rig with the append file `appendFile`, an old tarn.htm and the answer
/// 'y' queued for the replace question.
struct BuildRig : Rig {
  explicit BuildRig(const std::string& appendFile) {
    files.put("tarnapp.htl", appendFile);
    files.put("tarn.htm", kOldPage);
    terminal.type("y");
  }
};

}  // namespace tarn::test
