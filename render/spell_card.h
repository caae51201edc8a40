// A spell card's declaration and result: the portrait cut-in over rings of
// the string image, the banner frame and the card's name flying up to the
// top of the playfield, the bonus line with the card's history, and the
// result text at the card's end.
#pragma once

struct AssetSlots;
struct BossSlot;
struct GameState;

// The card's name on the ribbon, from right of its badge (x 204) to the
// playfield's right edge (x 416). A name too long for that in font 10 is set
// in the same face a size or more smaller.
constexpr int kSpellNameLeft = 204, kSpellNameRight = 416;
struct SpellNameFont {
  int font;   // a font handle
  int width;  // of the name in it
  bool fits;  // font 10 holds it
};
SpellNameFont spell_name_font(const AssetSlots& a, const char* name);

void draw_spell_cutin(GameState& gs, BossSlot& b);
void draw_spell_frame(GameState& gs, BossSlot& b);
// Ends with the bonus line once the name has risen.
void draw_spell_name(GameState& gs, BossSlot& b);
void draw_spell_bonus_line(GameState& gs, const BossSlot& b);
// Shows for 120 frames, then clears the card's result and time fields.
void draw_spell_result(GameState& gs, BossSlot& b);
