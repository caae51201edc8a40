// What lies behind the playfield: the room movie, or during a spell card
// the turning, scrolling spell backdrop. Each is drawn once for every place
// the frame leaves open, then moved on once.
#pragma once

struct GameState;
struct ScreenRect;

// Started once per run; paused while the game is frozen; loops at 80 s.
void run_room_movie(GameState& gs);
void draw_room_movie(const GameState& gs);
// Fills the open place `open` of the frame whole.
void draw_spell_background(const GameState& gs, const ScreenRect& open);
void turn_spell_background(GameState& gs);
