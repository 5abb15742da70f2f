// Helpers shared by the page builder tests.
#pragma once

#include <string>

#include "pages/link_list.h"
#include "pages/site_search.h"
#include "support/rig.h"

namespace tarn::test {

/// What tarn.htm holds before a build that must leave it alone.
inline const std::string kOldPage = "old page\r\n";

/// A rig with the append file `appendFile` and an old tarn.htm, whose
/// builds count the sorts they begin.
struct BuildRig : Rig {
  /// No files at all.
  BuildRig() = default;
  explicit BuildRig(const std::string& appendFile) {
    files.put("tarnapp.htl", appendFile);
    files.put("tarn.htm", kOldPage);
  }
  BuildResult linkList() {
    return buildLinkListPage(files, memory, state.settings, state.buffers, [this] { ++sorts; });
  }
  BuildResult siteSearch() {
    return buildSiteSearchPage(files, memory, state.settings, state.buffers, [this] { ++sorts; });
  }
  /// How many times a build said that sorting begins.
  int sorts = 0;
};

/// A build that completed.
inline const BuildResult kBuilt{BuildOutcome::built, 0};

}  // namespace tarn::test
