// The effects of effect_table: vanish marks, sparks, bursts and the
// attacks' own decorations. Each kind draws itself, counts its frames and
// says when it is over; the frame then frees it.
#pragma once

struct GameState;
struct Effect;

// Every live effect in slot order; those that finished are freed at once.
void draw_effects(GameState& gs);
// One effect (kinds 0..10); sets done when it is over.
void draw_effect(GameState& gs, Effect& e);
// Kind 6: the safe-zone card's coloured lanes and scrolling dividers.
void draw_zone_tint(GameState& gs, Effect& e);
