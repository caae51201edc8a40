// Player movement, the hit window, the respawn and the bomb.
#include <cmath>

#include "shooter/bullet.h"
#include "shooter/item.h"
#include "shooter/player.h"
#include "shooter_fixture.h"

namespace {

// Shooter fixture whose helpers drive single frames with chosen buttons and set up hits.
class PlayerTest : public ShooterTest {
 protected:
  // The button bits the game itself reads, so tests press exactly what update_frame checks.
  const InputState& in() const { return gs->input; }
  // One frame of play with exactly these buttons held (each for `frames`).
  void frame_with(std::initializer_list<int32_t> bits, int32_t frames = 2) {
    // Every button is released first so nothing carries over from an earlier frame. A count of 1
    // makes the press fresh this frame, while 2 makes it count as held, as the bomb tests rely on.
    release_all();
    for (int32_t bit : bits) hold(bit, frames);
    update_frame(*gs);
  }
  // Runs n frames with no button held.
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame_with({});
  }
  // Puts the player into the hit window as a bullet would.
  void get_hit() {
    // Places a bullet right on the player so the next frame registers a hit.
    active_bullet(gs->player_x, gs->player_y, 3);
    frame_with({});
    ASSERT_EQ(gs->player_state, kPlayerHit);
  }
};

TEST_F(PlayerTest, MovesAtTheCharactersSpeedSlowerWhenSlowAndDiagonalsAreScaled) {
  // Character 0 steps 4 and character 1 steps 5. Slow divides the step by 3, and a diagonal
  // divides each axis by the square root of 2. Lean is 3 for left, 2 for right and 1 for none;
  // left and right together cancel the step but still lean 3.
  const double r2 = std::sqrt(2.0);
  const struct {
    int character;
    bool left, right, up, down, slow;
    double dx, dy;
    int32_t lean;
  } cases[] = {
      {0, true, false, true, false, false, -4 / r2, -4 / r2, 3},
      {0, true, false, true, false, true, -4 / 3.0 / r2, -4 / 3.0 / r2, 3},
      {0, true, false, false, false, false, -4, 0, 3},
      {1, false, true, false, false, false, 5, 0, 2},
      {1, false, false, false, true, true, 0, 5 / 3.0, 1},
      {1, false, true, false, true, false, 5 / r2, 5 / r2, 2},
      {0, true, true, false, false, false, 0, 0, 3},
      {0, false, false, false, false, false, 0, 0, 1},
  };
  for (const auto& c : cases) {
    // Each case starts a fresh run, so displacement is measured from the start position 224, 348.
    start_run(c.character);
    release_all();
    if (c.left) hold(in().btn_left, 1);
    if (c.right) hold(in().btn_right, 1);
    if (c.up) hold(in().btn_up, 1);
    if (c.down) hold(in().btn_down, 1);
    if (c.slow) hold(in().btn_slow, 1);
    update_frame(*gs);
    EXPECT_NEAR(gs->player_x - 224, c.dx, 1e-9) << "case " << &c - cases;
    EXPECT_NEAR(gs->player_y - 348, c.dy, 1e-9) << "case " << &c - cases;
    EXPECT_EQ(gs->player_lean, c.lean);
    EXPECT_EQ(gs->slow_mode, c.slow ? 1 : 0);
  }
}

TEST_F(PlayerTest, AStepPastTheBoundsIsDroppedNotClamped) {
  // Stepping left from 45 would reach 41, past the bound 44, so the step is dropped rather than
  // clamped to 44. From 48, the diagonal step lands near 45.17, which is inside, so it is taken.
  gs->player_x = 45;
  frame_with({in().btn_left});
  EXPECT_EQ(gs->player_x, 45);
  gs->player_x = 48;
  frame_with({in().btn_left, in().btn_up});  // the vertical step is still taken
  EXPECT_EQ(gs->player_x, 48 - 4 / std::sqrt(2.0));
  EXPECT_EQ(gs->player_y, 348 - 4 / std::sqrt(2.0));
}

