#include "boss/encounter.h"

#include "app/file_note.h"

#include "app/game_state.h"
#include "boss/attack_step.h"
#include "boss/attack_table.h"
#include "boss/dialogue.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "save/save_folder.h"
#include "save/save_layout.h"
#include "shooter/music.h"

namespace {

// The practice run's closing delay counts in the value that also pulses the
// menus' highlight.
int32_t& post_frames(GameState& gs) { return gs.blink_alpha; }

bool in_practice(const GameState& gs) { return gs.practice_mode == 1; }

void start_dialogue(GameState& gs, int32_t no) {
  dialogue_start(gs, no, -140, 98, 128, 128);
  gs.dialogue.talking = 1;
}

// Step 0.
void begin_encounter(GameState& gs) {
  post_frames(gs) = 0;
  gs.blink_rising = 0;
  if (in_practice(gs)) {
    start_boss_music(gs);
    gs.encounter.step = 60;
  }
}

// The spell cards among attacks 1..last: those still to come when `last` is up.
int32_t spell_cards_through(int32_t last) {
  int32_t count = 0;
  for (int32_t no = 1; no <= last; ++no) count += attack_row(no)->kind == kSpellCard ? 1 : 0;
  return count;
}

// A story run started further on (automation): the attacks before `first`
// count as done, and the opening dialogue as over.
void skip_to_attack(GameState& gs, int32_t first) {
  BossSlot& b = gs.boss_slots[1];
  b.attack_no = first;
  b.attacks_done = 18 - first;
  b.spells_left = spell_cards_through(first);
  gs.dialogue.done = 1;
}

// Step 60.
void set_boss_up(GameState& gs) {
  boss_setup(gs);
  if (in_practice(gs)) {
    gs.boss_slots[1].attack_no = gs.practice_attack;
    gs.encounter.step = 70;
    // The opening attack practised alone comes without its dialogue.
    if (gs.practice_attack == 18) gs.dialogue.done = 1;
  } else if (gs.automation.story_first_attack < 18) {
    skip_to_attack(gs, gs.automation.story_first_attack);
  }
}

// The practice list offers an ordinary attack once a story run has reached
// it on that difficulty. A watched replay reaches nothing.
void note_reached(GameState& gs, int32_t attack) {
  const AttackRow* row = attack_row(attack);
  if (!save_writes_enabled() || !row || row->kind != kNonSpell) return;
  if (attack_reached(gs.reached, gs.difficulty, attack)) return;
  mark_attack_reached(gs.reached, gs.difficulty, attack);
  const std::string file = beside_saves(kReachedFile);
  std::string why;
  if (store_reached_attacks(file.c_str(), gs.reached, &why)) return;
  sys_log_error(("could not save the attack reached in " + file + ": " + why).c_str());
  show_file_note(gs, UiText::kReachedNotSaved, file);
}

// Step 70: the gauge and the tuning values of the attack in progress, its
// script (or the opening dialogue before attack 18), and the end of the fight.
void attack_loop(GameState& gs) {
  gs.active_slot = 1;
  BossSlot& b = gs.boss_slots[1];
  b.engaged = 1;
  DialogueState& d = gs.dialogue;
  const bool opening = b.attack_no == 18;
  if (opening && d.talking == 0 && d.done == 0) start_dialogue(gs, 0);
  // A run that skipped the opening dialogue missed the line that starts the music.
  if (!opening && gs.encounter.music_started == 0 && gs.paused == 0) start_boss_music(gs);

  AttackParams params;
  if (!opening || d.done == 1) {
    const GaugeLayout g = attack_gauge(b.attack_no, in_practice(gs));
    if (g.style != 0) {
      b.gauge_style = g.style;
      gauge_setup(b, g.x1, g.x2, g.y, g.len1, g.len2);
    }
    params = attack_params(b.attack_no, gs.difficulty, gs.character);
    if (!in_practice(gs) && b.finished == 0) note_reached(gs, b.attack_no);
  }

  if (d.talking == 1) {
    dialogue_step(gs);
  } else {
    attack_step(gs, params);
  }

  EncounterState& e = gs.encounter;
  if (b.finished == 1) {
    e.hold = 0;
    post_frames(gs) = 0;
    if (in_practice(gs)) e.step = 110;
  } else {
    e.hold = 1;
  }
}

// Step 110, practice only: 90 frames after the card the run ends.
void practice_delay(GameState& gs) {
  if (frozen(gs)) return;
  post_frames(gs) += 1;
  if (post_frames(gs) >= 90) gs.encounter.step = 300;
}

// Step 180.
void closing_dialogue(GameState& gs) {
  DialogueState& d = gs.dialogue;
  if (d.talking == 0 && d.done == 0) start_dialogue(gs, 1);
  dialogue_step(gs);
  gs.encounter.hold = d.done == 1 ? 0 : 1;
}

void write_clear_records(GameState& gs) {
  const int32_t c = gs.character, d = gs.difficulty;
  if (gs.score == gs.hiscore) write_cell(kScoreFile, score_cell(c, d), gs.score);
  gs.save.clear_count = saturating_increment(gs.save.clear_count);
  write_cell(kFlagsFile, kFlagClearCountA + c, gs.save.clear_count);
  write_cell(kFlagsFile, kFlagPlayFrames, gs.save.play_frames);
  write_cell(kFlagsFile, cleared_mark_cell(c, d), 1);
  if (d > 1) {
    write_cell(kFlagsFile, kFlagHardClearA + c, 1);
    if (gs.score > 64999999) write_cell(kFlagsFile, kFlagBigSales, 1);
  }
}

// Step 300. A cleared story run fades the music out for 120 frames, records
// the clear and returns to the title; a practice run opens its closing menu.
// Returns true when the run has been left.
bool run_end(GameState& gs) {
  if (in_practice(gs)) {
    // The value written does not change while the closing menu is open, so once is enough.
    if (gs.lives != 0) {
      write_cell(kFlagsFile, kFlagPlayFrames, gs.save.play_frames);
      gs.lives = 0;
    }
    return false;
  }
  EncounterState& e = gs.encounter;
  e.hold = 1;
  if (gs.paused == 1) return false;
  fade_music_step(gs, gs.assets.bgm[1], 120);
  e.end_frames += 1;
  if (e.end_frames < 120) return false;
  write_clear_records(gs);
  take_clear_summary(gs);
  gs.music_fade = 0;
  gs.music_faded = 0;
  gs.func_state = kSceneFrontEnd;
  stop_all_music(gs);
  snd_set_volume(gs.assets.bgm[1], 255);
  reset_menu_state(gs.menu);
  open_results_screen(gs);
  gs.encounter = EncounterState{};
  return true;
}

}  // namespace

