// The benchmark's scene: a story run on Lunatic with the boss up, 2000
// bullets of mixed sheets and blends, 2000 items, 1000 shots and 3000
// effects, all kept in place so that every frame draws the same load.
#pragma once

struct GameState;

// The boss on stage, the player at full power below the field's load.
void set_up_scene(GameState& gs);
// Fills the bullet, item and shot tables back up (after the frame's update).
void top_up_objects(GameState& gs);
// Fills the effect table back up (after the frame's drawing, which frees
// the effects that ended).
void top_up_effects(GameState& gs);
