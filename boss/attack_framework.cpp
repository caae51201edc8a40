/*
 * Runs the life cycle shared by every boss attack. attack_begin, or declare_spell_card for a spell
 * card, fills a BossSlot from the attack table, and enter_pattern starts each pattern.
 * attack_end_test, called per frame, applies the table's end rule and hands over to end_non_spell
 * or end_spell_card. Both ends cancel bullets, clear script signals, step attack_no down by one
 * and wipe the slot with attack_reset. Spell cards also keep challenge and capture counts in a
 * history file, and pay their bonus and item drops.
 */
#include "boss/attack_framework.h"

#include "app/game_state.h"
#include "app/game_texts.h"
#include "boss/attack_kit.h"
#include "boss/attack_table.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "save/save_layout.h"
#include "shooter/bullet_pool.h"
#include "shooter/items.h"

namespace {

// Attacks 19 to 23 are the extra cards. The same range chooses the history file and decides
// whether a spell card's end finishes the fight.
bool extra_card(int32_t attack_no) { return attack_no >= 19 && attack_no <= 23; }

// Practice keeps its own history; the extra cards exist only there.
const char* history_file(const GameState& gs, int32_t attack_no) {
  // Practice mode 1 or an extra card reads and writes kSpellPracticeFile, and everything else uses
  // kSpellsFile, so the same card keeps separate counts in story and practice.
  return gs.practice_mode == 1 || extra_card(attack_no) ? kSpellPracticeFile : kSpellsFile;
}

// A card that shows a portrait behind the playfield loads it anew; the
// previous card's copy is let go.
void load_backdrop(GameState& gs, int32_t attack_no) {
  const char* path = "GameData/img/enemy/boss/char/enemy5.png";
  // Attack 3 shows the player's portrait, picked by character 0 or any other value; every other
  // backdrop card shows the boss image.
  if (attack_no == 3) {
    path = gs.character == 0 ? "GameData/img/player/char/kazamori3.png" : "GameData/img/player/char/rindou5.png";
  }
  // A handle of 0 or less is taken as none held, so the first load frees nothing.
  if (gs.backdrop_portrait > 0) gfx_free_image(gs.backdrop_portrait);
  gs.backdrop_portrait = gfx_load_image(path);
}

void drop(GameState& gs, int32_t kind, double x, double y) {
  spawn_item(gs, gs.assets.img_item[kind], kind, x, y, -3, 90, 0.05, 10);
}

// Degrees become radians before the trig. With radius 50, angle 0 lands at (b.x + 50, b.y) and
// angle 90 at (b.x, b.y + 50).
void drop_on_ring(GameState& gs, const BossSlot& b, int32_t kind, double radius, double angle_deg) {
  const double a = angle_deg * kDegToRad;
  drop(gs, kind, b.x + radius * game_math::cos(a), b.y + radius * game_math::sin(a));
}

}  // namespace

void play_se(const GameState& gs, int se_slot) { snd_play(gs.assets.se[se_slot], kPlayBackground, 1); }

void attack_begin(BossSlot& b, double body_radius, double shot_radius, int32_t hp, int32_t kind, int32_t seconds) {
  b.body_radius = body_radius;
  b.shot_radius = shot_radius;
  // hp_max keeps the starting value while hp counts down.
  b.hp = b.hp_max = hp;
  b.attack_kind = kind;
  b.time_left = seconds;
  // A nonzero begun is what lets attack_end_test act at all.
  b.begun += 1;
}

void attack_reset(BossSlot& b) {
  b.hp = b.hp_max = 0;
  b.time_left = 0;
  b.attack_kind = 0;
  b.begun = 0;
  b.timer_ticks = 0;
  b.second_frames = 60;
  b.move_state = 0;
  b.phase = b.frame = 0;
  b.pose = b.facing_left = 0;
  b.invulnerable = 0;
  b.body_radius = b.shot_radius = 0;
  b.bonus_frozen = 0;
  b.attempts = b.captures = 0;
  b.move_speed = b.move_angle = 0;
  // Each card starts its banner afresh.
  b.name_ticks = b.banner_frames = b.cutin_ticks = b.cutin_done = b.cutin_ring_ticks = 0;
  b.name_rise = b.name_rise_speed = b.banner_rise = b.banner_rise_speed = 0;
  b.cutin_dx = b.cutin_y = 0;
  b.cutin_dark = 128;
  b.pattern_mark = b.pattern_mark_frames = 0;
}

