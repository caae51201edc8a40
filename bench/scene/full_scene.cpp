#include "full_scene.h"

#include "app/game_state.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"
#include "shooter/items.h"
#include "shooter/player.h"

namespace {

// Sheet rows that hold bullets, with their cell counts.
struct Sheet {
  int row, cells;
};
constexpr Sheet kSheets[] = {{0, 10},  {1, 10},  {2, 10},  {3, 10},  {4, 10},  {5, 10},  {6, 10}, {7, 10},
                             {8, 10},  {9, 10},  {11, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10},
                             {18, 10}, {21, 10}, {22, 30}, {29, 5},  {30, 4}};

// Bullets stand in the upper field, out of the player's reach: a mix of
// blends, spinning and turned, scaled, animated and still appearing ones.
void add_bullet(GameState& gs, int i) {
  // One in twenty is still appearing, three times its size: small sheets only.
  const bool appearing = i % 20 == 0;
  const Sheet& sheet = kSheets[appearing ? i % 4 : i % (sizeof kSheets / sizeof kSheets[0])];
  const int cell = sys_rand(sheet.cells - 1);
  const int32_t* row = gs.assets.img_bullet[sheet.row];
  const int blend = i % 3;
  const bool spins = i % 4 == 0;
  Bullet* b = spawn_bullet(gs, 255, 128 + sys_rand(127), 255, row[cell], blend, spins ? 1 : 0, spins ? 7 : 0, 0, 0,
                           cell % 8, 40 + sys_rand(360), 20 + sys_rand(290), 0, 0, sys_rand(360), 0,
                           appearing ? 100000 : 0, 0, 0, 2, 3);
  if (!b) return;
  if (!appearing) b->phase = 0;
  if (i % 7 == 0) {
    b->scaled = 1;
    b->scale = 1.5;
  }
  if (sheet.row == 22) {
    b->animated = 1;
    b->images[1] = row[(cell + 1) % sheet.cells];
    b->images[2] = row[(cell + 2) % sheet.cells];
  }
}

}  // namespace

void set_up_scene(GameState& gs) {
  gs.player_x = 224;
  gs.player_y = 420;
  gs.power = 4;
  gs.active_slot = 1;
  BossSlot& b = gs.boss_slots[1];
  b.x = 224;
  b.y = 100;
  b.attack_no = 18;
  b.attack_kind = 2;
  b.hp = b.hp_max = 600;
  b.time_left = 40;
  b.engaged = 1;
  b.shot_radius = 54;
  b.invulnerable = 1;  // the resting needles wake and fly up into it
  b.gauge_style = 1;
  b.gauge_x1 = 72.7;
  b.gauge_x2 = 32;
  b.gauge_y = 20;
  b.gauge_len1 = 270.3;
  b.gauge_len2 = 47.7;
  b.gauge_colour2 = 1;
  gs.encounter.step = 70;
  gs.fade_in_level = 255;
  gs.dialogue.done = 1;
}

void top_up_objects(GameState& gs) {
  for (int i = 0; gs.bullet_count < 2000; ++i) add_bullet(gs, gs.bullet_count + i);
  const AssetSlots& a = gs.assets;
  while (gs.item_count < 2000) {
    const int kind = sys_rand(7);
    spawn_item(gs, a.img_item[kind], kind, 40 + sys_rand(360), 20 + sys_rand(290), 0, 90, 0, 10);
  }
  // Shots rest below the boss's reach, straight shots and needles.
  while (gs.shot_count < 1000) {
    const bool needle = sys_rand(1) == 1;
    spawn_shot(gs, a.img_player_part[needle ? 4 : 1], needle ? 1 : 0, 40 + sys_rand(360), 180 + sys_rand(140), 0,
               4.71238911, 0, 0, 8);
  }
}

void top_up_effects(GameState& gs) {
  const AssetSlots& a = gs.assets;
  while (gs.effect_count < 3000) {
    const int kind = sys_rand(9) < 8 ? 0 : 1;  // mostly vanish marks, some shot sparks
    spawn_effect(gs, 40 + sys_rand(360), 20 + sys_rand(430), kind, kind == 0 ? a.img_bullet_d : a.img_shot_effect, 0,
                 sys_rand(7));
  }
}
