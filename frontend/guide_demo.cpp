/*
 * Runs the guide's demos. A single Demo kept for the program's life holds the script of the page
 * last seen, a GameState of its own, its own image slots and a saved random state. guide_demo_step
 * loads a page's script when guide_page changes, rebuilds the game through start_demo at frame 0,
 * including each time the frame count reaches the script's length, then plays one frame with the
 * script's buttons as the only input. draw_guide_demo_frame draws that game and copies its
 * playfield into an off-screen picture, which draw_guide_demo_view stretches into the guide's
 * rectangle. Each step, start and draw runs inside a Sandbox, which swaps in the demo's random
 * state and turns save writes off for its lifetime, then puts the live ones back.
 */
#include "frontend/guide_demo.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/game_state.h"
#include "boss/encounter.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "save/save_file.h"
#include "shooter/item.h"
#include "shooter/items.h"
#include "shooter/run.h"

namespace {

// Where the playfield sits in the full frame; it is grabbed from there at this size.
constexpr int kFieldX = 32, kFieldY = 16, kFieldW = 384, kFieldH = 448;
// The size of the buffer a script is read into, passed to the read as its limit.
constexpr int kMaxScriptBytes = 1 << 16;

struct Demo {
  std::unique_ptr<GameState> state;
  GuideDemoScript script;
  int32_t page = 0;  // whose demo is loaded; 0 none
  // True only once a script for a page 1..kGuidePages has loaded and parsed; the other functions
  // check it before touching state.
  bool usable = false;
  RandState rand{};
  // Its own game images (of `character`): loading into a slot lets go of
  // what it held, which must never be the live game's. No sound: its slots
  // stay empty.
  AssetSlots assets;
  // -1 matches no script character, so the first start loads its images.
  int32_t character = -1;
  int32_t view = 0;  // the playfield's copy
};

// A function-local static, built on first use and shared by every function here.
Demo& demo() {
  static Demo d;
  return d;
}

// While a demo plays, the session's generator and the save files are the
// live game's, left exactly as they were.
class Sandbox {
 public:
  // Saves the live generator state and the save-writes flag, then turns writes off and installs
  // the demo's state.
  explicit Sandbox(RandState& own) : own_(own), live_(sys_rand_state()), writes_(save_writes_enabled()) {
    set_save_writes(false);
    sys_set_rand_state(own_);
  }
  // Storing the advanced state back into own_ lets the next sandbox continue the demo's sequence
  // where this one stopped.
  ~Sandbox() {
    own_ = sys_rand_state();
    sys_set_rand_state(live_);
    set_save_writes(writes_);
  }
  // A copy would restore the live state and flag a second time.
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

 private:
  RandState& own_;
  RandState live_;
  bool writes_;
};

bool load_script(int page, GuideDemoScript& out) {
  // Static, so the buffer stays off the stack and is reused by each load.
  static char text[kMaxScriptBytes];
  const std::string path = guide_demo_path(page);
  const int size = fs_read_asset(path.c_str(), text, kMaxScriptBytes);
  std::string error;
  // A negative size means the read failed; only the bytes read reach the parser.
  if (size >= 0 && parse_guide_demo(std::string(text, size), path, out, error)) return true;
  sys_log_error((size < 0 ? path + ": cannot read the guide's demo\n" : error + "\n").c_str());
  return false;
}

void start_demo(const GameState& gs, Demo& d) {
  const GuideDemoScript& script = d.script;
  // Images reload only when the character changes, since loading into a slot lets go of what it
  // held.
  if (d.character != script.run.character) {
    load_game_images(d.assets, script.run.character);
    d.character = script.run.character;
  }
  std::copy(std::begin(gs.assets.font), std::end(gs.assets.font), d.assets.font);
  // The backdrop portrait carries over from the last demo state into the fresh one; 0 on the first
  // start.
  const int32_t backdrop = d.state ? d.state->backdrop_portrait : 0;
  d.state = std::make_unique<GameState>();
  GameState& s = *d.state;
  s.assets = d.assets;
  s.backdrop_portrait = backdrop;
  s.player_options = gs.player_options;
  s.save = gs.save;
  s.func_state = kSceneGame;
  s.difficulty = script.run.difficulty;
  choose_player_character(s, script.run.character);
  s.practice_mode = script.run.practice_mode;
  s.practice_attack = script.run.practice_attack;
  s.automation.story_first_attack = script.run.story_first_attack;
  s.automation.invincible = static_cast<int32_t>(script.invincible);
  // Resets the button script's reading fields, so each rerun reads it from its start.
  d.script.buttons.next = 0;
  d.script.buttons.current = 0;

  Sandbox sandbox(d.rand);
  sys_srand(static_cast<uint64_t>(script.seed));  // the demo's own generator, kept by the sandbox
  reset_run(s);
  // Each override applies only when set; -1 keeps what reset_run gave. Power is in hundredths: 150
  // gives 1.50.
  if (script.lives >= 0) s.lives = static_cast<int32_t>(script.lives);
  if (script.bombs >= 0) s.bombs = static_cast<int32_t>(script.bombs);
  if (script.power >= 0) s.power = script.power / 100.0;
  for (size_t row = 0; row < script.items.size(); ++row) {
    const auto [kind, count] = script.items[row];
    for (int64_t i = 0; i < count; ++i) {
      // Spreads a row evenly: count 3 puts items at 32 + 384 * 1/4 = 128, then 224 and 320; each
      // row sits 24 pixels below the one before, from y 120.
      const double x = kFieldX + kFieldW * (i + 1.0) / (count + 1.0);
      spawn_item(s, s.assets.img_item[kind], static_cast<int32_t>(kind), x, 120 + 24.0 * row, -3, 90, 0.05, 10);
    }
  }
}

}  // namespace

