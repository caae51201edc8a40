// The attacks story runs have reached, by difficulty, for the practice list,
// which offers an ordinary attack once it has been reached. They live in a
// text file of ours, Reached.cfg, beside the save files, one line a
// difficulty with the attack numbers reached on it:
//   normal = 18 16 14
// It is read leniently (a line or number it cannot use is passed over) and
// only ever grows: a write merges what the file holds with what is new, and
// replaces the file through a temporary one.
#pragma once

#include <cstdint>
#include <string>

inline constexpr const char* kReachedFile = "Reached.cfg";

struct ReachedAttacks {
  uint32_t by_difficulty[5] = {};  // bit n: attack n (1..18) on difficulty 1..4

  bool operator==(const ReachedAttacks&) const = default;
};

bool attack_reached(const ReachedAttacks& r, int32_t difficulty, int32_t attack);
// false for a difficulty or attack a story run has not (1..4, 1..18).
bool mark_attack_reached(ReachedAttacks& r, int32_t difficulty, int32_t attack);

// What the file holds; nothing for a missing or unusable file.
ReachedAttacks load_reached_attacks(const char* file);
std::string reached_attacks_text(const ReachedAttacks& r);
// Takes what the file holds into `r`, then writes `r` when that adds to the
// file. false, with *why, when the file could not be read or written.
bool store_reached_attacks(const char* file, ReachedAttacks& r, std::string* why = nullptr);
