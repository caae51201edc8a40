#include "app/input.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace {

struct Frame {
  uint8_t keys[256] = {};
  uint32_t pad = 0;
};

void sample(InputState& in, const Frame& f) {
  sample_keys(in, f.keys, PlayerOptions{}.keys);
  sample_pad(in, f.pad);
}

TEST(InputTest, KeyHoldCountsWhileDownAndResetsOnRelease) {
  InputState in;
  Frame f;
  f.keys[key::kZ] = 1;
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), 1);
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), 2);
  f.keys[key::kZ] = 0;
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), 0);
  // Only a state byte of exactly 1 counts as down.
  f.keys[key::kZ] = 2;
  sample(in, f);
  EXPECT_EQ(in.key_hold[key::kZ], 0);
}

// A replay's header may set a hold to any count up to the largest: it stays there.
TEST(InputTest, HoldsSaturateAtTheLargestCount) {
  InputState in;
  Frame f;
  f.keys[key::kZ] = 1;
  f.pad = 1u << 5;
  in.key_hold[key::kZ] = INT32_MAX;
  in.pad_hold[5] = INT32_MAX - 1;
  sample(in, f);
  EXPECT_EQ(in.key_hold[key::kZ], INT32_MAX);
  EXPECT_EQ(button_hold(in, in.btn_shot), INT32_MAX);
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), INT32_MAX);
}

TEST(InputTest, KeyAndPadMergeIntoOneContinuousHold) {
  InputState in;
  Frame f;
  f.pad = 1u << 5;  // pad button 2 = default shot bit
  sample(in, f);
  sample(in, f);
  f.keys[key::kZ] = 1;  // the key joins an already running hold: no new press
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), 3);
  f.pad = 0;  // the pad lets go; the key's own count takes over
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), 2);
}

TEST(InputTest, EveryLogicalButtonMergesItsKeyAtItsCurrentBit) {
  const struct {
    int key;
    int32_t InputState::*field;
  } cases[] = {
      {key::kDown, &InputState::btn_down},         {key::kLeft, &InputState::btn_left},
      {key::kRight, &InputState::btn_right},       {key::kUp, &InputState::btn_up},
      {key::kZ, &InputState::btn_shot},            {key::kX, &InputState::btn_bomb},
      {key::kLeftShift, &InputState::btn_slow},    {key::kLeftCtrl, &InputState::btn_skip},
      {key::kEscape, &InputState::btn_pause},
  };
  for (const auto& c : cases) {
    InputState in;
    Frame f;
    f.keys[c.key] = 1;
    sample(in, f);
    EXPECT_EQ(button_hold(in, in.*c.field), 1) << "key " << c.key;
  }
  // Remapping moves the merge with the button.
  InputState in;
  in.btn_shot = 15;
  Frame f;
  f.keys[key::kZ] = 1;
  sample(in, f);
  EXPECT_EQ(in.pad_hold[15], 1);
  EXPECT_EQ(in.pad_hold[5], 0);
}

TEST(InputTest, ButtonHoldRejectsBitsOutsideThePad) {
  InputState in;
  EXPECT_EQ(button_hold(in, 16), -1);
  EXPECT_EQ(button_hold(in, -1), -1);
  EXPECT_EQ(button_hold(in, 15), 0);
  // An unreachable button is merged nowhere and never crashes.
  in.btn_shot = -7;
  Frame f;
  f.keys[key::kZ] = 1;
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), -1);
}

TEST(InputTest, TwoButtonsOnOneBitReadTheSameCounter) {
  InputState in;
  in.btn_bomb = in.btn_shot;
  Frame f;
  f.keys[key::kX] = 1;
  sample(in, f);
  EXPECT_EQ(button_hold(in, in.btn_shot), 1);
  EXPECT_EQ(button_hold(in, in.btn_bomb), 1);
}

}  // namespace
