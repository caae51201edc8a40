// The input rules the menu screens share: the decide and move locks, press
// tests that respect them, cursor steps with wrap-around, and the menu sounds.
#pragma once

#include <cstdint>

struct GameState;
struct MenuState;

// Run first by every screen's handler (the settings screen included): a
// decide lock lasts until its 15th frame, a move lock until its 3rd, so the
// screen a decide opens is deaf to decide and cancel for 14 frames.
void advance_menu_locks(MenuState& m);

// The hold counter of the button is exactly 1: pressed this frame.
bool pressed(const GameState& gs, int32_t bit);
// A press of a direction while the move lock is clear.
bool move_pressed(const GameState& gs, int32_t bit);
// A press of shot (decide) or bomb (cancel) while the decide lock is clear.
bool decide_pressed(const GameState& gs);
// Cancel is the bomb button or, whatever the layout, Escape.
bool cancel_pressed(const GameState& gs);
// Escape went down while the decide lock is clear and no controls page takes
// the keys.
bool escape_pressed(const GameState& gs);

// Plays a menu sound once, from the start.
void play_menu_sound(const GameState& gs, int slot);

// value + delta kept in 1..count, wrapping at both ends.
int32_t wrap_cursor(int32_t value, int delta, int32_t count);

// Up or down on an unlocked press: steps `value` through 1..count with
// wrap-around, plays se_choose and sets the move lock. Up is checked first.
bool move_vertical(GameState& gs, int32_t& value, int32_t count);
// Left or right on an unlocked press: `value` flips between 1 and 2, with
// se_choose and the move lock.
bool toggle_horizontal(GameState& gs, int32_t& value);

// An accepted decide or cancel: its sound and the decide lock.
void accept_decide(GameState& gs);
void accept_cancel(GameState& gs);
