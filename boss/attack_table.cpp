/*
 * Holds the fixed data of the 23 attacks and the lookups on it. kAttacks gives each attack's kind,
 * hit points and seconds per character, end rule, backdrop flag and up to three drop groups, built
 * with small constexpr helpers. kParams holds tuning rows keyed by attack, a set of difficulty
 * bits and a character, and attack_params copies the first matching row into AttackParams.
 * attack_gauge picks a gauge layout from the attack's kind, its number and practice mode.
 */
#include "boss/attack_table.h"

namespace {

using enum AttackEnd;
using enum DropShape;

constexpr DropGroup at_point(int32_t kind, double x, double y) {
  return {.shape = point, .kind = kind, .x = x, .y = y};
}
// Only an x offset can be given, so the item sits level with the boss.
constexpr DropGroup at_boss(int32_t kind, double dx = 0) { return {.shape = offset, .kind = kind, .x = dx}; }
constexpr DropGroup ring_of(int32_t kind, int32_t count, double radius, double step) {
  // first stays 0, so the ring starts at angle 0.
  return {.shape = ring, .kind = kind, .count = count, .radius = radius, .step = step};
}
// `count` times: one `kind` at (radius, first + i step), then one `kind2` at (radius2, i step).
constexpr DropGroup rings_of(int32_t count, double step, int32_t kind, double radius, double first, int32_t kind2,
                             double radius2) {
  return {.shape = ring_pair,
          .kind = kind,
          .count = count,
          .radius = radius,
          .first = first,
          .step = step,
          .kind2 = kind2,
          .radius2 = radius2};
}
// Position fields stay 0; drop_items scatters these around the boss at drop time.
constexpr DropGroup square_of(int32_t kind, int32_t count) { return {.shape = square, .kind = kind, .count = count}; }

// Item kinds: 0 score, 1 small power, 2 large power, 3 full power, 4 bomb, 5 life.
// clang-format off
constexpr AttackRow kAttacks[24] = {
    {},
    /* 1 */ {kSpellCard, {6000, 6000}, {150, 150}, 155, beat_or_time, true, {}},
    /* 2 */ {kSpellCard, {3000, 3000}, {65, 65}, 0, time_only, true, {at_point(3, 194, 240), at_point(5, 254, 240)}},
    /* 3 */ {kSpellCard, {3500, 5000}, {70, 120}, 0, beat_or_time, true, {square_of(0, 50)}},
    /* 4 */ {kNonSpell, {1850, 1850}, {40, 40}, 0, beat_or_time, false, {}},
    /* 5 */ {kSpellCard, {2500, 2500}, {70, 70}, 75, beat_or_time, false,
             {ring_of(0, 20, 50, 18), at_boss(2, -15), at_boss(4, 15)}},
    /* 6 */ {kNonSpell, {2100, 2100}, {40, 40}, 0, beat_or_time, false, {}},
    /* 7 */ {kSpellCard, {2500, 2500}, {70, 70}, 0, beat_or_time, false, {rings_of(8, 45, 1, 50, 22.5, 0, 50)}},
    /* 8 */ {kNonSpell, {2100, 2100}, {40, 40}, 0, beat_or_time, false, {}},
    /* 9 */ {kSpellCard, {2850, 2850}, {60, 60}, 0, beat_or_time, false,
             {rings_of(6, 60, 1, 50, 30, 0, 80), at_boss(5)}},
    /* 10 */ {kNonSpell, {2100, 2100}, {40, 40}, 0, beat_or_time, false, {}},
    /* 11 */ {kSpellCard, {2000, 2000}, {70, 70}, 0, beat_or_time, false,
              {square_of(0, 20), square_of(1, 8), at_boss(2)}},
    /* 12 */ {kNonSpell, {1400, 1400}, {40, 40}, 0, beat_or_time, false, {}},
    /* 13 */ {kSpellCard, {3000, 3000}, {70, 70}, 0, beat_or_time, false,
              {rings_of(4, 90, 1, 50, 45, 0, 50), at_boss(4)}},
    /* 14 */ {kNonSpell, {1300, 1300}, {40, 40}, 0, beat_or_time, false, {}},
    /* 15 */ {kSpellCard, {2000, 2000}, {80, 80}, 0, beat_or_time_fails, false, {ring_of(0, 8, 50, 45), at_boss(2)}},
    /* 16 */ {kNonSpell, {900, 900}, {40, 40}, 0, beat_or_time, false, {}},
    /* 17 */ {kSpellCard, {1800, 1800}, {70, 70}, 0, beat_or_time_fails, false, {rings_of(8, 45, 1, 50, 22.5, 0, 50)}},
    /* 18 */ {kNonSpell, {600, 600}, {40, 40}, 0, beat_or_time, false, {}},
    /* 19 */ {kSpellCard, {3000, 3000}, {65, 65}, 0, time_only, true, {}},
    /* 20 */ {kSpellCard, {3500, 3500}, {58, 58}, 0, time_only, true, {}},
    /* 21 */ {kSpellCard, {8000, 8000}, {150, 150}, 0, beat_or_time, true, {}},
    /* 22 */ {kSpellCard, {9000, 9000}, {150, 150}, 0, beat_or_time, true, {}},
    /* 23 */ {kSpellCard, {3500, 3500}, {58, 58}, 0, time_only, true, {}},
};
// clang-format on

// Difficulties a parameter row applies to, as bits.
constexpr int32_t E = 1 << 1, N = 1 << 2, H = 1 << 3, L = 1 << 4, Any = E | N | H | L | 1 << 5;
// A row with this value matches any character; any other row matches only that exact character
// number.
constexpr int32_t kEitherCharacter = -1;

struct ParamRow {
  int32_t attack;
  // A row applies to difficulty d when bit d is set. Easy to Lunatic are bits 1 to 4, and Any adds
  // bit 5, which only difficulty 5 reaches.
  int32_t difficulties;
  int32_t character;
  // Nine values per row. attack_params leaves P[9..19] at 0, and values left out of a row's braces
  // are 0 as well.
  double p[9];
};

// The first match wins. Example: attack 5 on difficulty 2 matches the E | N row and gets {120,
// 240, 0.5, 0.1, 8}. Attack 3 has separate rows for characters 0 and 1. Attack 19's Any row is the
// only one with values on difficulty 5.
constexpr ParamRow kParams[] = {
    {1, E, kEitherCharacter, {30, 22, 15}},
    {1, N, kEitherCharacter, {120, 80, 20, 34, 1, 90, 10}},
    {2, E, kEitherCharacter, {60, 120, 30, 2, 45, 3, 150, 2, 200}},
    {2, N, kEitherCharacter, {60, 120, 30, 3, 45, 4, 150, 4, 200}},
    {2, H, kEitherCharacter, {60, 120, 15, 3, 45, 4, 120, 4, 200}},
    {2, L, kEitherCharacter, {45, 120, 15, 3, 30, 4, 90, 4, 200}},
    {3, E, 0, {3, 150, 30, 18, 3, 128}},
    {3, N, 0, {3, 135, 30, 36, 4, 96}},
    {3, H, 0, {2, 135, 30, 36, 5, 76.8}},
    {3, L, 0, {1, 0, 30, 24, 6, 64}},
    {3, E, 1, {3, 0.4, 240, 300, 10, 18, 1.5}},
    {3, N, 1, {3, 0.4, 120, 150, 8, 15, 1.5}},
    {3, H, 1, {3, 0.5, 120, 150, 5, 9, 2.25}},
    {3, L, 1, {3, 0.6, 120, 150, 5, 9, 3}},
    {4, E, kEitherCharacter, {1, 1, 1}},
    {4, N, kEitherCharacter, {10, 1, 1}},
    {4, H, kEitherCharacter, {15, 1, 3}},
    {4, L, kEitherCharacter, {20, 2, 5}},
    {5, E | N, kEitherCharacter, {120, 240, 0.5, 0.1, 8}},
    {5, H, kEitherCharacter, {90, 240, 0.5, 0.1, 8}},
    {5, L, kEitherCharacter, {60, 240, 0.5, 0.1, 8}},
    {6, E, kEitherCharacter, {6, 30, 20}},
    {6, N, kEitherCharacter, {10, 72, 20}},
    {6, H, kEitherCharacter, {15, 72, 20}},
    {6, L, kEitherCharacter, {20, 72, 20}},
    {7, E, kEitherCharacter, {60, 1, 0, 0, 1}},
    {7, N, kEitherCharacter, {30, 1, 0, 0, 1}},
    {7, H, kEitherCharacter, {23, 1, 1, 0.5, 1}},
    {7, L, kEitherCharacter, {20, 1, 2, 1, 1}},
    {8, E, kEitherCharacter, {0, 0, 12}},
    {8, N | H, kEitherCharacter, {0, 0, 20}},
    {8, L, kEitherCharacter, {0, 0, 13}},
    {9, E, kEitherCharacter, {5, 10, 10, 265, 365, 400}},
    {9, N, kEitherCharacter, {5, 10, 10, 265, 365, 340}},
    {9, H | L, kEitherCharacter, {3, 10, 6, 218, 263, 248}},
    {10, E, kEitherCharacter, {6, 15, 55}},
    {10, N, kEitherCharacter, {2, 45, 45}},
    {10, H, kEitherCharacter, {2, 45, 30}},
    {10, L, kEitherCharacter, {2, 45, 28}},
    {11, E, kEitherCharacter, {60, 3, 8, 60}},
    {11, N, kEitherCharacter, {90, 3, 10, 60}},
    {11, H, kEitherCharacter, {60, 3, 12, 30}},
    {11, L, kEitherCharacter, {30, 3, 16, 0}},
    {12, E, kEitherCharacter, {6, 1.6, 0.5}},
    {12, N, kEitherCharacter, {10, 1.6, 0.5}},
    {12, H, kEitherCharacter, {8, 1.6, 0.5}},
    {12, L, kEitherCharacter, {20, 1.6, 0.75}},
    {13, E, kEitherCharacter, {2, 30, 100, 48}},
    {13, N, kEitherCharacter, {2, 15, 50, 48}},
    {13, H, kEitherCharacter, {4, 30, 100, 48}},
    {13, L, kEitherCharacter, {4, 15, 50, 55}},
    {14, E, kEitherCharacter, {15, 3, 0.5}},
    {14, N, kEitherCharacter, {30, 2, 0.5}},
    {14, H, kEitherCharacter, {40, 1.75, 1}},
    {14, L, kEitherCharacter, {60, 1, 1}},
    {15, E, kEitherCharacter, {120, 6, 0.75, 1, 0, 1}},
    {15, N, kEitherCharacter, {120, 6, 1.09, 1.5, 0.5, 0}},
    {15, H, kEitherCharacter, {120, 6, 1.5, 2, 0.5, 0}},
    {15, L, kEitherCharacter, {75, 6, 1.89, 2.5, 0.5, 2}},
    {16, E, kEitherCharacter, {12}},
    {16, N, kEitherCharacter, {24}},
    {16, H | L, kEitherCharacter, {36}},
    {17, E, kEitherCharacter, {5, 1, 5, 27.5, 22.5}},
    {17, N, kEitherCharacter, {5, 1, 5, 22.5, 17.5}},
    {17, H, kEitherCharacter, {4, 1, 5, 22.5, 17.5}},
    {17, L, kEitherCharacter, {3, 1, 5, 22.5, 17.5}},
    {18, E, kEitherCharacter, {8, 45, 8, 45}},
    {18, N, kEitherCharacter, {12, 30, 12, 30}},
    {18, H, kEitherCharacter, {12, 30, 18, 20}},
    {18, L, kEitherCharacter, {30, 12, 24, 15}},
    {19, Any, kEitherCharacter, {180, 30, 1, 4, 180}},
};

// Character 1 reads the second entry; any other value reads the first.
int32_t by_character(const int32_t (&values)[2], int32_t character) { return values[character == 1 ? 1 : 0]; }

}  // namespace

