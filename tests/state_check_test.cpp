/*
 * Reduces a run's state to a 64-bit value by walking its checked fields with a visitor that
 * provides field and mark; state_check hashes what visit_checked_state visits. The flipping test
 * needs every visited field to change the value and the walk to follow the same order each time,
 * so a field index picks the same field twice. The other tests show that slots, held input and the
 * random generator's position count, while records, card history, image handles, effects, play
 * time and frame pacing are left out.
 */
#include "app/state_check.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>

#include "shooter/items.h"
#include "shooter/player.h"
#include "shooter_fixture.h"

namespace {

// Counts the checked fields.
struct FieldCounter {
  // After a visit, the number of fields visit_checked_state passed, in its order.
  int fields = 0;
  template <typename T>
  void field(T&) {
    ++fields;
  }
  // Marks are not fields, so counting and flipping ignore them.
  template <typename T>
  void mark(const T&) {}
};

// Flips the lowest bit of one field, by its place in the visit; twice restores it.
struct FieldFlipper {
  // Index, in visit order, of the field to flip; at counts fields passed and must be reset to 0
  // before the visitor is reused.
  int target;
  int at = 0;
  template <typename T>
  void field(T& x) {
    // at goes up on every field, so indices match FieldCounter's count.
    if (at++ != target) return;
    // Copying through bytes flips a bit of any field type without knowing its layout; a second
    // flip restores the same byte.
    unsigned char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof x);
    bytes[0] ^= 1;
    std::memcpy(&x, bytes, sizeof x);
  }
  template <typename T>
  void mark(const T&) {}
};

class StateCheckTest : public ShooterTest {
 protected:
  // A run with something in every table and a boss on the field.
  void SetUp() override {
    ShooterTest::SetUp();
    for (int i = 0; i < 3; ++i) active_bullet(100 + 20 * i, 80, 4, 2, 0.5);
    spawn_shot(*gs, gs->assets.img_shot_effect, 0, 224, 300, 20, -1.57, 0, 0, 8);
    spawn_item(*gs, gs->assets.img_item[0], kItemScore, 200, 100, -3, 90, 0.1, 10);
    gs->active_slot = 1;
    gs->boss_slots[1].hp = 1200;
  }
};

TEST_F(StateCheckTest, EveryCheckedFieldChangesTheValue) {
  FieldCounter counter;
  visit_checked_state(*gs, counter);
  // Run, player, bosses, three bullets, a shot and an item at least.
  ASSERT_GT(counter.fields, 17 * 70 + 3 * 40);
  const uint64_t before = state_check(*gs);
  for (int i = 0; i < counter.fields; ++i) {
    FieldFlipper flip{i};
    visit_checked_state(*gs, flip);
    EXPECT_NE(state_check(*gs), before) << "field " << i << " of the visit";
    // Without the reset, at would be past every index and the second visit would not flip the
    // field back.
    flip.at = 0;
    visit_checked_state(*gs, flip);
  }
  EXPECT_EQ(state_check(*gs), before) << "every field is back";
}

// The generator is global, not in the copy, so it is reseeded to 77 before each case.
TEST_F(StateCheckTest, WhatDecidesTheFutureOutsideTheRecordsCounts) {
  const uint64_t before = state_check(*gs);
  const struct {
    const char* what;
    std::function<void(GameState&)> change;
  } cases[] = {
      {"a bullet moved to another slot",
       [](GameState& g) {
         const int32_t slot = g.bullet_table.next_live(0);
         Bullet moved = *g.bullet_table[slot];
         g.bullet_table.vacate(slot);
         // The same bullet in slot 1999 must give another value: the slot counts, not only the
         // contents.
         g.bullet_table.occupy(1999, moved.id) = moved;
       }},
      {"a bullet gone", [](GameState& g) { g.bullet_table.vacate(g.bullet_table.next_live(0)); }},
      {"the shot button held one frame longer", [](GameState& g) { g.input.pad_hold[g.input.btn_shot] += 1; }},
      {"the random generator one step on", [](GameState&) { sys_rand(100); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes a copy, leaving gs as it was for the next one.
    auto copy = std::make_unique<GameState>(*gs);
    sys_srand(77);
    const uint64_t seeded = state_check(*copy);
    c.change(*copy);
    EXPECT_NE(state_check(*copy), seeded);
  }
  sys_srand(77);
  const uint64_t reseeded = state_check(*gs);
  sys_srand(77);
  EXPECT_EQ(state_check(*gs), reseeded) << "the same seed, the same value";
  // The value is never zero here, so a check that always gave zero would fail.
  EXPECT_NE(before, 0u);
}

TEST_F(StateCheckTest, WhatTwoSessionsMayDifferInIsLeftOut) {
  const struct {
    const char* what;
    std::function<void(GameState&)> change;
  } cases[] = {
      {"the record from Score.svd", [](GameState& g) { g.hiscore += 1000; }},
      {"a card's history", [](GameState& g) { g.boss_slots[1].attempts = g.boss_slots[1].captures = 9; }},
      {"the card's real-time clock", [](GameState& g) { g.boss_slots[1].real_secs = g.boss_slots[1].real_frac = 31; }},
      {"image handles",
       [](GameState& g) {
         // Handles shift by 40 in every table and slot that holds one, yet the value must not
         // change.
         g.bullet_table[g.bullet_table.next_live(0)]->images[0] += 40;
         g.shot_table[g.shot_table.next_live(0)]->image += 40;
         g.item_table[g.item_table.next_live(0)]->image += 40;
         g.boss_slots[1].sprite[0] += 40;
         g.dialogue.plate_images[0] += 40;
         g.current_player_portrait += 40;
       }},
      {"an effect, which is only a picture", [](GameState& g) { spawn_effect(g, 10, 10, 0, 0, 1, 0); }},
      {"the play time in Flags.svd", [](GameState& g) { g.save.play_frames += 600; }},
      {"the frame pacing", [](GameState& g) { g.pace.avg_frame_ms += 3; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto copy = std::make_unique<GameState>(*gs);
    const uint64_t before = state_check(*copy);
    c.change(*copy);
    EXPECT_EQ(state_check(*copy), before);
  }
}

}  // namespace
