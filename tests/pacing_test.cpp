#include "app/pacing.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// Runs one pass that took `work_ms` before pacing.
void pass(PaceState& p, int32_t work_ms) {
  headless::advance_ms(work_ms);
  frame_pacing(p, true);
}

class PacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    headless::set_now_ms(5000);
  }
  PaceState p;
};

TEST_F(PacingTest, FirstPassNeverSleepsAndMeasuresTheWholeClock) {
  pass(p, 3);
  EXPECT_TRUE(headless::sleeps().empty());
  EXPECT_EQ(p.pace_durations[0], 5003);
  EXPECT_EQ(p.pace_block_start, 5003);
  EXPECT_EQ(p.pace_frame, 1);
}

TEST_F(PacingTest, OnTimeBlockLastsExactlyOneSecond) {
  pass(p, 0);  // block starts at 5000
  for (int i = 1; i < 60; ++i) pass(p, 2);
  // Frame k is due at trunc(k * 16.666...) after the block start.
  EXPECT_EQ(headless::sleeps()[0], 16 - 2);
  EXPECT_EQ(headless::sleeps()[1], 33 - 16 - 2);
  EXPECT_EQ(sys_now_ms(), 5000 + 983);
  EXPECT_EQ(p.pace_frame, 0);
  // The block's mean includes the huge first measurement.
  EXPECT_DOUBLE_EQ(p.avg_frame_ms, (5000.0 + 983.0) / 60.0);

  pass(p, 2);  // frame 0 of the next block waits for the block end
  EXPECT_EQ(sys_now_ms(), 6000);
  EXPECT_EQ(p.pace_block_start, 6000);
  for (int i = 1; i < 60; ++i) pass(p, 1);
  EXPECT_DOUBLE_EQ(p.avg_frame_ms, 1000.0 / 60.0);  // a steady block: 60 frames in 1000 ms
}

TEST_F(PacingTest, LateFrameDoesNotSleepAndIsNotMadeUp) {
  pass(p, 0);           // block start 5000
  pass(p, 40);          // frame 1 due at 5016, now 5040: late
  EXPECT_TRUE(headless::sleeps().empty());
  EXPECT_EQ(p.pace_durations[1], 40);
  pass(p, 1);           // frame 2 due at 5033, now 5041: still late
  EXPECT_TRUE(headless::sleeps().empty());
  pass(p, 1);           // frame 3 due at 5050, now 5042: sleeps 8
  ASSERT_EQ(headless::sleeps().size(), 1u);
  EXPECT_EQ(headless::sleeps()[0], 8);
}

TEST_F(PacingTest, OverrunPastTheBlockEndRestartsTheBlock) {
  pass(p, 0);  // block start 5000
  for (int i = 1; i < 60; ++i) pass(p, i == 30 ? 1500 : 0);
  const int32_t before = sys_now_ms();
  pass(p, 0);  // frame 0 is due at 6000, long past: no sleep, the block restarts now
  EXPECT_EQ(sys_now_ms(), before);
  EXPECT_EQ(p.pace_block_start, before);
}

TEST_F(PacingTest, FastModeKeepsTheBookkeepingWithoutSleeping) {
  frame_pacing(p, false);
  for (int i = 1; i < 60; ++i) {
    headless::advance_ms(1);
    frame_pacing(p, false);
  }
  EXPECT_TRUE(headless::sleeps().empty());
  EXPECT_EQ(p.pace_frame, 0);
  EXPECT_DOUBLE_EQ(p.avg_frame_ms, (5000.0 + 59.0) / 60.0);
}

}  // namespace
