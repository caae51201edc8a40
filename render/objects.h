// The drawing of the moving things of the object tables: player shots,
// items and enemy bullets, each table walked in slot order.
#pragma once

struct GameState;
struct Bullet;
struct Item;

void draw_shots(const GameState& gs);
void draw_items(GameState& gs);
void draw_bullets(GameState& gs);

// One bullet: tint, blend, animation cell, spin and the appear-phase shrink.
void draw_bullet(GameState& gs, Bullet& b);
// One item, turning four times as it appears unless it flies to the player.
void draw_item(GameState& gs, Item& it);
