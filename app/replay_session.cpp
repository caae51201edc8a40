/*
 * Records every run and plays kept runs back, around the passes of the main loop. At a run's
 * set-up pass, replay_before_pass resets the per-run counters, starts a recording unless a run is
 * being watched, and seeds the generator from the replay. After each pass, replay_after_pass
 * either appends button changes and check values, or compares them and ends the watch. While
 * watching, copies of the whole GameState and the generator state are kept as snapshots. Jumps and
 * seeks restore one of these and play on undrawn. Save writes are off from start_watching until
 * stop_watching.
 */
#include "app/replay_session.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "app/game_state.h"
#include "app/quick_start.h"
#include "app/replay_texts.h"
#include "app/state_check.h"
#include "frontend/screens.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "shooter/run.h"

namespace {

// A fresh seed per run from the session's generator, so that a run is
// decided by its own seed and buttons, whatever came before it.
uint64_t draw_run_seed() {
  // The first draw is shifted up 31 bits and the second is ORed in below it.
  const auto high = static_cast<uint64_t>(sys_rand(0x7FFFFFFF));
  return high << 31 | static_cast<uint64_t>(sys_rand(0x7FFFFFFF));
}

// Indexed in the same order as Replay::tables, so t must be 0 to 3.
int32_t* table_toggles(GameState& gs, int t) {
  int32_t* const toggles[4] = {&gs.bullet_half, &gs.shot_half, &gs.item_half, &gs.effect_half};
  return toggles[t];
}

void begin_recording(ReplaySession& s, GameState& gs) {
  Replay& r = s.replay;
  // Clears the previous run's inputs, checks and marks.
  r = Replay{};
  r.run.set = true;
  r.run.practice_mode = gs.practice_mode;
  r.run.practice_attack = gs.practice_attack;
  r.run.difficulty = gs.difficulty;
  r.run.character = gs.character;
  // A practice_mode 1 run fixes the first attack and keeps its practice set-up; any other run
  // takes the default set-up.
  r.run.story_first_attack = gs.practice_mode == 1 ? 18 : gs.automation.story_first_attack;
  r.run.setup = gs.practice_mode == 1 ? gs.practice_setup : PracticeSetup{};
  r.invincible = gs.automation.invincible;
  for (int t = 0; t < 4; ++t) r.tables[t] = *table_toggles(gs, t);
  button_holds(gs.input, r.holds);
  // replay_before_pass seeds the generator with this right after, so the recorded run and any
  // watch of it draw the same numbers.
  r.seed = draw_run_seed();
  // Room for a long run's changes and checks, so that recording seldom allocates.
  r.inputs.reserve(4096);
  r.checks.reserve(1024);
  s.recording = true;
}

// The run's attack and score after a pass in the game; cleared once its end
// step was reached (a cleared story run leaves the game on the next pass).
void note_result(ReplayResult& seen, const GameState& gs) {
  seen.attack = gs.boss_slots[1].attack_no;
  seen.score = gs.score;
  // Nothing resets ending during a run, so kCleared sticks while later passes still update the
  // attack and the score.
  if (gs.encounter.step == 300) seen.ending = RunEnding::kCleared;
}

// Ends the recording; the run is kept when it ended through the game.
ReplayStep finish_recording(ReplaySession& s, const GameState& gs, std::string& message) {
  s.recording = false;
  // Frames count from 0, so a run whose last pass was frame 1199 is 1200 frames long.
  s.replay.frames = s.frame + 1;
  s.replay.marks.assign(gs.run_log.marks, gs.run_log.marks + gs.run_log.count);
  ReplayResult& result = s.replay.result;
  // The ending pass itself is never noted, so these are the attack and score of the last pass
  // spent in the game.
  result = s.last_seen;
  // A run that was not cleared is lost when game_over is 1, and otherwise it was left.
  if (result.ending != RunEnding::kCleared) result.ending = gs.game_over == 1 ? RunEnding::kLost : RunEnding::kLeft;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string error;
  const std::string path = keep_replay(s.folder, s.replay, local, error);
  message = path.empty() ? error : path;
  return path.empty() ? ReplayStep::kKeepFailed : ReplayStep::kKept;
}

constexpr int32_t kSpeeds[] = {1, 2, 4, 8};
constexpr int kSeekBatch = 240;             // game frames a drawn frame while seeking
constexpr size_t kAttackSnapshotRoom = 32;  // more than a run has attacks
constexpr size_t kMostSnapshots = 160;

void show_view(ReplaySession& s, GameState& gs) {
  // Shows frame + 1, the number of passes played so far.
  gs.replay_view = {s.watching ? 1 : 0, s.speed, s.paused ? 1 : 0, s.frame + 1};
}

// After a watched pass that stayed in the game: a snapshot at each attack's
// start and every kSnapshotEvery frames within one, each frame once.
void take_snapshot(ReplaySession& s, const GameState& gs) {
  const int32_t attack = gs.boss_slots[1].attack_no;
  const bool attack_start = attack != s.last_attack;
  s.last_attack = attack;
  // With kSnapshotEvery at 600, time snapshots fall on frames 0, 600, 1200 and so on, plus one at
  // each change of attack.
  if (!attack_start && s.frame % kSnapshotEvery != 0) return;
  // After a jump back, frames are played again; skipping any frame not past the last snapshot
  // keeps the vector sorted by frame, which jump_back, jump_on and seek_to_frame rely on.
  if (!s.snapshots.empty() && s.snapshots.back().frame >= s.frame) return;
  // Time snapshots leave room for the attack starts still to come.
  const size_t room = s.snapshots.capacity() - s.snapshots.size();
  // For example, with a capacity of 160, time snapshots stop at 128 taken, leaving the last 32 for
  // attack starts.
  if (room == 0 || (!attack_start && room <= kAttackSnapshotRoom)) return;
  // In place: the state is too large for a temporary on the stack.
  ReplaySnapshot& snap = s.snapshots.emplace_back();
  snap.frame = s.frame;
  snap.attack = attack;
  snap.attack_start = attack_start;
  snap.held = s.held;
  snap.next_input = s.next_input;
  snap.next_check = s.next_check;
  snap.last_seen = s.last_seen;
  snap.rand = sys_rand_state();
  snap.state = gs;
}

void restore_snapshot(ReplaySession& s, GameState& gs, const ReplaySnapshot& snap) {
  gs = snap.state;
  // The generator is restored with the state so that the passes after the restore draw what they
  // drew before.
  sys_set_rand_state(snap.rand);
  s.frame = snap.frame;
  s.held = snap.held;
  s.next_input = snap.next_input;
  s.next_check = snap.next_check;
  s.last_seen = snap.last_seen;
  s.last_attack = snap.attack;
  s.seeking = false;
  show_view(s, gs);
}

// A button pressed since the last look: with buttons_before 0b0100 and held 0b0110, only bit 1
// counts.
bool pressed(const ReplaySession& s, uint32_t held, int button) { return ((held & ~s.buttons_before) >> button) & 1u; }

}  // namespace

