// Dialogue scenes before and after the fight: which line is up, who speaks
// it, when it moves on. The drawing of a scene is the presentation's.
#pragma once

#include <cstdint>

struct AssetSlots;
struct GameState;

// Takes the portraits of a game set-up (entries without a portrait hold 0).
void dialogue_set_portraits(AssetSlots& a, const int32_t boss[8], const int32_t player[8]);

// Clears the scene's state.
void dialogue_reset(GameState& gs);
// Scene `no` (0 before the fight, 1 after it) with the two portraits' places;
// takes the two speech plates loaded for this run.
void dialogue_start(GameState& gs, int32_t no, double player_x, double player_y, double boss_x, double boss_y);
// One frame of a running scene.
void dialogue_step(GameState& gs);
// Frees the speech plates and both portrait sets once the closing scene is over.
void dialogue_release_images(GameState& gs);
