// Straight into a run, for tests and recordings: everything the loading
// screen and the menus would have done before game set-up.
#pragma once

struct GameState;
struct StartChoice;

// Loads what the loading screen loads, creates the save files the first
// main-menu choice creates, reads what that choice reads, sets what the
// selection screens set, and leaves func_state at game set-up.
void quick_start(GameState& gs, const StartChoice& choice);
// The same loads, into the front end at the main menu.
void quick_start_menu(GameState& gs);