void start_watching(ReplaySession& s, GameState& gs, const Replay& replay, const std::string& file, int32_t speed) {
  set_save_writes(false);
  // quick_start sets up the run first, then the file's invincibility, table toggles and button
  // counters replace what it set.
  quick_start(gs, replay.run);
  gs.automation.invincible = replay.invincible;
  for (int t = 0; t < 4; ++t) *table_toggles(gs, t) = replay.tables[t];
  set_button_holds(gs.input, replay.holds);
  s.replay = replay;
  s.watched_file = file;
  s.watching = true;
  s.from_menu = false;
  s.recording = false;
  s.speed = speed;
  s.seek_frame = -1;
  s.paused = s.step = s.seeking = s.keys_seen = false;
  s.last_attack = -1;
  s.snapshots.clear();
  // For example, a 36000-frame replay reserves 36000 / 600 + 32 = 92 snapshots, never more than
  // 160.
  s.snapshots.reserve(
      std::min<size_t>(static_cast<size_t>(replay.frames / kSnapshotEvery) + kAttackSnapshotRoom, kMostSnapshots));
  show_view(s, gs);
}

void watch_buttons(ReplaySession& s, GameState& gs, uint32_t held) {
  if (!s.keys_seen) {
    // The decide that chose the replay may still be held.
    s.buttons_before = held;
    s.keys_seen = true;
    return;
  }
  if (pressed(s, held, kKeyPause)) return stop_watching(s, gs);
  // Up and down move one place in kSpeeds and stop at either end.
  const int32_t* const speed = std::find(std::begin(kSpeeds), std::end(kSpeeds), s.speed);
  if (pressed(s, held, kKeyUp) && speed + 1 < std::end(kSpeeds)) s.speed = speed[1];
  if (pressed(s, held, kKeyDown) && speed > std::begin(kSpeeds)) s.speed = speed[-1];
  if (pressed(s, held, kKeyShot)) s.paused = !s.paused;
  if (pressed(s, held, kKeyBomb)) s.step = s.paused = true;
  if (pressed(s, held, kKeyLeft)) jump_back(s, gs);
  if (pressed(s, held, kKeyRight)) jump_on(s, gs);
  s.buttons_before = held;
  show_view(s, gs);
}

