/*
 * Runs one frame of the active boss slot's attack by calling its script from a table indexed by
 * attack_no, then tests the boss's body against the player. A finished fight runs neither.
 */
#include "boss/attack_step.h"

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attacks/attacks.h"
#include "boss/boss_movement.h"
#include "shooter/player.h"

namespace {

using AttackScript = void (*)(GameState&, BossSlot&, const AttackParams&);

// Index 0 is null, so attack_no indexes the table directly; attack_step bounds it to 1..23 before
// any call.
constexpr AttackScript kScripts[24] = {
    nullptr,   attack_01, attack_02, attack_03, attack_04, attack_05, attack_06, attack_07,
    attack_08, attack_09, attack_10, attack_11, attack_12, attack_13, attack_14, attack_15,
    attack_16, attack_17, attack_18, attack_19, attack_20, attack_21, attack_22, attack_23,
};

// Touching the boss costs a life even while it cannot be hurt; the third
// extra card has no body to touch.
void body_contact(GameState& gs, const BossSlot& b) {
  // No contact while the player is not normal or a bomb is active.
  if (b.attack_no == 21 || gs.player_state != kPlayerNormal || gs.bomb_active == 1) return;
  const double px = gs.player_x, py = gs.player_y;
  // A cheap 64-pixel box test runs first; only inside it is the exact test run, comparing squared
  // distance with the squared sum of the two radii.
  const bool near = px - 32 < b.x && b.x < px + 32 && py - 32 < b.y && b.y < py + 32;
  if (near && square(b.y - py) + square(b.x - px) < square(gs.player_hit_radius + b.body_radius)) player_hit(gs);
}

}  // namespace

void attack_step(GameState& gs, const AttackParams& params) {
  BossSlot& b = gs.boss_slots[gs.active_slot];
  if (b.finished == 1) return;
  if (b.attack_no >= 1 && b.attack_no <= 23) kScripts[b.attack_no](gs, b, params);
  body_contact(gs, b);
}
