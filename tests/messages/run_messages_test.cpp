#include "messages/run_messages.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

// The manual quotes the refusals with these figures.
TEST(LimitTexts, NameTheLimitsAsTheManualQuotesThem) {
  EXPECT_EQ(fileLimitText(), "16M");
  EXPECT_EQ(entryLimitText(), "9999");
}

}  // namespace
}  // namespace tarn
