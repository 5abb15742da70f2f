/*
 * Checks that an output name keeps its directories as written and loses everything from the first
 * dot of its last path component on, so "v1.0/readme" becomes "v1.0/readme.htl" and "a.b.c"
 * becomes "a.htl".
 */
#include "extract/extraction_output.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tarn {
namespace {

TEST(DirectOutputName, ReplacesTheExtensionOfTheFilesOwnName) {
  const std::pair<const char*, const char*> cases[] = {
      {"index.htm", "index.htl"},       {"readme", "readme.htl"},
      {"index.html", "index.htl"},      {"a.b.c", "a.htl"},
      {"sub/index.htm", "sub/index.htl"}, {"x/../a.htm", "x/../a.htl"},
      {"v1.0/readme", "v1.0/readme.htl"},
  };
  for (auto [page, output] : cases) EXPECT_EQ(directOutputName(page), output) << page;
}

}  // namespace
}  // namespace tarn
