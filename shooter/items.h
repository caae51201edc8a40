// Pickups: spawning, removal, attraction to the player and their effects.
#pragma once

#include <cstdint>

struct GameState;
struct Item;

// One item; the angle is in degrees. nullptr when the table is full.
Item* spawn_item(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed,
                 double angle_degrees, double accel, double radius);
// The same, flying to the player from the start.
Item* spawn_item_homing(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed,
                        double angle_degrees, double accel, double radius);
// What a cancelled or bombed bullet turns into: a small score item that backs
// away for a moment, then flies to the player.
Item* spawn_small_score_item(GameState& gs, double x, double y);

void delete_item(GameState& gs, int32_t id);

// One frame of a live item: motion, attraction, leaving the field, pickup.
void item_update(GameState& gs, Item& it);
