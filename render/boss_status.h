// The boss's status lines along the top of the playfield (hit-point bar,
// timer, name, the stars of the cards to come) and the closing card's
// charge gauge over the boss.
#pragma once

struct GameState;

// Half transparent while the player is in the top 100 pixels.
void draw_boss_status(GameState& gs);
void draw_charge_gauge(const GameState& gs);

// Alpha 128 while the player is up among the status lines, else no blend.
void set_status_line_blend(const GameState& gs);
