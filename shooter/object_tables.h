// The four object tables of a run, each with its live count and the toggle
// that says whether the next slot search starts at slot 0 or the middle slot.
#pragma once

#include <cstdint>

#include "shooter/bullet.h"
#include "shooter/item.h"
#include "shooter/shot.h"
#include "shooter/slot_table.h"

struct ObjectTables {
  SlotTable<Bullet, 2000> bullet_table;
  int32_t bullet_count = 0;
  int32_t bullet_half = 0;  // 1: searches start at slot 1000

  SlotTable<Shot, 1000> shot_table;
  int32_t shot_count = 0;
  int32_t shot_half = 0;  // 1: searches start at slot 500

  SlotTable<Item, 2000> item_table;
  int32_t item_count = 0;
  int32_t item_half = 0;  // 1: searches start at slot 1000

  SlotTable<Effect, 3000> effect_table;
  int32_t effect_count = 0;
  int32_t effect_half = 0;  // 1: searches start at slot 1500
};
