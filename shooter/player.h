// The player's movement, firing, shots and bomb, driven by update_frame.
#pragma once

#include <cstdint>

struct GameState;
struct Shot;

// Movement in states 0 and 1, the respawn rise (2) and the hit window (3).
void move_player(GameState& gs);
// The character's shot pattern for this frame.
void fire(GameState& gs);
// One frame of a running bomb: bullet clearing, boss damage, its end.
void bomb_step(GameState& gs);
// Whatever hits the player comes here: the miss sound, then the player's hit
// window takes it from there. An invincible run (automation) is never hit.
void player_hit(GameState& gs);

// nullptr when the table is full.
Shot* spawn_shot(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed, double angle,
                 double turn_rate, double accel, double radius);
void delete_shot(GameState& gs, int32_t id);
// Motion, the hit on the boss, and removal off screen.
void shot_update(GameState& gs, Shot& s);
