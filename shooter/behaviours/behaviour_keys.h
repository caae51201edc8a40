// The step of every behaviour key, one function each, grouped by family.
// behaviour_step looks them up by key; attacks never call them directly.
#pragma once

struct GameState;
struct Bullet;

// Driven by the boss's bullet_signal, the circle level or the screen flash (signal_driven.cpp).
void speed_on_signal(GameState& gs, Bullet& b);              // 1
void hold_and_release(GameState& gs, Bullet& b);             // 2
void spinner(GameState& gs, Bullet& b);                      // 3
void wait_turn_launch(GameState& gs, Bullet& b);             // 5
void ghost_on_signal(GameState& gs, Bullet& b);              // 6
void swell_on_signal(GameState& gs, Bullet& b);              // 7
void pinned_to_circle(GameState& gs, Bullet& b);             // 11
void sink_and_burst_with_flash(GameState& gs, Bullet& b);    // 23
void cushion_splitting_on_signal(GameState& gs, Bullet& b);  // 28
void gathering_bullet(GameState& gs, Bullet& b);             // 29

// Laughter waves and the safe zone (wave_zone.cpp).
void shaken_by_waves(GameState& gs, Bullet& b);     // 8
void drop_that_splashes(GameState& gs, Bullet& b);  // 13

// Steered by the player or pushing the player about (player_steered.cpp).
void orbit_steered_by_player(GameState& gs, Bullet& b);  // 9
void solid_block(GameState& gs, Bullet& b);              // 15
void homing_face(GameState& gs, Bullet& b);              // 18
void mirror_of_player(GameState& gs, Bullet& b);         // 22

// Bullets that grow into patterns of their own (spawners.cpp).
void burst_on_signal(GameState& gs, Bullet& b);           // 4
void cushion_bursting_at_wall(GameState& gs, Bullet& b);  // 16
void growing_chaser(GameState& gs, Bullet& b);            // 24
void flower_on_timer(GameState& gs, Bullet& b);           // 25
void wall_sweeper(GameState& gs, Bullet& b);              // 26
void cushion_launcher(GameState& gs, Bullet& b);          // 27

// Running on their own clock and course (timed.cpp).
void plain_motion(GameState& gs, Bullet& b);              // 0
void wobble_rushing_near_boss(GameState& gs, Bullet& b);  // 10
void zig_zag(GameState& gs, Bullet& b);                   // 12
void falling_bar(GameState& gs, Bullet& b);               // 14
void ember(GameState& gs, Bullet& b);                     // 17
void one_bounce(GameState& gs, Bullet& b);                // 19
void hopper(GameState& gs, Bullet& b);                    // 20
void delayed_start(GameState& gs, Bullet& b);             // 21
void plain_with_lifetime(GameState& gs, Bullet& b);       // 30
