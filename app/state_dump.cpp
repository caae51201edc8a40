/*
 * Builds a flat JSON object of the game's counters and writes it to a file opened beforehand. It
 * covers the run, the player, boss slot 1 and its attack in progress, the signal values, the table
 * counts, replay watching and the controls pages. Numbers go through JsonObject::add, which prints
 * them with %.17g. add_raw takes text that is already JSON: quoted strings, arrays, null and
 * seconds written as d.d. Keys appear in the order of the add calls.
 */
#include "app/state_dump.h"

#include <cstdio>

#include "app/game_speed.h"
#include "app/game_state.h"
#include "frontend/screens.h"

namespace {

// %.17g gives enough digits for a double to read back as the same value, and a whole number prints
// without a point: 3.0 prints as 3.
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

struct JsonObject {
  std::string text = "{";
  void add_raw(const char* name, const std::string& value) {
    // The first member, while text is still just "{", gets no comma. Each later one is preceded by
    // ",\n". Every member sits on its own line, indented by two spaces.
    text += text.size() > 1 ? ",\n  \"" : "\n  \"";
    text += name;
    text += "\": " + value;
  }
  void add(const char* name, double value) { add_raw(name, number(value)); }
  template <size_t N>
  void add(const char* name, const double (&values)[N]) {
    std::string array = "[";
    for (size_t i = 0; i < N; ++i) array += (i > 0 ? ", " : "") + number(values[i]);
    add_raw(name, array + "]");
  }
  std::string close() { return text + "\n}\n"; }
};

// Writes a count of tenths as seconds: 123 becomes "12.3" and 5 becomes "0.5".
std::string tenths_text(int32_t tenths) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d.%d", tenths / 10, tenths % 10);
  return buffer;
}

// The run's lost cushions as [attack, second].
std::string falls_json(const RunLog& log) {
  std::string text = "[";
  // Bomb marks are skipped, so only falls appear. Marks of attack 2 at 45 tenths plus one bomb
  // give [[2, 4.5]].
  for (int32_t i = 0; i < log.count; ++i) {
    const RunMark& m = log.marks[i];
    if (m.bomb) continue;
    text += (text.size() > 1 ? ", [" : "[") + std::to_string(m.attack) + ", " + tenths_text(m.tenths) + "]";
  }
  return text + "]";
}

// Each button's key codes, by the button's name in Options.cfg.
std::string keys_json(const PlayerOptions& o) {
  // Indexed by button number. Keys equal to kNoKey are left out, so a button with no keys shows
  // [].
  static constexpr const char* kNames[kKeyButtonCount] = {"up",   "down", "left", "right", "shot",
                                                          "bomb", "slow", "skip", "pause", "screenshot"};
  std::string text = "{";
  for (int b = 0; b < kKeyButtonCount; ++b) {
    text += std::string(b > 0 ? ", \"" : "\"") + kNames[b] + "\": [";
    bool first = true;
    for (int32_t key : o.keys[b]) {
      if (key == kNoKey) continue;
      text += (first ? "" : ", ") + std::to_string(key);
      first = false;
    }
    text += "]";
  }
  return text + "}";
}

}  // namespace

