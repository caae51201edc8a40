// What every attack script shares: the start of an attack and the
// declaration of a spell card, the first frame of a pattern, the capture
// test, the end tests and the two ends (non-spell and spell card).
#pragma once

#include <cstdint>

struct GameState;
struct BossSlot;

// Plays an effect once, from the start.
void play_se(const GameState& gs, int se_slot);

void attack_begin(BossSlot& b, double body_radius, double shot_radius, int32_t hp, int32_t kind, int32_t seconds);
// Clears the per-attack state so that the next attack starts at phase 0;
// leaves `work`, the bonus pool, the card clock and the result alone.
void attack_reset(BossSlot& b);

// Starts the current attack as a spell card with the table's hit points and
// time, then: its name, the backdrop portrait, se_usc, the real-time start,
// and one more challenge written to its history cell.
void declare_spell_card(GameState& gs, BossSlot& b);

// The boss is in place: the pattern `phase` starts from a fresh base angle.
void enter_pattern(BossSlot& b, int32_t phase);

// A card is failed by any hit or bomb during its pattern.
void capture_failure_test(const GameState& gs, BossSlot& b);

// Ends the attack when its end rule says so; true when it ended.
bool attack_end_test(GameState& gs, BossSlot& b);
void end_non_spell(GameState& gs, BossSlot& b);
void end_spell_card(GameState& gs, BossSlot& b);

// The items a card leaves at its end in a story run.
void drop_items(GameState& gs, const BossSlot& b, int32_t attack_no);
