// The tests that need root (to give a file to another user, or to set up
// another user's groups): run by root they go on as they are; run by anyone
// else, each runs again on its own through `sudo -n`.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/run_binary.h"

namespace tarn::test {

/// True when the tests run as root: the test goes on. Otherwise the current
/// test runs again, alone, in a test process of its own through `sudo -n`,
/// its failure failing this test, and false tells the test to end; where sudo
/// cannot run it without a password, the test is skipped and says why.
inline bool runsAsRoot() {
  if (::geteuid() == 0) return true;
  const char* const kSudo = "/usr/bin/sudo";
  RunOptions options;
  options.arguments = {"-n", "true"};
  if (runBinary(kSudo, options).exitStatus != 0) {
    [] { GTEST_SKIP() << "this test needs root: run the tests as root, or where sudo -n works"; }();
    return false;
  }
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test.test_suite_name()) + "." + test.name();
  options.folder = std::filesystem::current_path().string();
  options.arguments = {"-n", std::filesystem::read_symlink("/proc/self/exe").string(),
                       "--gtest_filter=" + name};
  const RunResult run = runBinary(kSudo, options);
  EXPECT_TRUE(run.exitStatus == 0 && run.out.find("[  PASSED  ] 1 test.") != std::string::npos)
      << name << " through sudo -n ended with status " << run.exitStatus << ":\n"
      << run.out << run.err;
  return false;
}

}  // namespace tarn::test
