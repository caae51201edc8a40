// The player's and the boss's sprite cells, and the hit-box marker.
#pragma once

struct GameState;

// Cell by lean and idle cycle, top left 16 and 23 pixels off the player's centre.
void draw_player_sprite(GameState& gs);
// Two copies of the marker turning opposite ways; it keeps turning while paused.
void draw_hitbox_marker(GameState& gs);
// Cell by pose, stretched to 80 x 120 around the boss's position.
void draw_boss_sprite(GameState& gs);
