// The six save files and where each value lives in them.
#pragma once

#include <cstdint>

inline constexpr const char* kConfigFile = "Config.svd";
inline constexpr const char* kPadConfigFile = "PadConfig.svd";
inline constexpr const char* kScoreFile = "Score.svd";
inline constexpr const char* kFlagsFile = "Flags.svd";
inline constexpr const char* kSpellsFile = "Spells.svd";
inline constexpr const char* kSpellPracticeFile = "SpellP.svd";

// Config.svd (8-byte cells).
inline constexpr int kCfgBgmVolume = 0;
inline constexpr int kCfgSeVolume = 1;

// Volumes lie on a grid of 20 steps from silent to full.
inline constexpr double kVolumeStep = 12.75;
inline constexpr double kVolumeMax = 255.0;
// The grid point nearest a volume, so a damaged cell is shown, stepped and
// written as a volume the settings can reach; not a number, or infinite,
// reads as full.
double nearest_volume(double volume);

// Flags.svd.
inline constexpr int kFlagPlayCountA = 0;    // + character
inline constexpr int kFlagClearCountA = 2;   // + character
inline constexpr int kFlagPlayFrames = 4;
inline constexpr int kFlagClearedMarks = 5;  // 8 cells: A on 1..4, then B on 1..4
inline constexpr int kFlagHardClearA = 14;   // + character: a clear on difficulty 2 or higher
inline constexpr int kFlagBigSales = 16;     // such a clear with 65,000,000 or more
inline constexpr int kFlagUnlockFirst = 14;  // practice_unlock 1..5 are cells 14..18

inline constexpr int kSpellHistoryCells = 161;     // Spells.svd cells 0..160
inline constexpr int kPracticeHistoryCells = 181;  // SpellP.svd cells 0..180

// character 0 = A, 1 = B; difficulty 1..4.
constexpr int score_cell(int character, int difficulty) { return character * 4 + difficulty - 1; }
constexpr int cleared_mark_cell(int character, int difficulty) {
  return kFlagClearedMarks + character * 4 + difficulty - 1;
}

// Spell card number 1..10 of a story attack (17, 15, ..., 3, then 2, 1), 0 for others.
constexpr int spell_number_of_attack(int attack_no) {
  if (attack_no == 1) return 10;
  if (attack_no == 2) return 9;
  if (attack_no >= 3 && attack_no <= 17 && attack_no % 2 == 1) return (19 - attack_no) / 2;
  return 0;
}

// The story attack of spell card number 1..10: the inverse of the above.
constexpr int attack_of_spell_number(int s) { return s == 10 ? 1 : s == 9 ? 2 : 19 - 2 * s; }

// The number a card goes by in the practice list, the records and the
// replay list: "No.N" with N = 4 (s - 1) + difficulty for story card s, 40 + e
// for extra card e; 0 for an attack that is no card.
constexpr int card_list_number(int attack_no, int difficulty) {
  if (attack_no >= 19 && attack_no <= 23) return 40 + attack_no - 18;
  const int s = spell_number_of_attack(attack_no);
  return s == 0 ? 0 : 4 * (s - 1) + difficulty;
}

struct HistoryCells {
  int challenge;
  int capture;
};

// Cells of a card's challenge and capture counts. Story cards use the same
// cells in Spells.svd and SpellP.svd; the extra cards (attacks 19..23) exist
// only in SpellP.svd and ignore the difficulty. {0, 0} for a non-card.
constexpr HistoryCells history_cells(int attack_no, int difficulty, int character) {
  if (attack_no >= 19 && attack_no <= 23) {
    const int e = attack_no - 18;
    return {160 + e + 10 * character, 165 + e + 10 * character};
  }
  const int s = spell_number_of_attack(attack_no);
  if (s == 0) return {0, 0};
  const int base = 4 * (s - 1) + difficulty;
  return {40 * (2 * character) + base, 40 * (2 * character + 1) + base};
}

// Raises practice_unlock 4 and 5 from the practice capture counts: the
// better of the two characters' counts of captured cards (of 45) decides.
// unlock[1..5] holds Flags.svd cells 14..18 on entry; index 0 is unused.
void apply_practice_unlock_rule(int32_t unlock[6], const int32_t practice_history[kPracticeHistoryCells]);
