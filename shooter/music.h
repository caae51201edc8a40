// Stopping and fading the run's music and sound effects.
#pragma once

#include <cstdint>

struct GameState;

// Every music slot that is playing.
void stop_all_music(GameState& gs);
// Effect slots 0..34 that are playing; the last two are left alone.
void stop_all_sounds(GameState& gs);
// One step of a linear fade-out over `frames` calls; at silence the music
// stops, its volume is restored and music_faded is set.
void fade_music_step(GameState& gs, int32_t handle, int32_t frames);
