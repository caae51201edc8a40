// One frame update with a full bullet table spread over every behaviour
// key, each signal set so the keys take their busy paths.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shooter/behaviours.h"
#include "shooter/bullet.h"
#include "shooter/bullet_pool.h"
#include "shooter/run.h"

namespace {

constexpr int kBullets = 2000;

// 2000 active bullets, key = slot mod 31, scattered over the upper field
// with random clocks and courses; the player waits at the bottom.
std::unique_ptr<GameState> field_of_every_key() {
  auto gs = std::make_unique<GameState>();
  load_sound_effects(gs->assets, gs->save);
  load_game_images(gs->assets, 0);
  gs->difficulty = 4;
  gs->player_x = 224;
  gs->player_y = 420;
  gs->active_slot = 1;
  BossSlot& boss = gs->boss_slots[1];
  boss.x = 224;
  boss.y = 100;
  boss.hp = 3000;
  boss.bullet_signal = 2;
  gs->wave_radius[0] = 100, gs->wave_radius[1] = 150, gs->wave_radius[2] = 200;
  gs->wave_stage = 4;
  gs->push_angle = 45;
  gs->zone_release = 1;
  gs->zone_choice = 3;
  gs->circle_state = 2;
  gs->circle_x = 224, gs->circle_y = 200;

  sys_srand(7);
  for (int i = 0; i < kBullets; ++i) {
    Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 1, 0, 0, i % kBehaviourKeys, i % 4, 0, 40 + sys_rand(360),
                             20 + sys_rand(300), 0.5 + sys_rand(30) / 10.0, 3, sys_rand(360), 90, 0, 1, -0.02, 0, 4);
    b->phase = 0;
    b->clock = 1 + sys_rand(300);
  }
  return gs;
}

void BM_UpdateFrameEveryBehaviour(benchmark::State& state) {
  const auto start = field_of_every_key();
  if (start->bullet_count != kBullets) state.SkipWithError("the bullet table is not full");
  auto gs = std::make_unique<GameState>(*start);
  for (auto _ : state) {
    state.PauseTiming();
    *gs = *start;
    headless::clear_sound_events();
    state.ResumeTiming();
    update_frame(*gs);
  }
  // Bullets that left make room for what the spawners made in the same pass.
  state.counters["live_after"] = gs->bullet_count;
}
BENCHMARK(BM_UpdateFrameEveryBehaviour)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
