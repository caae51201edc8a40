// What lies behind the playfield: the room movie, or during a spell card
// the turning, scrolling spell backdrop. Each is drawn once for every place
// the frame leaves open, then moved on once.
#pragma once

struct GameState;

// Started once per run; paused while the game is frozen; loops at 80 s.
void run_room_movie(GameState& gs);
void draw_room_movie(const GameState& gs);
void draw_spell_background(const GameState& gs);
void turn_spell_background(GameState& gs);
