#include "shell/program.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace tarn {
namespace {

TEST(Program, EachBufferThatCannotBeHadEndsWithTheBellAndNothingElse) {
  for (int refused = 1; refused <= 2; ++refused) {
    test::Rig rig;
    rig.files.put("tarn.cfg", std::string(18, '\0'));
    rig.memory.refuseFrom(refused);
    EXPECT_EQ(runProgram(rig.state), Ending{1}) << "request " << refused;
    EXPECT_EQ(rig.terminal.bells, 1);
    EXPECT_FALSE(rig.screen().everCleared());
    EXPECT_EQ(rig.files.operations(), 0);  // the settings file is not even looked up
    EXPECT_EQ(rig.terminal.shows, 0);
  }
}

TEST(Program, StartsWithTwoBuffersAndTheMainScreen) {
  test::Rig rig;
  EXPECT_EQ(runProgram(rig.state), Ending{0});
  EXPECT_EQ(rig.memory.requests, 2);
  // Room for a 64k file and the byte that tells it whole, and no more:
  // larger files grow the buffers when they are read.
  for (const auto* buffer : {&rig.state.buffers.source, &rig.state.buffers.output}) {
    EXPECT_GE(buffer->capacity(), 65536u);
    EXPECT_LT(buffer->capacity(), 2 * 65536u);
  }
  EXPECT_EQ(rig.row(13), "Enter Source Name:");
  EXPECT_EQ(rig.terminal.readsPastEnd, 1);  // the input ran out: ESC
}

}  // namespace
}  // namespace tarn
