// The laughter waves that shake resting bullets, and the drops of the
// safe-zone card that splash where the zones meet.
#include "app/game_state.h"
#include "shooter/behaviours/behaviour_keys.h"
#include "shooter/behaviours/behaviour_words.h"

namespace {

// Each wave marks a bullet once, the first time its ring has spread over it.
void mark_passing_waves(const GameState& gs, Bullet& b) {
  const double dx = b.x - 224;
  const double dy = b.y - 240;
  const double d2 = dx * dx + dy * dy;
  const auto inside = [&](int32_t radius) { return d2 < static_cast<double>(radius) * radius; };
  if (b.work[1] == 0 && inside(gs.wave_radius[0])) b.work[1] += 1;
  if (b.work[2] == 0 && inside(gs.wave_radius[1])) b.work[2] += 0.5;
  if (b.work[3] == 0 && inside(gs.wave_radius[2])) b.work[3] += 0.5;
}

bool in_splash_lane(const GameState& gs, double x) {
  if (diff(gs) <= 2) return 219 < x && x < 229;
  const bool right = 280 < x && x < 296;
  const bool left = 152 < x && x < 168;
  switch (gs.zone_choice) {
    case 1:
      return right;
    case 2:
      return left;
    case 3:
      return right || left;
    default:
      return false;
  }
}

// A splashed drop changes its look 0, 15, 30 and 45 frames after the splash
// and becomes a live, animated bullet at the last stage.
void ripen_splash(GameState& gs, Bullet& b) {
  switch (whole(b.clock)) {
    case 0:
      b.images[0] = shot_image(gs, 9, 4);
      b.vanish_colour = 4;
      break;
    case 15:
      b.images[0] = shot_image(gs, 8, 4);
      break;
    case 30:
      b.images[0] = shot_image(gs, 8, 0);
      b.vanish_colour = 0;
      break;
    case 45:
      play(gs, se_vun2);
      b.hit_radius = 4.5;
      b.graze_radius = 2.25;
      b.blend = 2;
      b.spins = 0;
      b.animated = 1;
      for (int cell = 0; cell < 3; ++cell) b.images[cell] = shot_image(gs, 23, cell);
      break;
    default:
      break;
  }
}

}  // namespace

void shaken_by_waves(GameState& gs, Bullet& b) {
  if (b.work[0] == 0) {
    b.speed -= b.accel;
    if (b.speed <= b.speed_limit) b.work[0] = 1;
    move(b);
  }
  // Deliberately not an else: the frame the braking ends moves twice.
  if (b.work[0] == 1) {
    mark_passing_waves(gs, b);
    const double top_speed = diff(gs) <= 2 ? 2 : 3;
    if (gs.wave_stage == 4 && b.speed <= top_speed) b.speed += 0.05;
    shaken_move(b, (b.work[1] + b.work[2] + b.work[3]) * b.hit_radius / 3);
  }
  clock_plus_one(b);
}

void drop_that_splashes(GameState& gs, Bullet& b) {
  if (gs.zone_release == 1) b.work[1] = 1;
  if (b.work[1] == 1) {
    if (b.work[0] == 0) {
      if (b.speed <= b.speed_limit) b.speed += b.accel;
      move(b);
      if (in_splash_lane(gs, b.x)) {
        play(gs, se_water);
        b.work[0] = 1;
        b.clock = 0;
      }
    }
    if (b.work[0] == 1) {
      ripen_splash(gs, b);
      if (b.speed < 1) b.speed += b.accel;
      if (b.speed > 1) b.speed -= 4 * b.accel;
      move(b);
    }
  }
  clock_plus_one(b);
}
