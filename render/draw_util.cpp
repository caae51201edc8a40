/*
 * Boss lookups; boss_up and shown_attack_no both read active_slot 0 as no boss shown.
 */
#include "render/draw_util.h"

#include "app/game_state.h"

BossSlot& shown_boss(GameState& gs) { return gs.boss_slots[gs.active_slot]; }

bool boss_up(const GameState& gs) { return gs.active_slot > 0 && gs.boss_slots[gs.active_slot].finished == 0; }

int32_t shown_attack_no(const GameState& gs) { return gs.active_slot > 0 ? gs.boss_slots[gs.active_slot].attack_no : 0; }
