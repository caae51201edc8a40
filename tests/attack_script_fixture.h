// The spell cards of the survival and player's-own kinds (attacks 2, 3 and
// 19..23) on the headless backend: bullets read as placed sets and counted
// by image, a card put straight into its pattern, and whole practice runs
// with an untouchable player.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss_fixture.h"
#include "shooter/bullet_pool.h"
#include "shooter/items.h"

// Direction of travel in degrees, 0..360.
inline double heading(const Bullet* b) { return std::fmod(b->angle / kDegToRad + 720, 360); }

// A bullet as (x, y, heading) rounded to hundredths, for comparing sets.
using Placed = std::tuple<long, long, long>;
inline Placed placed(double x, double y, double deg) {
  return {std::lround(x * 100), std::lround(y * 100), std::lround(std::fmod(deg + 720, 360) * 100) % 36000};
}

class AttackScriptTest : public BossTest {
 protected:
  std::vector<Placed> placed_bullets(int image) {
    std::vector<Placed> out;
    for (Bullet* b : bullets())
      if (b->images[0] == image) out.push_back(placed(b->x, b->y, heading(b)));
    std::sort(out.begin(), out.end());
    return out;
  }
  int count_image(int image) {
    int n = 0;
    for (Bullet* b : bullets()) n += b->images[0] == image;
    return n;
  }
  int shot(int sheet, int cell) const { return gs->assets.img_bullet[sheet - 1][cell]; }
  void clear_bullets() {
    cancel_bullets(*gs);
    for (Item* it : items()) delete_item(*gs, it->id);
    headless::clear_sound_events();
  }
  // A card in its pattern as a declaration leaves it.
  void card_begun(int32_t hp, int32_t time_left) {
    boss().attack_kind = 1;
    boss().hp = boss().hp_max = hp;
    boss().time_left = time_left;
    boss().begun = 1;
  }

  // Whole game frames of a practice run of `attack` until it finishes or
  // `limit` frames have run; nothing hits the player, who keeps firing when
  // `firing`, and `each` runs after every frame.
  struct Practice {
    int frames = 0;
    int most_bullets = 0;
  };
  Practice play_practice(
      int32_t attack, int difficulty, int character, int limit, bool firing = false,
      const std::function<void()>& each = [] {}) {
    release_all();
    start_practice(attack, difficulty, character);
    gs->automation.invincible = 1;
    if (firing) hold(gs->input.btn_shot, 5);
    Practice p;
    while (boss().finished == 0 && p.frames < limit) {
      frame();
      ++p.frames;
      p.most_bullets = std::max(p.most_bullets, gs->bullet_count);
      each();
    }
    gs->automation.invincible = 0;
    release_all();
    return p;
  }
};
