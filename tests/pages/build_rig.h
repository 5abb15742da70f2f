// Helpers shared by the page builder tests.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "pages/page_text.h"
#include "runs/build.h"
#include "support/rig.h"

namespace tarn::test {

/// What tarn.htm holds before a build that must leave it alone.
inline const std::string kOldPage = "old page\r\n";

/// Lines 1 to 36 of the site search page: its head with the character set
/// named, utf-8 when `utf8`, else windows-1252.
inline std::string searchPageHead(bool utf8 = true) {
  return std::string(kSearchPageStart) + std::string(charsetLine(utf8)) +
         std::string(kSearchPageHead);
}

/// A rig with the append file `appendFile` and an old tarn.htm, whose
/// builds (whole build runs, with state.settings and the page's
/// siteSearchOption) count the sorts they begin.
struct BuildRig : Rig {
  /// No files at all.
  BuildRig() = default;
  explicit BuildRig(const std::string& appendFile) {
    files.put("tarnapp.htl", appendFile);
    files.put("tarn.htm", kOldPage);
  }
  BuildResult linkList() { return build(kNo); }
  BuildResult siteSearch() { return build(kYes); }
  BuildResult build(std::int16_t siteSearchOption) {
    Settings settings = state.settings;
    settings.siteSearchOption = siteSearchOption;
    BuildSteps steps;
    steps.sortingBegins = [this] { ++sorts; };
    return buildPage({files, memory}, settings, {}, state.buffers, steps);
  }
  /// How many times a build said that sorting begins.
  int sorts = 0;
};

/// Up to 24 of `tokens`, picked at random: text stitched together from the
/// pieces the builders' scans look for.
inline std::string stitch(std::mt19937& random, const std::vector<std::string>& tokens) {
  std::string text;
  int length = std::uniform_int_distribution<int>(0, 24)(random);
  for (int i = 0; i < length; ++i)
    text += tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)];
  return text;
}

/// Whether a build completed.
inline bool isBuilt(const BuildResult& result) { return result.outcome == BuildOutcome::built; }

}  // namespace tarn::test
