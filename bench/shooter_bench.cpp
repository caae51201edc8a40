// The shooter core under a full load: one frame update, and filling the
// bullet table.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_state.h"
#include "app/state_check.h"
#include "platform/platform.h"
#include "shooter/bullet.h"
#include "shooter/bullet_pool.h"
#include "shooter/items.h"
#include "shooter/player.h"
#include "shooter/run.h"

namespace {

// A run with the player alive at the bottom and no save-file access.
std::unique_ptr<GameState> live_run() {
  auto gs = std::make_unique<GameState>();
  load_sound_effects(gs->assets, gs->save);
  load_game_images(gs->assets, 0);
  gs->player_x = 224;
  gs->player_y = 420;
  gs->power = 4.0;
  return gs;
}

Bullet* plain_bullet(GameState& gs, double x, double y) {
  return spawn_bullet(gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, x, y, 0, 0, 90, 0, 0, 0, 0, 0, 3);
}

// 2000 plain bullets, 1000 shots and 2000 items standing in the upper field,
// where they neither touch the player nor leave; the boss is up above them,
// so every shot is tested against it.
std::unique_ptr<GameState> full_tables() {
  auto gs = live_run();
  sys_srand(1);
  for (int i = 0; i < 2000; ++i) plain_bullet(*gs, 40 + sys_rand(360), 20 + sys_rand(300))->phase = 0;
  for (int i = 0; i < 1000; ++i) spawn_shot(*gs, 1, 0, 40 + sys_rand(360), 180 + sys_rand(140), 0, 4.71238911, 0, 0, 8);
  for (int i = 0; i < 2000; ++i) spawn_item(*gs, 1, i % 8, 40 + sys_rand(360), 20 + sys_rand(300), 0, 90, 0, 10);
  gs->active_slot = 1;
  BossSlot& boss = gs->boss_slots[1];
  boss.x = 224;
  boss.y = 100;
  boss.engaged = 1;
  boss.shot_radius = 54;
  return gs;
}

void BM_UpdateFrameFullTables(benchmark::State& state) {
  auto gs = full_tables();
  const BossSlot& boss = gs->boss_slots[1];
  InputState& in = gs->input;
  in.pad_hold[in.btn_shot] = 5;
  int64_t frame = 0;
  for (auto _ : state) {
    // Sway left and right so that every frame moves the player.
    in.pad_hold[in.btn_left] = frame % 60 < 30 ? 1 : 0;
    in.pad_hold[in.btn_right] = frame % 60 < 30 ? 0 : 1;
    update_frame(*gs);
    ++frame;
  }
  if (gs->bullet_count != 2000 || gs->shot_count != 1000 || gs->item_count != 2000 || gs->player_state != 0 ||
      boss.hp != 0)
    state.SkipWithError("the tables did not stay full");
}
BENCHMARK(BM_UpdateFrameFullTables)->Unit(benchmark::kMillisecond);

// The check value a replay takes every 60 frames, over the same full tables.
void BM_StateCheckFullTables(benchmark::State& state) {
  auto gs = full_tables();
  for (auto _ : state) benchmark::DoNotOptimize(state_check(*gs));
}
BENCHMARK(BM_StateCheckFullTables)->Unit(benchmark::kMillisecond);

void clear_bullets(GameState& gs) {
  gs.paused = 1;  // no vanish marks
  sweep_bullets(gs, false, false);
  gs.paused = 0;
  gs.bullet_half = 0;
}

// N spawns into an empty table.
void BM_SpawnIntoEmptyTable(benchmark::State& state) {
  auto gs = live_run();
  const int64_t n = state.range(0);
  for (auto _ : state) {
    for (int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(plain_bullet(*gs, 100, 100));
    state.PauseTiming();
    clear_bullets(*gs);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SpawnIntoEmptyTable)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// N spawns with slots 1000..1998 already taken and the search starting in
// the upper half: every spawn first finds that half full. Past 1001 spawns
// the table is full and the rest are refused.
void BM_SpawnWithUpperHalfFull(benchmark::State& state) {
  auto gs = live_run();
  const int64_t n = state.range(0);
  auto prefill = [&] {
    for (int i = 0; i < 2000; ++i) plain_bullet(*gs, 100, 100);
    gs->paused = 1;
    for (int slot = 0; slot < 2000; ++slot)
      if (slot < 1000 || slot == 1999) delete_bullet_in_slot(*gs, slot);
    gs->paused = 0;
    gs->bullet_half = 1;
  };
  prefill();
  for (auto _ : state) {
    for (int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(plain_bullet(*gs, 100, 100));
    state.PauseTiming();
    clear_bullets(*gs);
    prefill();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SpawnWithUpperHalfFull)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