TEST_F(PlayerTest, HoldingEachDirectionNeverLeavesTheBounds) {
  for (int character : {0, 1}) {
    start_run(character);
    const int32_t corners[4][2] = {{in().btn_left, in().btn_up},
                                   {in().btn_right, in().btn_up},
                                   {in().btn_right, in().btn_down},
                                   {in().btn_left, in().btn_down}};
    for (const auto& corner : corners) {
      for (int i = 0; i < 150; ++i) {
        // Twenty slow frames alternate with twenty fast ones, so both step sizes meet each edge.
        // The bounds are x in 44..403 and y in 44..443 for y's lower bound of 39.
        if (i % 40 < 20)
          frame_with({corner[0], corner[1], in().btn_slow});
        else
          frame_with({corner[0], corner[1]});
        ASSERT_GE(gs->player_x, 44);
        ASSERT_LE(gs->player_x, 403);
        ASSERT_GE(gs->player_y, 39);
        ASSERT_LE(gs->player_y, 443);
      }
    }
  }
}

TEST_F(PlayerTest, AHitGoesThroughTheWindowTheRiseAndInvulnerability) {
  // 12000 plus 20 for the graze, minus 1500 for the respawn, gives 10520.
  gs->point_value = 12000;
  get_hit();  // the bullet also grazes: +20
  EXPECT_EQ(plays(se_miss), 1);
  frames(7);  // the hit frame and 8 more make the window
  EXPECT_EQ(gs->player_state, kPlayerHit);
  frames(1);
  EXPECT_EQ(gs->player_state, kPlayerRespawning);
  EXPECT_EQ(gs->point_value, 10520);
  EXPECT_EQ(gs->lives, 3);
  // The life is taken on the rise's first frame, not on the hit.
  frames(1);  // first frame of the rise
  EXPECT_EQ(gs->lives, 2);
  // The rise starts at y 514 and climbs 0.812 per frame; after 121 frames it reaches 514 - 98.252
  // = 415.748, where invulnerability begins.
  EXPECT_NEAR(gs->player_y, 514 - 0.812, 1e-9);
  EXPECT_EQ(gs->player_x, 224);
  frames(120);
  EXPECT_EQ(gs->player_state, kPlayerInvulnerable);
  EXPECT_NEAR(gs->player_y, 415.748, 1e-9);
  frames(180);
  // Invulnerability lasts 181 frames after the rise before the state returns to normal.
  EXPECT_EQ(gs->player_state, kPlayerInvulnerable);
  frames(1);
  EXPECT_EQ(gs->player_state, kPlayerNormal);
}

TEST_F(PlayerTest, TheRiseTakesNoInput) {
  // While respawning, left is ignored and x stays at 224.
  gs->player_state = kPlayerRespawning;
  for (int i = 0; i < 10; ++i) frame_with({in().btn_left});
  EXPECT_EQ(gs->player_x, 224);
}

TEST_F(PlayerTest, ALastMomentBombSavesUpToTheNinthFrameOfTheWindow) {
  const struct {
    int press_frame;  // 1 = the frame of the hit
    bool saved;
  } cases[] = {{1, true}, {5, true}, {9, true}, {10, false}};
  for (const auto& c : cases) {
    start_run(0);
    gs->point_value = 20000;
    active_bullet(gs->player_x, gs->player_y, 3);
    // Frames before press_frame run with nothing held, and the bomb is pressed fresh on
    // press_frame. Frames 1 to 9 save the player; frame 10 is too late.
    for (int f = 1; f <= c.press_frame; ++f) {
      if (f == c.press_frame) {
        frame_with({in().btn_bomb}, 1);
      } else {
        frame_with({});
      }
    }
    EXPECT_EQ(gs->player_state == kPlayerNormal || gs->bomb_active == 1, c.saved) << c.press_frame;
    EXPECT_EQ(gs->player_state, c.saved ? kPlayerNormal : kPlayerRespawning) << c.press_frame;
    EXPECT_EQ(gs->bombs, c.saved ? 2 : 3) << c.press_frame;
    // The bullet grazes too (+20); only the respawn costs point value, not the bomb.
    EXPECT_EQ(gs->point_value, c.saved ? 20020 : 18520) << c.press_frame;
  }
}

