#include "shooter/run.h"

#include <algorithm>

#include "app/game_state.h"
#include "boss/boss_clocks.h"
#include "boss/encounter.h"
#include "frontend/overlay_menus.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/records.h"
#include "save/save_file.h"
#include "shooter/bullet_motion.h"
#include "shooter/bullet_pool.h"
#include "shooter/items.h"
#include "shooter/music.h"
#include "shooter/player.h"
#include "shooter/practice_start.h"

namespace {

int32_t hold(const GameState& gs, int32_t bit) { return button_hold(gs.input, bit); }
void play(const GameState& gs, int se_slot) { snd_play(gs.assets.se[se_slot], kPlayBackground, 1); }

bool in_practice(const GameState& gs) { return gs.practice_mode == 1; }

void update_objects(GameState& gs) {
  for_each_live(gs.bullet_table, gs.bullet_count, [&](Bullet& b) { bullet_update(gs, b); });
  for_each_live(gs.shot_table, gs.shot_count, [&](Shot& s) { shot_update(gs, s); });
  for_each_live(gs.item_table, gs.item_count, [&](Item& it) { item_update(gs, it); });
}

// Tested every frame: while no cushion is left the battle music and the
// sound effects stay stopped, so even a menu sound is cut off next frame.
void game_over_check(GameState& gs) {
  if (gs.lives != 0) return;
  const AssetSlots& a = gs.assets;
  if (snd_is_playing(a.bgm[1]) == 1) snd_stop(a.bgm[1]);
  stop_all_sounds(gs);
  if (snd_is_playing(a.bgm[14]) != 1) snd_play(a.bgm[14], kPlayLoop, 1);
  if (gs.hiscore_saved == 0 && !in_practice(gs)) {
    // Equal means this run raised or tied the record.
    if (gs.score == gs.hiscore) write_cell(kScoreFile, score_cell(gs.character, gs.difficulty), gs.score);
    gs.hiscore_saved = 1;
  }
  gs.game_over_overlay = 1;
  gs.game_over = 1;
}

void pause_key(GameState& gs) {
  if (hold(gs, gs.input.btn_pause) != 1) {
    if (gs.paused == 1) pause_menu_step(gs);
    return;
  }
  if (gs.paused == 0) {
    // A closing overlay must finish before the menu can open again.
    if (gs.game_over == 0 && gs.pause_overlay == 0) {
      play(gs, se_decide);
      stop_all_music(gs);
      stop_all_sounds(gs);
      gs.pause_overlay = 1;
      gs.paused = 1;
      pause_menu_step(gs);
    }
  } else if (gs.pause_overlay == 1) {
    pause_menu_back(gs);
  } else {
    pause_menu_step(gs);
  }
}

void bomb_trigger(GameState& gs) {
  const bool may_bomb = hold(gs, gs.input.btn_bomb) == 1 && gs.paused == 0 && gs.player_state < kPlayerRespawning &&
                        gs.game_over == 0 && gs.bomb_active == 0;
  if (may_bomb && gs.dialogue.talking == 0 && gs.bombs > 0) {
    play(gs, se_bomb);
    gs.bombs -= 1;
    gs.bomb_active = 1;
    gs.point_value = std::max(gs.point_value - 750, 10000);
    note_run_mark(gs, true);
    bomb_step(gs);
  } else if (gs.bomb_active == 1) {
    bomb_step(gs);
  }
}

void boss_clocks(GameState& gs) {
  if (gs.active_slot <= 0) return;
  BossSlot& boss = gs.boss_slots[gs.active_slot];
  if (boss.finished != 0) return;
  boss_timer_tick(gs, boss);
  if (boss.attack_kind == 1) {
    spell_clock_tick(gs, boss);
    bonus_decay(gs, boss);
  }
}

// Empties the bullet, shot and item tables without a trace: a cleared story
// run leaves the game with its last items still out, and a run, above all a
// watched one, must not start with what an earlier one left.
void empty_object_tables(GameState& gs) {
  for_each_live_slot(gs.bullet_table, [&](int32_t slot) { gs.bullet_table.vacate(slot); });
  for_each_live_slot(gs.shot_table, [&](int32_t slot) { gs.shot_table.vacate(slot); });
  for_each_live_slot(gs.item_table, [&](int32_t slot) { gs.item_table.vacate(slot); });
  gs.bullet_count = gs.shot_count = gs.item_count = 0;
}

}  // namespace

