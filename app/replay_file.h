// A kept run: what it was, how it began, the buttons frame by frame and the
// check values that tell whether the game still plays it the same way.
//
// The file is text, one entry a line ('#' starts a comment):
//   yose-replay 1                    version line, always first
//   run practice:17:4:1              the run, as --start names it
//   seed N                           the generator's seed at the set-up
//   invincible 0|1                   --invincible was on
//   tables B S I E                   slot-search toggles of the four tables
//   holds U D L R SHOT BOMB SLOW SKIP PAUSE   frames each button had been held
//   practice FROM SPEED LIVES BOMBS POWER   how a practice run began (version 3
//                                    on; without it, as practice always began)
//   FRAME [BUTTON ...]               from this frame on exactly these are held
//   check FRAME HEX                  the state's check value after this frame
//   fall|bomb FRAME ATTACK TENTHS    a lost cushion or a bomb: its frame, the
//                                    attack and the attack's clock (version 3
//                                    on, after the checks, in frame order)
//   result ENDING ATTACK SCORE       how the run ended (cleared, lost or left),
//                                    the attack it reached and its score;
//                                    version 2 on, just before the end
//   end FRAMES                       the run's length; nothing follows
// Frame 0 is the pass that sets the run up; frames count every pass.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "shooter/run_log.h"

// Version 1 files, without a result, and version 2, without a practice
// set-up and marks, still play.
inline constexpr int kReplayVersion = 3;
inline constexpr int kCheckEvery = 60;  // frames between check values
inline constexpr size_t kReplaysKept = 50;
// The folder of kept replays, beside the save files.
inline constexpr const char* kReplayFolder = "replays";

struct ReplayCheck {
  int64_t frame;
  uint64_t value;
};

enum class RunEnding : int32_t { kUnknown, kCleared, kLost, kLeft };  // unknown: a version 1 file

// How a run ended, so that a list of replays need not play them.
struct ReplayResult {
  RunEnding ending = RunEnding::kUnknown;
  int32_t attack = 0;  // the boss's attack number when the run ended
  int64_t score = 0;
};

struct Replay {
  int32_t version = kReplayVersion;
  StartChoice run;
  uint64_t seed = 0;
  int32_t invincible = 0;
  int32_t tables[4] = {};  // bullet, shot, item, effect
  int32_t holds[kButtonCount] = {};
  std::vector<InputScript::Entry> inputs;  // changes of the held buttons
  std::vector<ReplayCheck> checks;
  std::vector<RunMark> marks;  // lost cushions and bombs, in frame order
  ReplayResult result;
  int64_t frames = 0;
};

// "cleared", "lost", "left"; "" for kUnknown.
const char* run_ending_name(RunEnding ending);

// Why a file cannot be watched, in a few kinds a player can be told in
// their language (the error text has the details, in English).
enum class ReplayFault : int32_t { kNone, kUnreadable, kEmpty, kNotReplay, kOtherVersion, kCutShort, kBadLine };
struct ReplayDamage {
  ReplayFault fault = ReplayFault::kNone;
  int64_t line = 0;  // the first bad line, for kBadLine
};

std::string replay_text(const Replay& replay);
// false with "FILE:LINE: reason" (or "FILE: reason") in error, and its kind
// in *damage when given.
bool parse_replay(const std::string& text, const std::string& file_name, Replay& out, std::string& error,
                  ReplayDamage* damage = nullptr);
bool load_replay(const std::string& path, Replay& out, std::string& error, ReplayDamage* damage = nullptr);

// "20261213-211530-practice-lunatic-B-card17.replay": date and time, mode,
// difficulty, character and, for practice, the card.
std::string replay_file_name(const Replay& replay, const std::tm& when);
// A practice run of a spell card, named "-cardNN"; one of an ordinary
// attack is named "-attackNN".
bool practised_card(const Replay& replay);
// Writes the replay into `folder` (made if missing) under its name, with
// "-2", "-3", ... for a second one in the same second, then keeps the newest
// kReplaysKept of the files so named, the one written always among them;
// renamed files are the player's.
// Returns the path written, or "" with the reason in error.
std::string keep_replay(const std::string& folder, const Replay& replay, const std::tm& when, std::string& error);
// A name keep_replay gives: such files are in the rotation of kReplaysKept.
bool is_rotation_name(const std::string& file_name);
// Removes the least recently written of the files so named, leaving `keep`
// of them, `spared` (when given) always among them.
void trim_replays(const std::string& folder, size_t keep, const std::string& spared = "");