TEST_F(PlayerTest, ARunningBombReturnsAHitPlayerAtOnce) {
  // A bomb already running ends the hit at once and resets the state tick count.
  gs->player_state = kPlayerHit;
  gs->bomb_active = 1;
  frame_with({});
  EXPECT_EQ(gs->player_state, kPlayerNormal);
  EXPECT_EQ(gs->player_state_ticks, 0);
}

TEST_F(PlayerTest, DeathLowersThePowerAndRestoresBombsOutsidePractice) {
  const struct {
    double before, after;
    int practice;
    int32_t bombs_after;
  } cases[] = {{1.70, 1.00, 0, 3}, {3.00, 2.25, 0, 3}, {1.75, 1.00, 0, 3}, {4.00, 3.25, 1, 0}, {0.5, 1.00, 0, 3}};
  for (const auto& c : cases) {
    gs->practice_mode = c.practice;
    start_run(0);
    gs->power = c.before;
    gs->bombs = 0;
    gs->player_state = kPlayerRespawning;
    frame_with({});
    EXPECT_NEAR(gs->power, c.after, 1e-12) << c.before;
    EXPECT_EQ(gs->bombs, c.bombs_after);
  }
}

TEST_F(PlayerTest, DeathClearsOnlyTheBulletsThatAreNotEdgeBound) {
  // The last argument differs per bullet, and only the one with 0 is cleared. Clearing leaves one
  // vanish effect and drops no item, unlike a bomb clear.
  active_bullet(100, 100, 3, 0, 0, 0);
  active_bullet(120, 100, 3, 0, 0, 1);
  active_bullet(140, 100, 3, 0, 0, 2);
  gs->player_state = kPlayerRespawning;
  frame_with({});
  EXPECT_EQ(gs->bullet_count, 2);
  EXPECT_EQ(gs->effect_count, 1);  // the cleared bullet's vanish mark
  EXPECT_EQ(gs->item_count, 0);
}

TEST_F(PlayerTest, WithTheLastCushionLostTheRunEndsOnTheNextFrame) {
  gs->lives = 1;
  gs->player_state = kPlayerRespawning;
  // Lives reach 0 on the respawn frame, but game over waits one more frame.
  frame_with({});
  EXPECT_EQ(gs->lives, 0);
  EXPECT_EQ(gs->game_over, 0);
  frame_with({});
  EXPECT_EQ(gs->game_over, 1);
  EXPECT_EQ(gs->game_over_overlay, 1);
}

TEST_F(PlayerTest, TheBombCostsBombsAndPointValueButNeverBelowTheFloor) {
  const struct {
    int32_t before, after;
  } cases[] = {{10000, 10000}, {10500, 10000}, {12000, 11250}};
  for (const auto& c : cases) {
    start_run(0);
    gs->point_value = c.before;
    frame_with({in().btn_bomb}, 1);
    EXPECT_EQ(gs->bomb_active, 1);
    EXPECT_EQ(gs->bombs, 2);
    EXPECT_EQ(gs->point_value, c.after);
    EXPECT_EQ(plays(se_bomb), 1);
  }
}

TEST_F(PlayerTest, NoBombWithoutBombsDuringDialogueOrWhileOneRuns) {
  gs->bombs = 0;
  frame_with({in().btn_bomb}, 1);
  EXPECT_EQ(gs->bomb_active, 0);
  gs->bombs = 3;
  gs->dialogue.talking = 1;
  frame_with({in().btn_bomb}, 1);
  EXPECT_EQ(gs->bomb_active, 0);
  gs->dialogue.talking = 0;
  // Held for 2 frames counts as already down, so no bomb starts. Of the two fresh presses that
  // follow, only the first launches, because a bomb is then running, so bombs go from 3 to 2.
  frame_with({in().btn_bomb}, 2);  // held, not pressed
  EXPECT_EQ(gs->bomb_active, 0);
  frame_with({in().btn_bomb}, 1);
  frame_with({in().btn_bomb}, 1);
  EXPECT_EQ(gs->bombs, 2);
}

