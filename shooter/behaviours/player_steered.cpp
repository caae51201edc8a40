// Bullets that answer to the player: steered by the held direction,
// homing on or mirroring the player, or solid blocks that shove the player
// about and crush the player between them.

#include "app/game_state.h"
#include "maths/game_math.h"
#include "shooter/behaviours/behaviour_keys.h"
#include "shooter/behaviours/behaviour_words.h"
#include "shooter/player.h"

namespace {

// push_dir codes, also the sectors a block pushes the player toward.
enum PushDir : int32_t { kNoPush = 0, kPushDown = 1, kPushLeft = 2, kPushUp = 3, kPushRight = 4 };

// The block is 96 x 96 around its centre, the player a 16 x 24 box.
bool touches_player(const GameState& gs, const Bullet& b) {
  const double px = gs.player_x, py = gs.player_y;
  return b.x - 48 < px + 8 && px - 8 < b.x + 48 && b.y - 48 < py + 12 && py - 12 < b.y + 48;
}

PushDir push_sector(const GameState& gs, const Bullet& b) {
  const double a = game_math::atan2(gs.player_y - b.y, gs.player_x - b.x) * 57.29577951;
  if ((a > -180 && a <= -135) || (a > 135 && a <= 180)) return kPushLeft;
  if (a > -135 && a <= -45) return kPushUp;
  if (a > -45 && a <= 45) return kPushRight;
  if (a > 45 && a <= 135) return kPushDown;
  return kNoPush;
}

// Out to the block's side, unless the player already stands at that wall.
void push_out(GameState& gs, const Bullet& b, PushDir dir) {
  switch (dir) {
    case kPushLeft:
      if (gs.player_x > 32) {
        gs.player_x = b.x - 56;
        gs.pushed_left = 1;
      }
      break;
    case kPushUp:
      if (gs.player_y > 16) {
        gs.player_y = b.y - 60;
        gs.pushed_up = 1;
      }
      break;
    case kPushRight:
      if (gs.player_x < 416) {
        gs.player_x = b.x + 56;
        gs.pushed_right = 1;
      }
      break;
    case kPushDown:
      if (gs.player_y < 464) {
        gs.player_y = b.y + 60;
        gs.pushed_down = 1;
      }
      break;
    case kNoPush:
      break;
  }
}

// The knock-back slides the player on, slowing, for about half a second.
void knock_back(GameState& gs) {
  const double s = gs.push_speed;
  switch (gs.push_dir) {
    case kPushDown:
      if (gs.player_y < 464) gs.player_y += s;
      break;
    case kPushLeft:
      if (gs.player_x > 32) gs.player_x -= s;
      break;
    case kPushUp:
      if (gs.player_y > 16) gs.player_y -= s;
      break;
    case kPushRight:
      if (gs.player_x < 416) gs.player_x += s;
      break;
    default:
      break;
  }
  gs.push_speed -= 0.03;
  gs.push_ticks += 1;
  if (gs.push_ticks > 30) gs.push_dir = kNoPush;
}

bool crushed(const GameState& gs) {
  return (gs.pushed_up == 1 && gs.pushed_down == 1) || (gs.pushed_left == 1 && gs.pushed_right == 1);
}

void clear_push_flags(GameState& gs) {
  gs.pushed_left = 0;
  gs.pushed_up = 0;
  gs.pushed_right = 0;
  gs.pushed_down = 0;
}

}  // namespace

void orbit_steered_by_player(GameState& gs, Bullet& b) {
  const BossSlot& at = boss(gs);
  b.x = at.x + game_math::cos(b.angle) * b.speed;  // speed is the orbit's radius
  b.y = at.y + game_math::sin(b.angle) * b.speed;
  if (button_hold(gs.input, gs.input.btn_left) > 0) {
    b.angle += b.turn_limit;
  } else if (button_hold(gs.input, gs.input.btn_right) > 0) {
    b.angle -= b.turn_limit;
  }
  b.speed += b.speed_limit == 0 ? 2 : 3;
  b.angle += b.turn_rate;
  clock_plus_one(b);
}

void solid_block(GameState& gs, Bullet& b) {
  b.scaled = 1;
  b.scale = 1.5;
  if (gs.bomb_active == 0 && gs.player_state == kPlayerNormal) {
    const bool knock_backs = diff(gs) >= 3;
    if (touches_player(gs, b)) {
      const PushDir dir = push_sector(gs, b);
      if (knock_backs) {
        play(gs, se_vun2);
        gs.push_dir = dir;
        gs.push_speed = 1.0;
        gs.push_ticks = 0;
      }
      push_out(gs, b, dir);
    }
    if (knock_backs && gs.push_dir >= 1) knock_back(gs);
    if (gs.player_state == kPlayerNormal && crushed(gs)) player_hit(gs);
  }
  const int64_t clock = whole(b.clock);
  if (b.speed_limit == 0 ? clock % 2 == 0 : clock % 3 == 0) clear_push_flags(gs);
  move(b);
  clock_plus_one(b);
}

void homing_face(GameState& gs, Bullet& b) {
  const double toward = game_math::atan2(gs.player_y - b.y, gs.player_x - b.x) * 57.29577951;
  const double heading = b.angle * 57.29577951;  // left unwrapped
  const bool gentle = diff(gs) <= 2;
  if (heading < toward) {
    b.angle += gentle ? 0.017453293 : 0.03054326275;
  } else {
    b.angle -= gentle ? 0.017453293 : 0.0436332325;
  }
  b.speed += 0.025;
  move(b);
  clock_plus_one(b);
}

void mirror_of_player(GameState& gs, Bullet& b) {
  b.work[2] = 448 - gs.player_x;
  b.work[3] = 480 - gs.player_y;
  b.x = b.work[2];
  b.y = b.work[3];
}