void reset_run(GameState& gs) {
  // The title theme ends as a run begins.
  stop_all_music(gs);
  empty_object_tables(gs);
  static_cast<RunState&>(gs) = RunState{};
  static_cast<PlayerState&>(gs) = PlayerState{};
  static_cast<DrawCounters&>(gs) = DrawCounters{};
  gs.overlay_menus = OverlayMenuState{};
  for (BossSlot& boss : gs.boss_slots) boss = BossSlot{};
  boss_setup(gs);
  gs.active_slot = 0;
  gs.fade_in_level = 0;
  gs.fade_out_level = 0;
  gs.encounter = EncounterState{};
  gs.dialogue = DialogueState{};
  reset_behaviour_signals(gs);
  gs.run_log = RunLog{};

  gs.player_x = 224;
  gs.player_y = 348;
  if (in_practice(gs)) begin_practice(gs);
  gs.hiscore = in_practice(gs) ? 0 : read_cell(kScoreFile, score_cell(gs.character, gs.difficulty));

  read_play_counts(gs.save, gs.character);
  read_play_frames(gs.save);
  gs.save.play_count = saturating_increment(gs.save.play_count);
  write_cell(kFlagsFile, kFlagPlayCountA + gs.character, gs.save.play_count);
  start_clear_tally(gs);

  for_each_live_slot(gs.effect_table, [&](int32_t slot) { gs.effect_table[slot]->done = 1; });
}

void update_frame(GameState& gs) {
  gs.run_log.frame += 1;
  const InputState& in = gs.input;
  if (!frozen(gs)) {
    const int32_t slow = hold(gs, in.btn_slow);
    if (slow > 0) gs.slow_mode = 1;
    if (slow == 0) gs.slow_mode = 0;
    update_objects(gs);
  }
  game_over_check(gs);
  pause_key(gs);
  if (gs.game_over == 1) game_over_menu_step(gs);
  bomb_trigger(gs);

  // During dialogue the player moves but does not fire.
  if (hold(gs, in.btn_shot) > 0 && gs.paused == 0 && gs.player_state < kPlayerRespawning && gs.game_over == 0 &&
      gs.dialogue.talking != 1)
    fire(gs);
  if (!frozen(gs)) move_player(gs);

  if (gs.score > gs.hiscore) gs.hiscore = gs.score;
  boss_clocks(gs);
  follow_attack_clock(gs);
  catch_up_frame(gs);
  if (!frozen(gs)) gs.save.play_frames = saturating_increment(gs.save.play_frames);
}

void leave_run(GameState& gs, int32_t next_func_state) {
  // Menus are frozen, so the bullets leave no vanish marks.
  sweep_bullets(gs, false, false);
  for_each_live_slot(gs.shot_table, [&](int32_t slot) { delete_shot(gs, gs.shot_table[slot]->id); });
  for_each_live_slot(gs.item_table, [&](int32_t slot) { delete_item(gs, gs.item_table[slot]->id); });
  gs.music_fade = 0;
  gs.music_faded = 0;
  gs.func_state = next_func_state;
  leave_practice(gs);
  gs.overlay_menus.pause_locks.leave_ticks = 0;
  gs.overlay_menus.game_over_locks.leave_ticks = 0;
  stop_all_music(gs);
}

void return_to_title(GameState& gs) {
  if (gs.func_state == kSceneGame) leave_run(gs, kSceneFrontEnd);
  gs.func_state = kSceneFrontEnd;
  reset_menu_state(gs.menu);
  // A watched story clear comes here after its clear has shown the results.
  if (gs.clear_summary.shown == 1) {
    open_results_screen(gs);
  } else {
    gs.menu.menu_screen = kMenuMain;
  }
  gs.practice_mode = 0;
  gs.practice_attack = 0;
}

void close_pause_menu(GameState& gs) {
  if (gs.encounter.music_started == 1) snd_play(gs.assets.bgm[1], kPlayLoop, 0);
  gs.pause_overlay = 2;
  gs.paused = 0;
}
