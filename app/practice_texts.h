// What the player reads of the practice set-up page, the practice list's
// keys and the strip of where a run went wrong, in Japanese and English.
#pragma once

struct GameState;

enum class PracticeText {
  kListHint,  // the practice list's keys: of shot, slow and bomb
  kHeading,   // the set-up page's English heading and Japanese subtitle
  kSubheading,
  kStartAt,
  kSpeed,
  kCushions,
  kBombs,
  kPower,
  kBegin,
  kSecondsFormat,     // "%d:%02d / %d:%02d": the start and the attack's last second
  kUncounted,         // under the rows when the set-up makes a run that counts in no record
  kPageHint,          // the page's keys: of up and down, left and right, shot and bomb
  kFallsHeading,      // over the strip of the run's attacks
  kFallsLegend,       // what the marks mean
  kFallsCountFormat,  // "%d": lost cushions, on a replay menu row
  kFallWatch,         // the fall picker's choices
  kFallPractise,
  kFallFormat,  // "%s %d.%d": a fall's attack, named as on the replay's row, and second
  kFallHint,    // the fall picker's keys: of left and right, up and down, shot and bomb
  kCount,
};

// In the player's language.
const char* practice_text(const GameState& gs, PracticeText text);