int watch_passes(ReplaySession& s) {
  // A seek ahead goes in batches of at most 240: 500 frames ahead runs 240, 240, then 20.
  if (s.seek_frame > s.frame) return static_cast<int>(std::min<int64_t>(kSeekBatch, s.seek_frame - s.frame));
  if (s.seeking) return kSeekBatch;
  if (!s.paused) return s.speed;
  const bool step = s.step;
  s.step = false;
  return step ? 1 : 0;
}

void jump_back(ReplaySession& s, GameState& gs) {
  const ReplaySnapshot* target = nullptr;
  for (const ReplaySnapshot& snap : s.snapshots)
    if (snap.attack_start && (snap.frame + 60 < s.frame || !target)) target = &snap;
  if (target) restore_snapshot(s, gs, *target);
}

void jump_on(ReplaySession& s, GameState& gs) {
  for (const ReplaySnapshot& snap : s.snapshots) {
    if (snap.attack_start && snap.frame > s.frame) {
      restore_snapshot(s, gs, snap);
      return;
    }
  }
  // No snapshot lies ahead yet, so the watch plays on undrawn until the attack number changes.
  s.seeking = true;
}

void seek_to_frame(ReplaySession& s, GameState& gs, int64_t frame) {
  const ReplaySnapshot* from = nullptr;
  for (const ReplaySnapshot& snap : s.snapshots)
    if (snap.frame <= frame) from = &snap;
  // Only a target behind the current frame restores a snapshot; a target ahead plays on from where
  // the watch stands.
  if (frame < s.frame && from) restore_snapshot(s, gs, *from);
  s.seek_frame = frame;
}

bool watch_before_fall(ReplaySession& s, GameState& gs, int32_t k) {
  const std::vector<RunMark>& marks = s.replay.marks;
  const RunMark* fall = nth_fall(marks.data(), static_cast<int32_t>(marks.size()), k);
  if (!fall) return false;
  // The frame is clamped at 0: a fall at frame 500 seeks to 320, and one at frame 100 seeks to 0.
  seek_to_frame(s, gs, std::max<int64_t>(0, fall->frame - kWatchBeforeFall * 60));
  return true;
}

void replay_before_pass(ReplaySession& s, GameState& gs) {
  if (gs.func_state != kSceneGameSetUp) return;
  // Starts at -1 so that the set-up pass becomes frame 0.
  s.frame = -1;
  s.held = 0;
  s.next_input = s.next_check = 0;
  s.last_seen = ReplayResult{};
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
    // A change is recorded only when the buttons differ, and always at frame 0, so the inputs
    // begin with the set-up pass's buttons.
    if (held != s.held || s.frame == 0) r.inputs.push_back({s.frame, held});
    s.held = held;
    if (s.frame % kCheckEvery == 0 || ended) r.checks.push_back({s.frame, state_check(gs)});
    if (!ended) note_result(s.last_seen, gs);
    return ended ? finish_recording(s, gs, message) : ReplayStep::kGoOn;
  }
  s.held = held;
  const bool last = s.frame + 1 == r.frames;
  const bool checked = s.next_check < r.checks.size() && r.checks[s.next_check].frame == s.frame;
  // A watch also fails when the run leaves the game at a different frame from the recording,
  // either earlier or not at its last frame.
  if ((checked && r.checks[s.next_check++].value != state_check(gs)) || ended != last) {
    message = s.from_menu ? replay_text_with_number(gs, ReplayText::kNoLongerMatches, s.frame)
                          : "this replay no longer matches the game at frame " + std::to_string(s.frame);
    return ReplayStep::kMismatch;
  }
  if (!last) {
    note_result(s.last_seen, gs);
    // Seeking ends at the first pass whose attack number differs from the previous pass.
    if (s.seeking && gs.boss_slots[1].attack_no != s.last_attack) s.seeking = false;
    take_snapshot(s, gs);
    show_view(s, gs);
    return ReplayStep::kGoOn;
  }
  stop_watching(s, gs);
  return ReplayStep::kWatchEnded;
}

void stop_watching(ReplaySession& s, GameState& gs, const std::string& message) {
  s.watching = false;
  s.seek_frame = -1;
  s.seeking = false;
  s.snapshots.clear();
  gs.replay_view = ReplayView{};
  set_save_writes(true);
  return_to_title(gs);
  // Only a watch chosen in the replay menu goes back to it, with the message; any other watch
  // stays at the title.
  if (!s.from_menu) return;
  open_replay_menu(gs, message, s.watched_file);
  // The Escape that left, still down, reads as a fresh press on the menu.
  gs.menu.decide_lock = 1;
  gs.menu.decide_lock_frames = 0;
}