const AttackRow* attack_row(int32_t attack_no) {
  return attack_no >= 1 && attack_no <= 23 ? &kAttacks[attack_no] : nullptr;
}

int32_t attack_hp(int32_t attack_no, int32_t character) {
  const AttackRow* row = attack_row(attack_no);
  return row ? by_character(row->hp, character) : 0;
}

int32_t attack_seconds(int32_t attack_no, int32_t character, bool practice) {
  const AttackRow* row = attack_row(attack_no);
  if (!row) return 0;
  // Example: attack 1 in practice runs 155 seconds rather than 150. Attack 2 has practice_seconds
  // 0, so it runs 65 either way.
  return practice && row->practice_seconds != 0 ? row->practice_seconds : by_character(row->seconds, character);
}

AttackParams attack_params(int32_t attack_no, int32_t difficulty, int32_t character) {
  AttackParams params;
  // Difficulties outside 1..5 return all zeros without searching the table.
  if (difficulty < 1 || difficulty > 5) return params;
  for (const ParamRow& row : kParams) {
    // 1 << difficulty selects the row's bit, and the character must match unless the row accepts
    // either.
    const bool matches = row.attack == attack_no && (row.difficulties & 1 << difficulty) != 0 &&
                         (row.character == kEitherCharacter || row.character == character);
    if (!matches) continue;
    for (int k = 0; k < 9; ++k) params.P[k] = row.p[k];
    // Stops at the first match, so a later row for the same attack and difficulty is never read.
    break;
  }
  return params;
}

GaugeLayout attack_gauge(int32_t attack_no, bool practice) {
  // The non-spell's own bar, then the following card's short share of it.
  constexpr GaugeLayout kShared = {0, 72.7, 32, 20, 270.3, 47.7};
  // A single bar of length 318 starting at x 32, with no second share.
  constexpr GaugeLayout kFull = {2, 32, 32, 20, 0, 318};
  const AttackRow* row = attack_row(attack_no);
  if (!row) return {};
  // Example: attack 4, a non-spell, gets style 1 in the shared layout. Attack 5 in a story run
  // gets style 2 in the same layout. Attack 5 in practice, and cards 1, 2 and 19 to 23, get kFull.
  // Only an unknown number yields style 0.
  GaugeLayout g = kShared;
  if (row->kind == kNonSpell) {
    g.style = 1;
  } else if (attack_no >= 3 && attack_no <= 17 && !practice) {
    g.style = 2;
  } else {
    g = kFull;
  }
  return g;
}
