// What the encounter and the attack framework look up per attack: kind, hit
// points, time, how it ends, its gauge, the items it drops and the tuning
// values of each difficulty. The declared names are spell_name (game texts)
// and the history cells history_cells (save layout).
#pragma once

#include <cstdint>

#include "boss/attack_params.h"

inline constexpr int32_t kSpellCard = 1;
inline constexpr int32_t kNonSpell = 2;

enum class AttackEnd {
  beat_or_time,        // hp or time running out
  beat_or_time_fails,  // the same, and running out of time fails the capture
  time_only,           // survival: only the timer ends it
};

// Where a group of dropped items goes, around the boss at its end.
enum class DropShape {
  none,
  point,      // one item at (x, y) of the screen
  offset,     // one item at the boss plus (x, y)
  ring,       // `count` items at `radius` from the boss, from `first` degrees in steps of `step`
  ring_pair,  // a ring that alternates with a second one (kind2, radius2, first2)
  square,     // `count` items scattered over the 90 x 90 square around the boss
};

struct DropGroup {
  DropShape shape = DropShape::none;
  int32_t kind = 0;
  int32_t count = 1;
  double x = 0, y = 0;
  double radius = 0, first = 0, step = 0;
  int32_t kind2 = 0;
  double radius2 = 0, first2 = 0;
};

struct AttackRow {
  int32_t kind;
  int32_t hp[2];             // by character (A, B)
  int32_t seconds[2];        // by character, in a story run
  int32_t practice_seconds;  // 0: as in a story run
  AttackEnd end;
  bool backdrop;       // loads the backdrop portrait when declared
  DropGroup drops[3];  // story runs only
};

// Attacks 1..23; nullptr for any other number.
const AttackRow* attack_row(int32_t attack_no);

int32_t attack_hp(int32_t attack_no, int32_t character);
int32_t attack_seconds(int32_t attack_no, int32_t character, bool practice);

// The tuning values of an attack on a difficulty (1..5) for a character;
// all 0 where the table has no row.
AttackParams attack_params(int32_t attack_no, int32_t difficulty, int32_t character);

struct GaugeLayout {
  int32_t style;  // 0: the attack has no gauge
  double x1, x2, y, len1, len2;
};

// Non-spells show their own bar before the following card's share; the
// story's cards 3..17 continue that bar, and the rest use the full length.
GaugeLayout attack_gauge(int32_t attack_no, bool practice);
