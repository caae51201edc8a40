// One run of the game: its counters and the per-frame update.
#pragma once

#include <cstdint>

struct GameState;

// Scene 3, after the game images are loaded: counters, records, the player.
void reset_run(GameState& gs);
// One frame of play, in a fixed order (scene 4).
void update_frame(GameState& gs);
// Ends the run for the front end (2) or a restart (3): the leaving pages of
// the pause and game-over menus call it when their fade completes.
void leave_run(GameState& gs, int32_t next_func_state);
// Shows the title menu, leaving the run first if it is still on.
void return_to_title(GameState& gs);
// Closes the pause menu: the battle music resumes where it stopped if the
// fight had started it, and the overlay starts closing.
void close_pause_menu(GameState& gs);
