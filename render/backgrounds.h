// What lies behind the playfield: the room movie, or during a spell card
// the turning, scrolling spell backdrop.
#pragma once

struct GameState;

// Started once per run; paused while the game is frozen; loops at 80 s.
void draw_room_movie(GameState& gs);
void draw_spell_background(GameState& gs);