// Starts from defaults, a practice run of attack 18, so entries a file leaves out keep them;
// read_entries passes each line to the callback, which returns an empty string on success or the
// error text.
bool parse_guide_demo(const std::string& text, const std::string& file, GuideDemoScript& out, std::string& error) {
  out = GuideDemoScript{};
  out.run.set = true;
  out.run.practice_mode = 1;
  out.run.practice_attack = 18;
  struct Number {
    const char* name;
    int64_t* value;
    int64_t min, max;
  };
  // Single-number entries share one path: a name, where it goes and its allowed range.
  const Number numbers[] = {
      {"seed", &out.seed, 0, INT64_MAX}, {"length", &out.length, 1, 36000}, {"lives", &out.lives, 0, 8},
      {"bombs", &out.bombs, 0, 8},       {"power", &out.power, 0, 400},     {"invincible", &out.invincible, 0, 1},
  };
  return read_entries(text, file, error, [&](const std::string& first, std::istringstream& words) -> std::string {
    std::string a, b, extra;
    // 'run' takes exactly one word; an extra word fails it.
    if (first == "run") return words >> a && !(words >> extra) ? read_start(a, out.run) : "'run' needs one run";
    for (const Number& n : numbers) {
      if (first != n.name) continue;
      // A missing or out-of-range value, or a word after it, gives the same message with the
      // range.
      if (!(words >> a) || !parse_whole_number(a, n.min, n.max, *n.value) || words >> extra)
        return "'" + first + "' needs a number from " + std::to_string(n.min) + " to " + std::to_string(n.max);
      return "";
    }
    if (first == "items" || first == "hp") {
      const bool items = first == "items";
      GuideDemoScript::ItemRow row{};
      // Both take two numbers; the pointers send them into a new row or into the hp fields, with
      // limits kind 0..kItemLife and count 0..40, or frame 0..36000 and points 0..100000.
      int64_t* values[2] = {items ? &row.kind : &out.hp_frame, items ? &row.count : &out.hp};
      const int64_t max[2] = {items ? int64_t{kItemLife} : 36000, items ? 40 : 100000};
      if (!(words >> a >> b) || !parse_whole_number(a, 0, max[0], *values[0]) ||
          !parse_whole_number(b, 0, max[1], *values[1]) || words >> extra)
        return items ? "'items' needs a kind (0..5) and a count (0..40)" : "'hp' needs a frame and hit points";
      // Each items line adds a row; a later hp line replaces an earlier one.
      if (items) out.items.push_back(row);
      return "";
    }
    // Any other first word is read as a button line, which reports its own errors.
    return read_button_entry(first, words, out.buttons.entries, kButtonCount);
  });
}

std::string guide_demo_path(int page) { return "GameData/guide/page" + std::to_string(page) + ".txt"; }

void guide_demo_step(GameState& gs) {
  Demo& d = demo();
  const int32_t page = gs.controls.guide_page;
  // A new page reloads its script and restarts at frame 0; page 0 or a page past kGuidePages
  // leaves usable false.
  if (page != d.page) {
    d.page = page;
    d.usable = page >= 1 && page <= kGuidePages && load_script(page, d.script);
    gs.controls.guide_demo_frame = 0;
  } else if (d.usable && gs.controls.guide_demo_frame >= d.script.length) {
    gs.controls.guide_demo_frame = 0;
  }
  if (!d.usable) return;
  if (gs.controls.guide_demo_frame == 0) start_demo(gs, d);
  GameState& s = *d.state;
  const int64_t frame = gs.controls.guide_demo_frame;
  Sandbox sandbox(d.rand);
  // No keyboard key is held, so the keys come only from the script's buttons for this frame.
  const uint8_t no_keys[256] = {};
  sample_keys(s.input, no_keys, s.player_options.keys, script_buttons_at(d.script.buttons, frame));
  sample_pad(s.input, 0);
  update_frame(s);
  encounter_update(s);
  // hp_frame -1 never matches a frame, so the boss's points are set only when a script asks, and
  // only while a slot above 0 is active.
  if (frame == d.script.hp_frame && s.active_slot > 0)
    s.boss_slots[s.active_slot].hp = static_cast<int32_t>(d.script.hp);
  gs.controls.guide_demo_frame = static_cast<int32_t>(frame + 1);
}

void draw_guide_demo_frame() {
  Demo& d = demo();
  if (!d.usable || !d.state) return;
  Sandbox sandbox(d.rand);  // drawing may draw numbers of its own
  draw_frame(*d.state);
  // The off-screen picture is made on the first draw and reused afterwards.
  if (d.view == 0) d.view = gfx_make_screen(kFieldW, kFieldH);
  gfx_grab_screen(kFieldX, kFieldY, d.view);
}

void draw_guide_demo_view(int x, int y, int w, int h) {
  const Demo& d = demo();
  if (!d.usable || d.view <= 0) return;
  gfx_set_blend(kBlendNone, 255);
  // Filtering is on only for this scaled copy, then off again for what follows.
  gfx_set_filter(1);
  gfx_draw_stretched(x, y, x + w, y + h, d.view, 0);
  gfx_set_filter(0);
}

const GameState* guide_demo_state() {
  const Demo& d = demo();
  return d.usable ? d.state.get() : nullptr;
}