void start_boss_music(GameState& gs) {
  if (snd_is_playing(gs.assets.bgm[1]) != 1) snd_play(gs.assets.bgm[1], kPlayLoop, 1);
  gs.encounter.music_started = 1;
}

void boss_setup(GameState& gs) {
  BossSlot& b = gs.boss_slots[1];
  b = BossSlot{};
  b.x = 224;
  b.y = -200;
  b.attack_no = 18;
  b.spells_left = 10;
  b.second_frames = 60;
  b.bonus = 11000000;
  b.cutin_dark = 128;
}

void gauge_setup(BossSlot& b, double x1, double x2, double y, double len1, double len2) {
  b.gauge_x1 = x1;
  b.gauge_x2 = x2;
  b.gauge_y = y;
  b.gauge_len1 = len1;
  b.gauge_len2 = len2;
  b.gauge_colour1 = 0;
  b.gauge_colour2 = 1;
}

void encounter_update(GameState& gs) {
  EncounterState& e = gs.encounter;
  switch (e.step) {
    case 0:
      begin_encounter(gs);
      break;
    case 60:
      set_boss_up(gs);
      break;
    case 70:
      attack_loop(gs);
      break;
    case 110:
      if (in_practice(gs)) practice_delay(gs);
      break;
    case 150:
      dialogue_reset(gs);
      break;
    case 180:
      closing_dialogue(gs);
      break;
    case 300:
      if (run_end(gs)) return;
      break;
    default:
      break;
  }
  // The story's steps count on by themselves once the screen has faded in.
  if (gs.fade_in_level >= 255 && e.hold == 0 && !frozen(gs)) e.step += 1;
}
