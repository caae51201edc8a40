/*
 * Dispatches each bullet's per-frame step by its behaviour key through a fixed table of function
 * pointers, where table index k holds the step of key k. behaviour_step is the single entry point;
 * any key outside 0..kBehaviourKeys-1 calls nothing, so that bullet neither moves nor changes.
 */
#include "shooter/behaviours.h"

#include "shooter/behaviours/behaviour_keys.h"
#include "shooter/bullet.h"

namespace {

using BehaviourStep = void (*)(GameState&, Bullet&);

// The order here is the key numbering itself, and the array has exactly kBehaviourKeys entries. A
// new key means growing that constant and appending its step in the matching position.
constexpr BehaviourStep kSteps[kBehaviourKeys] = {
    plain_motion,                 // 0
    speed_on_signal,              // 1
    hold_and_release,             // 2
    spinner,                      // 3
    burst_on_signal,              // 4
    wait_turn_launch,             // 5
    ghost_on_signal,              // 6
    swell_on_signal,              // 7
    shaken_by_waves,              // 8
    orbit_steered_by_player,      // 9
    wobble_rushing_near_boss,     // 10
    pinned_to_circle,             // 11
    zig_zag,                      // 12
    drop_that_splashes,           // 13
    falling_bar,                  // 14
    solid_block,                  // 15
    cushion_bursting_at_wall,     // 16
    ember,                        // 17
    homing_face,                  // 18
    one_bounce,                   // 19
    hopper,                       // 20
    delayed_start,                // 21
    mirror_of_player,             // 22
    sink_and_burst_with_flash,    // 23
    growing_chaser,               // 24
    flower_on_timer,              // 25
    wall_sweeper,                 // 26
    cushion_launcher,             // 27
    cushion_splitting_on_signal,  // 28
    gathering_bullet,             // 29
    plain_with_lifetime,          // 30
};

}  // namespace

void behaviour_step(GameState& gs, Bullet& b) {
  // The range check guards the array index: negative or too-large keys skip the call entirely.
  if (b.behaviour >= 0 && b.behaviour < kBehaviourKeys) kSteps[b.behaviour](gs, b);
}
