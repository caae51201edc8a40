// The boss encounter: the entrance, the dialogues, the attack loop and the
// end of the run with its records.
#pragma once

#include <cstdint>

struct GameState;
struct BossSlot;

// Once per frame of the game scene, after the game update, paused or not.
void encounter_update(GameState& gs);

// The battle music, looped, unless it already plays; marked as started so
// that closing the pause menu resumes it.
void start_boss_music(GameState& gs);

// The boss at the start of a fight: off the top of the field, attack 18 up,
// ten spell cards to come, a fresh bonus pool.
void boss_setup(GameState& gs);
// The HP gauge's two bars; the caller sets gauge_style.
void gauge_setup(BossSlot& b, double x1, double x2, double y, double len1, double len2);
