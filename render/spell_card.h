// A spell card's declaration and result: the portrait cut-in over rings of
// the string image, the banner frame and the card's name flying up to the
// top of the playfield, the bonus line with the card's history, and the
// result text at the card's end.
#pragma once

struct GameState;
struct BossSlot;

void draw_spell_cutin(GameState& gs, BossSlot& b);
void draw_spell_frame(GameState& gs, BossSlot& b);
// Ends with the bonus line once the name has risen.
void draw_spell_name(GameState& gs, BossSlot& b);
void draw_spell_bonus_line(GameState& gs, const BossSlot& b);
// Shows for 120 frames, then clears the card's result and time fields.
void draw_spell_result(GameState& gs, BossSlot& b);
