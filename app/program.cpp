#include "app/program.h"

#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "app/excerpt.h"
#include "app/file_note.h"
#include "app/focus_pause.h"
#include "app/game_folders.h"
#include "app/game_speed.h"
#include "app/game_state.h"
#include "app/kept_options.h"
#include "app/main_loop.h"
#include "app/player_input.h"
#include "app/quick_start.h"
#include "app/replay_session.h"
#include "app/replay_texts.h"
#include "app/state_dump.h"
#include "app/ui_texts.h"
#include "frontend/key_names.h"
#include "frontend/screens.h"
#include "frontend/settings_texts.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "save/save_folder.h"
#include "shooter/practice_start.h"

namespace {

constexpr const char* kBrushFontPath = "GameData/font/墨流毛筆フォント.ttf";

// Fullscreen unless the player answers No, or no question box can be shown;
// an answer the player asked to keep is kept in Options.cfg and the question
// is not asked again until the settings bring it back.
bool choose_windowed(const Options& options, GameState& gs) {
  PlayerOptions& player = gs.player_options;
  if (options.windowed >= 0) return options.windowed == 1;
  if (player.startup_screen != kStartupAsk) return player.startup_screen == kStartupWindowed;
  int remember = 0;
  QuestionTexts texts{ui_text(player.language, UiText::kStartupCaption),
                      ui_text(player.language, UiText::kStartupQuestion), ui_text(player.language, UiText::kStartupYes),
                      ui_text(player.language, UiText::kStartupNo),
                      settings_text(player.language, SettingsText::kRememberAnswer)};
  // The player's shot and bomb keys answer, as on every screen, and are named.
  for (int i = 0; i < kKeysPerButton; ++i) {
    texts.decide_keys[i] = player.keys[kKeyShot][i];
    texts.back_keys[i] = player.keys[kKeyBomb][i];
  }
  char keys_line[160];
  std::snprintf(keys_line, sizeof keys_line, ui_text(player.language, UiText::kStartupKeys),
                button_key_name(player, kKeyShot), button_key_name(player, kKeyBomb));
  texts.keys_line = keys_line;
  const int answer = sys_ask_yes_no(texts, &remember);
  if (remember && answer >= 0) {
    player.startup_screen = answer == 1 ? kStartupFullscreen : kStartupWindowed;
    keep_player_options(gs);
  }
  return answer != 1;
}

uint64_t choose_seed(const Options& options, const InputScript* script) {
  if (options.has_seed) return options.seed;
  if (script && script->has_seed) return script->seed;
  return (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

volatile std::sig_atomic_t quit_signalled = 0;

void on_quit_signal(int) { quit_signalled = 1; }

// SIGINT and SIGTERM end the program as closing the window does, whatever
// the scene: the main loop looks at the flag before every pass, and no save
// file can block it. A signal ignored when the program started (a background
// job of a script) stays ignored.
void catch_quit_signals() {
  for (int signal : {SIGINT, SIGTERM}) {
    if (std::signal(signal, on_quit_signal) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

// What the automation options write. Each file is opened, or its folder
// checked, before the window opens, so that a path that cannot be written
// stops the program at once; what fails later still ends it with status 2.
struct Outputs {
  InputRecorder recorder;
  std::FILE* dump = nullptr;
  std::FILE* luminance = nullptr;
  std::vector<bool> shot_saved;  // by Options::screenshots entry
};

void report(const std::string& message) { std::fprintf(stderr, "yose: %s\n", message.c_str()); }

std::string shot_option(const Options::Screenshot& shot) {
  return "--screenshot " + std::to_string(shot.pass) + ":" + excerpt(shot.file);
}

// A picture file can be made there: its folder exists and it is no folder.
bool can_create(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::path path(file);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return fs::is_directory(folder, ignored) && !fs::is_directory(path, ignored);
}

bool open_outputs(const Options& options, uint64_t seed, Outputs& out) {
  // No named pipe: it would wait for a reader before the window opens.
  if (!options.record_file.empty() && !recorder_open(out.recorder, options.record_file, seed)) {
    report("--record " + excerpt(options.record_file) + ": cannot write the recording there" +
           not_regular_note(options.record_file));
    return false;
  }
  if (!options.dump_file.empty() && !(out.dump = open_output_stream(options.dump_file.c_str()))) {
    report("--dump-state " + excerpt(options.dump_file) + ": cannot write the state dump there" +
           not_regular_note(options.dump_file));
    return false;
  }
  if (!options.luminance_file.empty() && !(out.luminance = open_output_stream(options.luminance_file.c_str()))) {
    report("--luminance " + excerpt(options.luminance_file) + ": cannot write the brightness there" +
           not_regular_note(options.luminance_file));
    return false;
  }
  for (const Options::Screenshot& shot : options.screenshots) {
    if (!can_create(shot.file)) {
      report(shot_option(shot) + ": cannot write the screenshot there");
      return false;
    }
  }
  out.shot_saved.assign(options.screenshots.size(), false);
  return true;
}

// Before a pass presents: its picture is kept while a screenshot is still
// to come or the brightness check reads every pass. A screenshot of a pass
// that draws nothing (fast-forward) saves the picture last drawn, so every
// drawn one up to it is kept.
void keep_picture_to_read(const Options& options, int64_t pass, const Outputs& out) {
  bool read = out.luminance != nullptr;
  for (const Options::Screenshot& shot : options.screenshots) read = read || shot.pass >= pass;
  if (read) gfx_keep_picture();
}

void save_screenshots(const Options& options, int64_t pass, Outputs& out) {
  for (size_t i = 0; i < options.screenshots.size(); ++i) {
    const Options::Screenshot& shot = options.screenshots[i];
    if (shot.pass != pass) continue;
    out.shot_saved[i] = gfx_save_screenshot(shot.file.c_str()) == 0;
    if (!out.shot_saved[i]) report(shot_option(shot) + ": could not save the screenshot");
  }
}

// One line a pass for the brightness check of an attack: the pass, the
// attack, the bullets alive and those of them appearing (drawn large), the
// playfield's mean luminance in the picture of the pass (-1 when none was
// drawn), and 1 while the screen flash runs (a white disc by design).
void write_luminance(std::FILE* file, GameState& gs, int64_t pass, bool shown) {
  constexpr int kFieldX = 32, kFieldY = 16, kFieldW = 384, kFieldH = 448;
  const double value = shown ? gfx_presented_luminance(kFieldX, kFieldY, kFieldW, kFieldH) : -1;
  int appearing = 0;
  for_each_live_slot(gs.bullet_table, [&](int32_t slot) { appearing += gs.bullet_table[slot]->phase == 1; });
  std::fprintf(file, "%lld %d %d %d %.4f %d\n", static_cast<long long>(pass), gs.boss_slots[1].attack_no,
               gs.bullet_count, appearing, value, gs.flash_active);
}

// Finishes the files; false when any of them is missing or incomplete.
bool close_outputs(const Options& options, const GameState& gs, int64_t passes, Outputs& out) {
  bool complete = true;
  if (!recorder_close(out.recorder)) {
    report("--record " + excerpt(options.record_file) + ": could not write the whole recording");
    complete = false;
  }
  if (out.luminance && (std::ferror(out.luminance) != 0) + (std::fclose(out.luminance) != 0)) {
    report("--luminance " + excerpt(options.luminance_file) + ": could not write the brightness");
    complete = false;
  }
  if (out.dump && !write_state_dump(out.dump, gs, passes)) {
    report("--dump-state " + excerpt(options.dump_file) + ": could not write the state dump");
    complete = false;
  }
  for (size_t i = 0; i < options.screenshots.size(); ++i) {
    if (out.shot_saved[i]) continue;
    complete = false;
    if (options.screenshots[i].pass >= passes)
      report(shot_option(options.screenshots[i]) + ": the game ended after " + std::to_string(passes) +
             " passes, before the screenshot");
  }
  return complete;
}

// While a replay is watched, the player's buttons (or the input script's)
// steer the watching; the pause button, or Escape whatever the layout,
// leaves it.
void watching_buttons(ReplaySession& session, GameState& gs, InputScript* script, int64_t pass) {
  if (script) return watch_buttons(session, gs, script_buttons_at(*script, pass));
  uint8_t live[256];
  inp_key_states(live);
  uint32_t held = buttons_held_now(gs.input, gs.player_options.keys, live, inp_pad_state(1));
  if (live[key::kEscape] == 1) held |= 1u << kKeyPause;
  watch_buttons(session, gs, held);
}

// The buttons of the coming pass: the watched replay's, the script's, or the
// player's, with a pause press when the window lost the focus or the pad was
// unplugged in a run.
void pass_buttons(ReplaySession& session, GameState& gs, InputScript* script, int64_t pass, uint8_t (&keys)[256],
                  PassInput& input, FocusPause& focus) {
  input = PassInput{keys, 0};
  // Both are taken every pass, so that one from a watch is not kept for later.
  const bool focus_lost = sys_take_focus_lost() != 0;
  const bool pad_removed = inp_take_pad_removed() != 0;
  if (session.watching || script) {
    std::memset(keys, 0, sizeof keys);
    input.buttons = session.watching ? watched_buttons(session) & kGameButtons : script_buttons_at(*script, pass);
  } else {
    input = player_pass_input(gs, focus, focus_lost || pad_removed, keys);
  }
}

// A replay chosen in the replay menu starts at the next pass; one that cannot
// be read sends the player back with the reason.
void watch_chosen_replay(ReplaySession& session, GameState& gs) {
  std::string path, error;
  int32_t fall = 0;
  if (!take_watch_request(path, fall)) return;
  Replay replay;
  ReplayDamage damage;
  if (!load_replay(path, replay, error, &damage)) return open_replay_menu(gs, replay_damage_text(gs, damage));
  start_watching(session, gs, replay, path);
  session.from_menu = true;
  if (fall > 0) watch_before_fall(session, gs, fall);
}

// Game frames for the coming drawn frame: a catch-up batch, what the watch
// asks for, or at a slowed speed now and then none.
int game_frames_this_pass(ReplaySession& session, const GameState& gs, SlowPace& slow) {
  if (const int batch = catch_up_passes(gs)) return batch;
  return session.watching ? watch_passes(session) : slowed_passes(gs, slow);
}

}  // namespace

int run_program(const Options& options, InputScript* script, const Replay* replay) {
  catch_quit_signals();
  std::string folder_error;
  if (!settle_game_folders(options, folder_error)) {
    report(folder_error);
    return 2;
  }
  const uint64_t seed = choose_seed(options, script);
  Outputs outputs;
  if (!open_outputs(options, seed, outputs)) return 2;

  // The options come first: the start-up question is asked in their language.
  static GameState gs;
  gs.player_options = load_player_options(beside_saves(kOptionsFile).c_str(),
                                          locale_language(std::getenv("LC_ALL"), std::getenv("LANG")));
  if (options.language >= 0) {
    gs.automation.kept_language = gs.player_options.language;
    gs.player_options.language = options.language;
  }
  sys_set_window_scale(gs.player_options.window_scale);
  if (choose_windowed(options, gs)) {
    sys_set_title(ui_text(gs, UiText::kWindowTitle));
    sys_set_windowed(1);
  }
  sys_set_log(0);
  fs_use_archives(1);
  fs_set_archive_ext("dat");
  sys_add_private_font(kBrushFontPath);

  if (sys_init() == -1) return -1;
  if (gfx_set_target(kBackBuffer) != 0) return -1;
  // Every scene still runs its drawing code, which also keeps some of the
  // game's counters, against a platform that draws nothing.
  if (options.no_draw) gfx_set_drawing(0);

  sys_srand(seed);

  gs.automation.invincible = options.invincible ? 1 : 0;
  ReplaySession session;
  session.folder = beside_saves(kReplayFolder);
  set_replay_folder(session.folder);
  if (replay) {
    start_watching(session, gs, *replay, options.replay_file, options.speed);
    // main() has made sure the run lost that many cushions.
    if (options.from_fall > 0) watch_before_fall(session, gs, options.from_fall);
  } else if (options.start.set) {
    quick_start(gs, options.start);
  } else if (options.start_replays) {
    quick_start_menu(gs);
    open_replay_menu(gs);
  } else if (options.start_guide > 0) {
    quick_start_menu(gs);
    gs.controls.page = kControlsShown;
    gs.controls.guide_page = options.start_guide;
  }
  int64_t passes = 0;
  bool matched = true, going = true;
  FocusPause focus;
  SlowPace slow;
  bool was_catching_up = false;
  int32_t catch_up_began = 0;
  std::clock_t catch_up_cpu_began = 0;
  uint8_t keys[256];
  while (going && !quit_signalled && sys_pump() == 0) {
    if (session.watching) watching_buttons(session, gs, script, passes);
    // A watched replay or a catch-up runs several game frames a drawn frame;
    // a paused watch or a slowed run now and then none, and its frame is still
    // drawn and counted as a pass, so --frames ends a paused watch too.
    const int count = game_frames_this_pass(session, gs, slow);
    const bool catching_up = gs.catching_up == 1;
    if (count == 0) {
      if ((options.frames >= 0 && passes >= options.frames) || gfx_clear() != 0) break;
      if (!options.no_draw) gfx_set_drawing(1);
      keep_picture_to_read(options, passes, outputs);
      main_loop_still_pass(gs, !options.fast);
      save_screenshots(options, passes, outputs);
      ++passes;
      continue;
    }
    for (int i = 0; i < count && going; ++i) {
      // Only the last of them is drawn, and paced.
      const bool drawn = i + 1 == count;
      const bool shown = drawn && draws_pass(options, passes);
      if (!options.no_draw) gfx_set_drawing(shown ? 1 : 0);
      if ((options.frames >= 0 && passes >= options.frames) || gfx_clear() != 0) {
        going = false;
        break;
      }
      replay_before_pass(session, gs);
      PassInput input;
      pass_buttons(session, gs, script, passes, keys, input, focus);
      input.paced = drawn;
      bool presented = false;
      uint32_t held = 0;
      keep_picture_to_read(options, passes, outputs);
      going = main_loop_pass(gs, input, drawn && !options.fast, &presented, &held);
      recorder_pass(outputs.recorder, passes, held);
      save_screenshots(options, passes, outputs);
      if (outputs.luminance) write_luminance(outputs.luminance, gs, passes, shown && presented);
      ++passes;
      std::string message;
      const ReplayStep step = replay_after_pass(session, gs, held & kGameButtons, message);
      if (step == ReplayStep::kKeepFailed) {
        report(message);
        show_file_note(gs, UiText::kReplayNotSaved, "");
      }
      if (step == ReplayStep::kMismatch && session.from_menu) {
        stop_watching(session, gs, message);
      } else if (step == ReplayStep::kMismatch) {
        report(excerpt(options.replay_file) + ": " + message);
        matched = false;
        going = false;
      }
      if (!session.watching) watch_chosen_replay(session, gs);
      if (!session.watching && !catching_up) break;
    }
    // Timed from the end of the run's set-up to the first frame the player plays.
    if (!was_catching_up && gs.catching_up == 1) {
      catch_up_began = sys_now_ms();
      catch_up_cpu_began = std::clock();
    }
    if (was_catching_up && gs.catching_up == 0) {
      gs.automation.catch_up_ms = sys_now_ms() - catch_up_began;
      gs.automation.catch_up_tenths = attack_tenths(gs);
      gs.automation.catch_up_cpu_ms = static_cast<int32_t>((std::clock() - catch_up_cpu_began) * 1000 / CLOCKS_PER_SEC);
    }
    was_catching_up = gs.catching_up == 1;
  }
  if (!options.no_draw) gfx_set_drawing(1);

  const bool complete = close_outputs(options, gs, passes, outputs);
  sys_remove_private_font(kBrushFontPath);
  sys_shutdown();
  return complete && matched ? 0 : 2;
}
