// Where a run went wrong: every lost cushion and every bomb, with the attack
// it happened in, the second of that attack, and the game frame a replay of
// the run finds it at. Kept for the results and game-over strips and the
// replay's list of falls; no part of play.
#pragma once

#include <cstdint>

struct RunMark {
  int64_t frame = 0;   // game frames since the run's set-up pass
  int32_t attack = 0;  // the boss's attack number
  int32_t tenths = 0;  // the attack's clock, in tenths of a second
  int32_t bomb = 0;    // 1 a bomb, 0 a lost cushion
};

inline constexpr int32_t kMostRunMarks = 96;  // a run keeps its first 96 marks

struct RunLog {
  int64_t frame = 0;  // the frame in progress
  // The boss's timer as the attack in progress began: the first attack of a
  // story run begins as the opening dialogue ends, which its timer counted.
  int32_t attack_origin = 0;
  int32_t count = 0;
  RunMark marks[kMostRunMarks];
};

struct GameState;
// The attack's clock in tenths of a second: frames since its script began.
int32_t attack_tenths(const GameState& gs);
// Each game frame once the clocks have ticked: keeps the attack's origin.
void follow_attack_clock(GameState& gs);
void note_run_mark(GameState& gs, bool bomb);
// The k-th lost cushion (k from 1) among the marks; nullptr when there are
// fewer.
const RunMark* nth_fall(const RunMark* marks, int32_t count, int32_t k);
