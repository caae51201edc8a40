#include "app/program.h"

#include <cstdio>
#include <random>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/quick_start.h"
#include "app/state_dump.h"
#include "platform/platform.h"

namespace {

constexpr const char* kBrushFontPath = "GameData/font/墨流毛筆フォント.ttf";

// Fullscreen unless the player answers No, or no question box can be shown.
bool choose_windowed(const Options& options) {
  if (options.windowed >= 0) return options.windowed == 1;
  return sys_ask_yes_no("スクリーン設定", "フルスクリーンモードで起動しますか？") != 1;
}

uint64_t choose_seed(const Options& options, const InputScript* script) {
  if (options.has_seed) return options.seed;
  if (script && script->has_seed) return script->seed;
  return (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

void save_screenshots(const Options& options, int64_t pass) {
  for (const Options::Screenshot& shot : options.screenshots) {
    if (shot.pass == pass && gfx_save_screenshot(shot.file.c_str()) != 0)
      std::fprintf(stderr, "yose: could not save the screenshot %s\n", shot.file.c_str());
  }
}

}  // namespace

int run_program(const Options& options, InputScript* script) {
  if (choose_windowed(options)) {
    sys_set_title("寄席弾幕　～ Parade of Tumbling Apprentices.");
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

  const uint64_t seed = choose_seed(options, script);
  sys_srand(seed);
  InputRecorder recorder;
  if (!options.record_file.empty() && !recorder_open(recorder, options.record_file, seed))
    std::fprintf(stderr, "yose: cannot write the recording %s\n", options.record_file.c_str());

  static GameState gs;
  gs.automation.invincible = options.invincible ? 1 : 0;
  if (options.start.set) quick_start(gs, options.start);
  int64_t passes = 0;
  uint8_t keys[256];
  while (sys_pump() == 0 && gfx_clear() == 0) {
    if (options.frames >= 0 && passes >= options.frames) break;
    PassInput input{keys, 0};
    if (script) {
      script_key_states(script_buttons_at(*script, passes), keys);
    } else {
      inp_key_states(keys);
      input.pad_bits = inp_pad_state(1);
    }
    bool presented = false;
    const bool go_on = main_loop_pass(gs, input, !options.fast, &presented);
    recorder_pass(recorder, passes, held_buttons(gs.input));
    save_screenshots(options, passes);
    ++passes;
    if (!go_on) break;
  }

  recorder_close(recorder);
  if (!options.dump_file.empty() && !write_state_dump(options.dump_file, gs, passes))
    std::fprintf(stderr, "yose: cannot write the state dump %s\n", options.dump_file.c_str());
  sys_remove_private_font(kBrushFontPath);
  sys_shutdown();
  return 0;
}
