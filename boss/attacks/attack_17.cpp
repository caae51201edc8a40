// Attack 17, braking spirals and laughter waves: a spell card (1800 hit
// points, 70 seconds; running out of time fails it). For four seconds the
// boss fires groups of single bullets along two counter-turning spiral arms,
// braking harder group by group, so they come to rest around it. Then waves
// of laughter spread from the boss (one on Easy to Hard, three on Lunatic);
// every wave that passes the resting bullets makes them tremble harder, and
// after the last one they speed off.
//
// work[0] base angle, work[1] first pattern frame done, work[2] toggled per
// cycle, work[3] brake of the next group, work[4] first arm's turn, work[6]
// second arm's turn (it carries over from cycle to cycle).
// P0 frames between groups, P1 bullet sheet row, P2 bullet radius, P3 first
// arm's turn per group, P4 second arm's turn per group (degrees).
#include <cstdint>
#include <span>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// One bullet of a group. Each pair brakes to a crawl, one of the two just
// past a standstill, so that it creeps back towards the boss.
struct Single {
  int32_t cell;  // also the vanish colour
  double speed, speed_limit;
  double side;  // 0 or 180 degrees from the base angle
  int32_t arm;  // 1 turns with work[4], 2 against work[6]
};
constexpr Single kGroup[8] = {
    {0, 4, 0.1, 0, 1},
    {8, 4, -0.1, 0, 1},
    {4, 3.5, 0.1, 180, 1},
    {5, 3.5, -0.1, 180, 1},
    // The second arm, from Normal up.
    {0, 3, 0.1, 180, 2},
    {8, 3, -0.1, 180, 2},
    {4, 2.5, 0.1, 0, 2},
    {5, 2.5, -0.1, 0, 2},
};

struct Wave {
  int32_t start;  // first frame of the wave
  int32_t laugh;  // sound slot
};
constexpr Wave kSlowWaves[1] = {{481, se_laugh_v4}};
constexpr Wave kFastWaves[3] = {{481, se_laugh_v3}, {541, se_laugh_v4}, {601, se_laugh_v2}};

void fire_group(GameState& gs, BossSlot& b, const double* P) {
  play_se(gs, se_shot1);
  const int32_t count = gs.difficulty == 1 ? 4 : 8;
  const int32_t sheet = static_cast<int32_t>(P[1]) + 1;  // sheet row r is shot sheet r + 1
  for (int32_t i = 0; i < count; ++i) {
    const Single& s = kGroup[i];
    const BulletSpec bullet{.image = shot_image(gs, sheet, s.cell),
                            .blend = 1,
                            .spins = 1,
                            .spin_rate = 150,
                            .behaviour = 8,
                            .vanish_colour = s.cell,
                            .speed = s.speed,
                            .speed_limit = s.speed_limit,
                            .appear = 10,
                            .accel = b.work[3],
                            .radius = P[2]};
    const double arm = s.arm == 1 ? b.work[4] : -b.work[6];
    spawn_one(gs, bullet, b.x, b.y, b.work[0] + s.side + arm);
  }
  b.work[3] += gs.difficulty <= 2 ? 0.016527777777777777 : 0.014875;
  b.work[4] += P[3];
  b.work[6] += P[4];
}

// Each wave that has begun spreads on; the bullets feel it as far as the
// drawn wave has grown (its image scales by 0.03 or 0.01 a frame). The
// radius comes from the frames since the wave began rather than from adding
// up whole-pixel steps, which would fall behind the picture.
void spread_waves(GameState& gs, BossSlot& b) {
  const bool fast = gs.difficulty >= 4;  // Lunatic: three quick waves
  const std::span<const Wave> waves = fast ? std::span<const Wave>(kFastWaves) : std::span<const Wave>(kSlowWaves);
  const double growth = fast ? 3.7333333333333334 : 1.2444444444444445;
  for (size_t i = 0; i < waves.size(); ++i) {
    const int32_t frames = b.frame - waves[i].start + 1;  // this frame included
    if (frames < 1) continue;
    if (frames == 1) {
      spawn_effect(gs, static_cast<int32_t>(b.x), static_cast<int32_t>(b.y), 4, gs.assets.img_wave, 0, 0);
      play_se(gs, waves[i].laugh);
    }
    gs.wave_stage = static_cast<int32_t>(i) + 1;
    gs.wave_radius[i] = static_cast<int32_t>(growth * frames);
  }
  if (b.frame >= waves.back().start) b.pose = 0;  // the cast ends with the last wave
  if (b.frame == 661) play_se(gs, se_vun2);
  if (b.frame >= 661) gs.wave_stage = 4;  // the bullets fly off
}

void next_spirals(GameState& gs, BossSlot& b) {
  next_cycle(b);
  b.work[0] = sys_rand(360);
  b.work[3] = 0.01;
  b.work[4] = 0;
  for (int32_t& r : gs.wave_radius) r = 0;
  gs.wave_stage = 0;
}

// Phase 0: the card is declared while the boss glides to the middle.
void enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) declare_spell_card(gs, b);
  b.invulnerable = 1;
  if (!glide_to(gs, b, 180, 224, 240)) return;
  enter_pattern(b, 1);
  b.work[3] = 0.01;
  b.work[4] = b.work[6] = 0;
}

// Phase 1: the spirals, the waves, and a pause before the next cycle.
void spirals(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCastCharge);
  if (between(b.frame, 120, 359) && every(b.frame, P[0])) fire_group(gs, b, P);
  if (b.frame == 420) {
    play_se(gs, se_concentrate1);
    b.pattern_mark = 1;
  }
  spread_waves(gs, b);
  if (count_frame(b, 840)) next_spirals(gs, b);
}

}  // namespace

void attack_17(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (b.phase == 1) capture_failure_test(gs, b);
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        enter(gs, b);
        break;
      case 1:
        spirals(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
