// The three per-frame boss clocks the game update runs while the fight goes
// on: the attack timer, the spell-card clock and the bonus decay.
#pragma once

struct GameState;
struct BossSlot;

void boss_timer_tick(GameState& gs, BossSlot& b);
// Spell cards only.
void spell_clock_tick(GameState& gs, BossSlot& b);
void bonus_decay(GameState& gs, BossSlot& b);