TEST_F(PlayerTest, TheBombClearsUnboundBulletsIntoItemsEveryFiveFrames) {
  frame_with({in().btn_bomb}, 1);
  ASSERT_EQ(gs->bomb_ticks, 1);
  // Only the bullet with last argument 0 is cleared, and it turns into an item; the one with 1
  // survives.
  active_bullet(100, 100, 3, 0, 0, 0);
  active_bullet(150, 100, 3, 0, 0, 1);
  frames(4);
  EXPECT_EQ(gs->bullet_count, 2) << "ticks 1..4 clear nothing";
  frames(1);  // tick 5
  EXPECT_EQ(gs->bullet_count, 1);
  EXPECT_EQ(gs->item_count, 1);
}

TEST_F(PlayerTest, TheBombEndsAfterTheCharactersLength) {
  for (const auto& [character, length] : {std::pair{0, 180}, {1, 250}}) {
    start_run(character);
    frame_with({in().btn_bomb}, 1);
    // The launch frame counts as one, so after length - 1 frames the bomb still runs; the next
    // frame ends it. Character 0's bomb lasts 180 frames, for example.
    frames(length - 2);
    EXPECT_EQ(gs->bomb_active, 1);
    frames(1);
    EXPECT_EQ(gs->bomb_active, 0) << character;
    EXPECT_EQ(gs->bomb_ticks, 0);
  }
}

TEST_F(PlayerTest, PausingStopsTheBomb) {
  frame_with({in().btn_bomb}, 1);
  gs->paused = 1;
  active_bullet(100, 100);
  // Called directly while paused, bomb_step does nothing: the tick count stays 1 and the bullet
  // remains.
  for (int i = 0; i < 20; ++i) bomb_step(*gs);
  EXPECT_EQ(gs->bomb_ticks, 1);
  EXPECT_EQ(gs->bullet_count, 1);
}

TEST_F(PlayerTest, CharacterAsBombHurtsTheBossOutsideSpellCardsAndShieldsItDuringThem) {
  gs->active_slot = 1;
  BossSlot& boss = gs->boss_slots[1];
  boss.hp = 100;
  // With attack_kind 2, the boss loses 24 hp over the launch frame and two more. A boss already
  // below zero loses nothing further.
  boss.attack_kind = 2;
  frame_with({in().btn_bomb}, 1);
  frames(2);
  EXPECT_EQ(boss.hp, 76);
  boss.hp = -3;
  frames(1);
  EXPECT_EQ(boss.hp, -3) << "a beaten boss takes no more";

  start_run(0);
  gs->active_slot = 1;
  boss.hp = 100;
  // With attack_kind 1, the boss is shielded from the launch frame, takes no damage, and loses the
  // shield when the 180-frame bomb ends.
  boss.attack_kind = 1;
  frame_with({in().btn_bomb}, 1);
  EXPECT_EQ(boss.invulnerable, 1);
  EXPECT_EQ(boss.hp, 100);
  frames(179);
  EXPECT_EQ(gs->bomb_active, 0);
  EXPECT_EQ(boss.invulnerable, 0);
}

TEST_F(PlayerTest, DuringDialogueThePlayerMovesButDoesNotFire) {
  gs->dialogue.talking = 1;
  // While talking, shot fires nothing, yet left still moves character 0 by its step of 4, from 224
  // to 220.
  frame_with({in().btn_shot, in().btn_left});
  EXPECT_EQ(gs->shot_count, 0);
  EXPECT_EQ(gs->player_x, 220);
}

}  // namespace
