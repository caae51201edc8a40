// One frame of an enemy bullet: the appear phase, the plain motion step that
// most behaviours build on, and the hit test against the player.
#pragma once

struct GameState;
struct Bullet;

// Called for every live bullet each unfrozen frame: the appear phase while
// the bullet is appearing, else its behaviour and then the hit test.
void bullet_update(GameState& gs, Bullet& b);

// Stands the bullet still, without collision, until its timer passes its
// phase length.
void appear_step(GameState& gs, Bullet& b);
// Turning within turn_limit, acceleration toward speed_limit, then motion.
// Each limit is tested before its step, so the last step may overshoot.
void move_step(Bullet& b);
// Graze, collision with the player, and removal once well outside the field.
void hit_test(GameState& gs, Bullet& b);
