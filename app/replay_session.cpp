#include "app/replay_session.h"

#include <ctime>

#include "app/game_state.h"
#include "app/quick_start.h"
#include "app/state_check.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "shooter/run.h"

namespace {

// A fresh seed per run from the session's generator, so that a run is
// decided by its own seed and buttons, whatever came before it.
uint64_t draw_run_seed() {
  const auto high = static_cast<uint64_t>(sys_rand(0x7FFFFFFF));
  return high << 31 | static_cast<uint64_t>(sys_rand(0x7FFFFFFF));
}

int32_t* table_toggles(GameState& gs, int t) {
  int32_t* const toggles[4] = {&gs.bullet_half, &gs.shot_half, &gs.item_half, &gs.effect_half};
  return toggles[t];
}

void begin_recording(ReplaySession& s, GameState& gs) {
  Replay& r = s.replay;
  r = Replay{};
  r.run.set = true;
  r.run.practice_mode = gs.practice_mode;
  r.run.practice_attack = gs.practice_attack;
  r.run.difficulty = gs.difficulty;
  r.run.character = gs.character;
  r.run.story_first_attack = gs.practice_mode == 1 ? 18 : gs.automation.story_first_attack;
  r.invincible = gs.automation.invincible;
  for (int t = 0; t < 4; ++t) r.tables[t] = *table_toggles(gs, t);
  button_holds(gs.input, r.holds);
  r.seed = draw_run_seed();
  // Room for a long run's changes and checks, so that recording seldom allocates.
  r.inputs.reserve(4096);
  r.checks.reserve(1024);
  s.recording = true;
}

// Ends the recording; the run is kept when it ended through the game.
ReplayStep finish_recording(ReplaySession& s, std::string& message) {
  s.recording = false;
  s.replay.frames = s.frame + 1;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string error;
  const std::string path = keep_replay(s.folder, s.replay, local, error);
  message = path.empty() ? error : path;
  return path.empty() ? ReplayStep::kKeepFailed : ReplayStep::kKept;
}

}  // namespace

void start_watching(ReplaySession& s, GameState& gs, const Replay& replay, const std::string& file) {
  set_save_writes(false);
  quick_start(gs, replay.run);
  gs.automation.invincible = replay.invincible;
  for (int t = 0; t < 4; ++t) *table_toggles(gs, t) = replay.tables[t];
  set_button_holds(gs.input, replay.holds);
  s.replay = replay;
  s.watched_file = file;
  s.watching = true;
  s.recording = false;
}

void replay_before_pass(ReplaySession& s, GameState& gs) {
  if (gs.func_state != kSceneGameSetUp) return;
  s.frame = -1;
  s.held = 0;
  s.next_input = s.next_check = 0;
  if (!s.watching) begin_recording(s, gs);
  sys_srand(s.replay.seed);
}

uint32_t watched_buttons(ReplaySession& s) {
  const std::vector<InputScript::Entry>& inputs = s.replay.inputs;
  const int64_t frame = s.frame + 1;
  uint32_t held = s.held;
  while (s.next_input < inputs.size() && inputs[s.next_input].frame <= frame) held = inputs[s.next_input++].held;
  return held;
}

ReplayStep replay_after_pass(ReplaySession& s, GameState& gs, uint32_t held, std::string& message) {
  if (!s.recording && !s.watching) return ReplayStep::kGoOn;
  s.frame += 1;
  const bool ended = gs.func_state != kSceneGame;
  Replay& r = s.replay;
  if (s.recording) {
    if (held != s.held || s.frame == 0) r.inputs.push_back({s.frame, held});
    s.held = held;
    if (s.frame % kCheckEvery == 0 || ended) r.checks.push_back({s.frame, state_check(gs)});
    return ended ? finish_recording(s, message) : ReplayStep::kGoOn;
  }
  s.held = held;
  const bool last = s.frame + 1 == r.frames;
  const bool checked = s.next_check < r.checks.size() && r.checks[s.next_check].frame == s.frame;
  if ((checked && r.checks[s.next_check++].value != state_check(gs)) || ended != last) {
    message = "this replay no longer matches the game at frame " + std::to_string(s.frame);
    return ReplayStep::kMismatch;
  }
  if (!last) return ReplayStep::kGoOn;
  stop_watching(s, gs);
  return ReplayStep::kWatchEnded;
}

void stop_watching(ReplaySession& s, GameState& gs) {
  s.watching = false;
  set_save_writes(true);
  return_to_title(gs);
}