std::string state_dump_json(const GameState& gs, int64_t passes) {
  JsonObject j;
  j.add("passes", static_cast<double>(passes));
  j.add("func_state", gs.func_state);
  // Any language value other than English is written as "ja".
  j.add_raw("language", gs.player_options.language == kLanguageEnglish ? "\"en\"" : "\"ja\"");
  j.add("menu_screen", gs.menu.menu_screen);
  j.add("cursor", gs.menu.cursor);
  j.add("window_scale", gs.player_options.window_scale);
  j.add("difficulty", gs.difficulty);
  j.add("character", gs.character);
  j.add("practice_mode", gs.practice_mode);
  j.add("practice_attack", gs.practice_attack);
  j.add("score", gs.score);
  j.add("hiscore", gs.hiscore);
  j.add("lives", gs.lives);
  j.add("bombs", gs.bombs);
  j.add("power", gs.power);
  j.add("point_value", gs.point_value);
  j.add("graze", gs.graze);
  j.add("paused", gs.paused);
  j.add("game_over", gs.game_over);
  j.add("player_x", gs.player_x);
  j.add("player_y", gs.player_y);
  j.add("player_state", gs.player_state);
  // Slot 1 is the boss, shown or not.
  const BossSlot& boss = gs.boss_slots[1];
  j.add("encounter_step", gs.encounter.step);
  j.add("active_slot", gs.active_slot);
  j.add("attack_no", boss.attack_no);
  j.add("attack_kind", boss.attack_kind);
  j.add("boss_hp", boss.hp);
  j.add("boss_x", boss.x);
  j.add("boss_y", boss.y);
  j.add("time_left", boss.time_left);
  // The attack's seconds go in unquoted, so they read back as a JSON number.
  j.add_raw("attack_second", tenths_text(attack_tenths(gs)));
  j.add("game_speed", run_speed(gs));
  j.add_raw("falls", falls_json(gs.run_log));
  j.add("catch_up_ms", gs.automation.catch_up_ms);
  j.add("catch_up_cpu_ms", gs.automation.catch_up_cpu_ms);
  // A negative catch-up value means there is none, and it is written as JSON null.
  j.add_raw("catch_up_second", gs.automation.catch_up_tenths < 0 ? "null" : tenths_text(gs.automation.catch_up_tenths));
  j.add("spells_left", boss.spells_left);
  j.add("attacks_done", boss.attacks_done);
  j.add("finished", boss.finished);
  j.add("bonus", boss.bonus);
  j.add("capture_failed", boss.capture_failed);
  // What the attack in progress keeps.
  j.add("phase", boss.phase);
  j.add("frame", boss.frame);
  j.add("work", boss.work);
  j.add("move_state", boss.move_state);
  j.add("invulnerable", boss.invulnerable);
  j.add("pose", boss.pose);
  j.add("pattern_mark", boss.pattern_mark);
  j.add("bullet_signal", boss.bullet_signal);
  j.add("figure_on", boss.figure_on);
  j.add("figure_mode", boss.figure_mode);
  j.add("bonus_frozen", boss.bonus_frozen);
  j.add("result_shown", boss.result_shown);
  j.add("boss_hidden", gs.boss_hidden);
  j.add("words_line", gs.words_line);
  j.add("flash_active", gs.flash_active);
  j.add("gauge_count", gs.gauge_count);
  j.add("circle_state", gs.circle_state);
  j.add("circle_x", gs.circle_x);
  j.add("circle_y", gs.circle_y);
  j.add("zone_choice", gs.zone_choice);
  j.add("zone_release", gs.zone_release);
  j.add("wave_stage", gs.wave_stage);
  j.add("push_angle", gs.push_angle);
  j.add("stack_y", gs.stack_y);
  j.add("talking", gs.dialogue.talking);
  j.add("bullet_count", gs.bullet_count);
  j.add("shot_count", gs.shot_count);
  j.add("item_count", gs.item_count);
  j.add("effect_count", gs.effect_count);
  j.add("bullet_peak", gs.automation.bullet_peak);
  // The replays menu's row count and message are only asked for while that screen is shown.
  // Elsewhere they are written as 0 and false.
  j.add("replay_entries",
        gs.func_state == kSceneFrontEnd && gs.menu.menu_screen == kMenuReplays ? replay_menu_rows() : 0);
  j.add("replay_note",
        gs.func_state == kSceneFrontEnd && gs.menu.menu_screen == kMenuReplays && replay_menu_has_message());
  j.add("watching", gs.replay_view.watching);
  j.add("replay_speed", gs.replay_view.speed);
  j.add("replay_frame", static_cast<double>(gs.replay_view.frame));
  // The guide page is reported only while the controls page is shown, and as 0 otherwise.
  // guide_demo_frame is reported in every case.
  j.add("controls_page", gs.controls.page == kControlsShown ? 1 : 0);
  j.add("guide_page", gs.controls.page == kControlsShown ? gs.controls.guide_page : 0);
  j.add("guide_demo_frame", gs.controls.guide_demo_frame);
  j.add_raw("keys", keys_json(gs.player_options));
  return j.close();
}

// The file is closed even when the write falls short. The result is true only if every byte was
// written and fclose succeeded, so an error on the final flush is also reported.
bool write_state_dump(std::FILE* file, const GameState& gs, int64_t passes) {
  const std::string json = state_dump_json(gs, passes);
  const bool written = std::fwrite(json.data(), 1, json.size(), file) == json.size();
  return std::fclose(file) == 0 && written;
}
