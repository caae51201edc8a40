// The set-up last chosen on the practice set-up page, by attack, kept in a
// text file of ours beside the save files, Practice.cfg, one line an attack:
//   17 = 30 50 3 2 0      start second, speed, cushions, bombs, power (0: the attack's own)
// Read leniently (a line that makes no set-up a practice run may start with
// is passed over) and replaced whole through a temporary file.
#pragma once

#include <cstdint>
#include <string>

#include "shooter/practice_setup.h"

inline constexpr const char* kPracticeChoicesFile = "Practice.cfg";
inline constexpr int32_t kPracticeAttacks = 23;

struct PracticeChoices {
  PracticeSetup by_attack[kPracticeAttacks + 1];  // index: attack 1..23
  bool chosen[kPracticeAttacks + 1] = {};
};

// What the file holds; nothing for a missing or unusable file.
PracticeChoices load_practice_choices(const char* file);
std::string practice_choices_text(const PracticeChoices& c);
// false when the file could not be written (the old one is then untouched).
bool store_practice_choices(const char* file, const PracticeChoices& c, std::string* why = nullptr);
// The attack's last choice, or the plain set-up when none was made.
PracticeSetup chosen_setup(const PracticeChoices& c, int32_t attack);