void declare_spell_card(GameState& gs, BossSlot& b) {
  const int32_t attack = b.attack_no;
  // Hit points and seconds come from the table by character; in practice the seconds may be the
  // row's practice_seconds instead.
  attack_begin(b, 54, 54, attack_hp(attack, gs.character), kSpellCard,
               attack_seconds(attack, gs.character, gs.practice_mode == 1));
  b.spell_name = spell_name(gs.player_options.language, attack, gs.difficulty, gs.character);
  if (attack_row(attack)->backdrop) load_backdrop(gs, attack);
  play_se(gs, se_usc);
  b.real_secs = sys_now_ms();
  // Both counts are read here, before anything is written, so end_spell_card can increment
  // captures without reading the file again.
  const HistoryCells cells = history_cells(attack, gs.difficulty, gs.character);
  const char* file = history_file(gs, attack);
  b.attempts = read_cell(file, cells.challenge);
  b.captures = read_cell(file, cells.capture);
  // The challenge is written on declaration, so a card abandoned midway still counts as attempted.
  b.attempts = saturating_increment(b.attempts);
  gs.clear_summary.cards_met += 1;
  write_cell(file, cells.challenge, b.attempts);
}

void enter_pattern(BossSlot& b, int32_t phase) {
  b.move_state = 0;
  b.phase = phase;
  // Each pattern gets a fresh random base angle. Clearing work[1] re-arms any Charge using the
  // default flag 1, so that charge fires again on the pattern's first frame.
  b.work[0] = sys_rand(360);
  b.work[1] = b.work[2] = 0;
  b.invulnerable = 0;
}

void capture_failure_test(const GameState& gs, BossSlot& b) {
  // This function only ever sets the flag, so one hit or bomb on any frame fails the capture for
  // the rest of the card.
  if (gs.player_state != kPlayerNormal || gs.bomb_active == 1) b.capture_failed = 1;
}

bool attack_end_test(GameState& gs, BossSlot& b) {
  const AttackRow* row = attack_row(b.attack_no);
  // An attack that has not begun has no hit points or time yet to run out:
  // a pause on its first frame must not end it unseen.
  if (!row || b.begun == 0) return false;
  // On time_only rows hp is ignored, so a survival card ends only when its timer runs out.
  const bool out_of_time = b.time_left <= 0;
  const bool beaten = b.hp <= 0 && row->end != AttackEnd::time_only;
  // If hp and time both run out on one frame, out_of_time still applies below, and a
  // beat_or_time_fails card then loses its capture.
  if (!out_of_time && !beaten) return false;
  // Non-spells have no capture and no history, so they go straight to their own end.
  if (row->kind == kNonSpell) {
    end_non_spell(gs, b);
    return true;
  }
  if (out_of_time && row->end == AttackEnd::beat_or_time_fails) b.capture_failed = 1;
  end_spell_card(gs, b);
  return true;
}

void end_non_spell(GameState& gs, BossSlot& b) {
  // Practised alone, an ordinary attack ends the fight as a practised card does.
  if (gs.practice_mode == 1) {
    spawn_effect(gs, static_cast<int32_t>(b.x), static_cast<int32_t>(b.y), 2, 0, 0, 0);
    play_se(gs, se_break);
    b.finished = 1;
  } else {
    play_se(gs, se_break2);
  }
  // attack_no counts down: the attack that runs next is the one numbered one lower.
  b.attacks_done += 1;
  b.attack_no -= 1;
  cancel_bullets(gs);
  // Bullets are cancelled and the count zeroed, so nothing carries into the next attack.
  gs.bullet_count = 0;
  clear_attack_signals(gs, b);
  // attack_reset runs last. The next attack therefore starts at phase 0 with begun 0 and cannot be
  // ended before it begins.
  attack_reset(b);
}

