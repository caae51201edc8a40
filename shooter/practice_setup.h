// How a practice run begins: at a second of its attack, at a speed, with the
// cushions, bombs and power the player chose. The defaults are the practice
// run the list has always started; any other choice makes a run that is
// played and kept as a replay but counts in no record or history.
#pragma once

#include <cstdint>

inline constexpr int32_t kGameSpeeds[] = {100, 75, 50};  // percent of 60 game frames a second
inline constexpr int32_t kMostLives = 8;  // cushions, the one in play counted, as many as the side panel shows
inline constexpr int32_t kMostBombs = 6;  // as many as the side panel shows
inline constexpr int32_t kPowerSteps[] = {100, 200, 300, 400};  // hundredths

struct PracticeSetup {
  int32_t from_second = 0;   // the attack's clock on the first frame the player plays
  int32_t game_speed = 100;  // one of kGameSpeeds
  int32_t lives = 1;
  int32_t bombs = 0;
  int32_t power = 0;  // hundredths; 0: what practice gives the attack

  bool operator==(const PracticeSetup&) const = default;
};

// The power a practised attack starts with unless another is chosen: what a
// story run brings to it.
double practice_power(int32_t attack);
// The power a run so set up starts with.
double setup_power(const PracticeSetup& s, int32_t attack);
// The latest second of the attack a practice run may start at.
int32_t last_start_second(int32_t attack, int32_t character);
// Whether a run so set up counts in the save files: from the attack's start,
// at full speed, with practice's own cushions, bombs and power.
bool setup_counts(const PracticeSetup& s, int32_t attack);
// "" when the setup is one a practice run of `attack` may start with, else
// what is wrong with it.
const char* setup_fault(const PracticeSetup& s, int32_t attack, int32_t character);
