/*
 * Runs /usr/bin/id through runBinary twice, once from an enterable folder and once from a missing
 * one.
 */
#include "support/run_binary.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tarn::test {
namespace {

TEST(RunBinary, RunsAsTheUnprivilegedUserFromAPublicCopy) {
  RunOptions options;
  options.folder = "/";
  options.unprivileged = true;
  RunResult result = runBinary("/usr/bin/id", options);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  if (geteuid() != 0) return;  // anyone else runs as itself
  // With position 0, rfind can match only at the very start.
  EXPECT_EQ(result.out.rfind("uid=65534", 0), 0u) << result.out;
  // A list headed by another group, such as groups=0(root), makes the two offsets differ.
  EXPECT_EQ(result.out.find("groups=65534"), result.out.find("groups=")) << result.out;
}

TEST(RunBinary, ReportsAFolderItCannotEnter) {
  RunOptions options;
  options.folder = "/nonexistent-folder";
  EXPECT_EQ(runBinary("/usr/bin/id", options).exitStatus, 126);
}

}  // namespace
}  // namespace tarn::test