void end_spell_card(GameState& gs, BossSlot& b) {
  // The card's number is saved before the decrement, so history and drops still refer to the card
  // that ended.
  const int32_t attack = b.attack_no;
  const bool practice = gs.practice_mode == 1;
  // A practice card, the closing card and the extras end the fight.
  if (practice || attack == 1 || extra_card(attack)) {
    spawn_effect(gs, static_cast<int32_t>(b.x), static_cast<int32_t>(b.y), 2, 0, 0, 0);
    play_se(gs, se_break);
    b.finished = 1;
    // Only the closing card also resets the pose.
    if (attack == 1) b.pose = 0;
  } else {
    play_se(gs, se_break2);
  }
  // The bonus is paid and the capture stored only when capture_failed was never set during the
  // card.
  if (b.capture_failed == 0) {
    play_se(gs, se_gscb);
    gs.score += b.bonus;
    b.captures = saturating_increment(b.captures);
    gs.clear_summary.cards_captured += 1;
    write_cell(history_file(gs, attack), history_cells(attack, gs.difficulty, gs.character).capture, b.captures);
  }
  // real_secs held the start time in ms and is reused for whole seconds. Example: 12345 ms elapsed
  // gives real_secs 12, and real_frac (0.345 × 100 × 0.6) = 20, the remainder in sixtieths of a
  // second.
  const int32_t elapsed = sys_now_ms() - b.real_secs;
  b.real_secs = elapsed / 1000;
  b.real_frac = static_cast<int32_t>((elapsed / 1000.0 - b.real_secs) * 100 * 0.6);
  b.attacks_done += 1;
  b.attack_no -= 1;
  // spells_left drops only here, never in end_non_spell.
  b.spells_left -= 1;
  cancel_bullets(gs);
  gs.bullet_count = 0;
  // Drops read b.x and b.y before attack_reset; practice runs drop nothing.
  if (!practice) drop_items(gs, b, attack);
  clear_attack_signals(gs, b);
  // attack_reset leaves result_shown alone, so the result survives the wipe that follows.
  b.result_shown = 1;
  attack_reset(b);
  b.move_state = 0;
}

void drop_items(GameState& gs, const BossSlot& b, int32_t attack_no) {
  const AttackRow* row = attack_row(attack_no);
  if (!row) return;
  // Each of a row's three groups is placed by its shape; unused slots default to none and place
  // nothing.
  for (const DropGroup& g : row->drops) {
    switch (g.shape) {
      case DropShape::none:
        break;
      case DropShape::point:
        drop(gs, g.kind, g.x, g.y);
        break;
      case DropShape::offset:
        drop(gs, g.kind, b.x + g.x, b.y + g.y);
        break;
      case DropShape::ring:
        for (int32_t i = 0; i < g.count; ++i) drop_on_ring(gs, b, g.kind, g.radius, g.first + i * g.step);
        break;
      // Both rings share count and step, and the second starts at first2. For attack 7, rings_of
      // leaves first2 at 0: eight kind 1 items sit at 22.5, 67.5, … degrees and eight kind 0 items
      // at 0, 45, …, all at radius 50.
      case DropShape::ring_pair:
        for (int32_t i = 0; i < g.count; ++i) {
          drop_on_ring(gs, b, g.kind, g.radius, g.first + i * g.step);
          drop_on_ring(gs, b, g.kind2, g.radius2, g.first2 + i * g.step);
        }
        break;
      case DropShape::square:
        for (int32_t i = 0; i < g.count; ++i) {
          // Subtracting 45 from each sys_rand(90) offset centres the scatter on the boss.
          const int32_t dx = sys_rand(90);
          const int32_t dy = sys_rand(90);
          drop(gs, g.kind, b.x - 45 + dx, b.y - 45 + dy);
        }
        break;
    }
  }
}
