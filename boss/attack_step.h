// One frame of the attack in progress: its script, then the boss's body
// against the player.
#pragma once

struct GameState;
struct AttackParams;

// Runs the script of attack_no 1..23 (any other number runs none), unless the
// fight is finished; then the body-contact test.
void attack_step(GameState& gs, const AttackParams& params);
