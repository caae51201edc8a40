/*
 * Keeps one bitmask of reached story attacks 1..18 for each difficulty 1..4, and converts it to
 * and from "difficulty = n n n" lines. parse sends each line named after a difficulty through
 * read_attacks, which passes every whole-number word to mark_attack_reached, so out-of-range
 * numbers drop silently. store_reached_attacks reads the current file first, ORs its bits into the
 * caller's set and writes only when the merged set differs from the file, so the file only gains
 * attacks.
 */
#include "save/reached_attacks.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "save/text_file.h"

namespace {

// Index 0 is empty so that index d matches difficulty d; only indices 1..4 are ever compared or
// written.
constexpr const char* kDifficultyNames[5] = {"", "easy", "normal", "hard", "lunatic"};
constexpr int32_t kLastStoryAttack = 18;

// Guards every bit operation: with attack at most 18, the shift always stays inside the 32-bit
// mask.
bool story_place(int32_t difficulty, int32_t attack) {
  return difficulty >= 1 && difficulty <= 4 && attack >= 1 && attack <= kLastStoryAttack;
}

// The attack numbers of one line, separated by blanks; a word that is no
// story attack is passed over.
void read_attacks(std::string_view text, ReachedAttacks& r, int32_t difficulty) {
  while (!text.empty()) {
    // Blanks, tabs and commas all separate words, so "18,16 14" yields three words.
    const size_t blank = text.find_first_of(" \t,");
    const std::string_view word = text.substr(0, blank);
    int32_t attack = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), attack);
    // Only a word that is wholly a number counts: for "16x", end stops short of the word's end,
    // and an empty word fails to parse.
    if (error == std::errc{} && end == word.data() + word.size()) mark_attack_reached(r, difficulty, attack);
    // Blanks after a separator are trimmed, so ", " between two numbers does not produce an empty
    // word.
    text = blank == std::string_view::npos ? std::string_view{} : trim_blanks(text.substr(blank + 1));
  }
}

ReachedAttacks parse(std::string_view text) {
  ReachedAttacks r;
  for_each_line(text, [&](std::string_view line) {
    std::string_view name, value;
    if (!split_option_line(line, name, value)) return;
    // A name matching no difficulty leaves the line unused; a repeated difficulty line adds its
    // attacks to those already marked.
    for (int32_t d = 1; d <= 4; ++d)
      if (name == kDifficultyNames[d]) read_attacks(value, r, d);
  });
  return r;
}

}  // namespace

bool attack_reached(const ReachedAttacks& r, int32_t difficulty, int32_t attack) {
  // The range check comes first, so a bad difficulty never indexes by_difficulty and a bad attack
  // is never used as a shift.
  return story_place(difficulty, attack) && (r.by_difficulty[difficulty] >> attack) & 1u;
}

bool mark_attack_reached(ReachedAttacks& r, int32_t difficulty, int32_t attack) {
  if (!story_place(difficulty, attack)) return false;
  r.by_difficulty[difficulty] |= 1u << attack;
  return true;
}

ReachedAttacks load_reached_attacks(const char* file) { return parse(read_own_text_file(file).value_or("")); }

std::string reached_attacks_text(const ReachedAttacks& r) {
  std::string text = "# Attacks reached in story runs, by difficulty: the practice list offers them.\n";
  for (int32_t d = 1; d <= 4; ++d) {
    // Every difficulty gets a line, an empty one as "easy ="; bits 14, 16 and 18 on difficulty 2
    // give "normal = 18 16 14".
    text += std::string(kDifficultyNames[d]) + " =";
    // In the order a story run meets them.
    for (int32_t attack = kLastStoryAttack; attack >= 1; --attack)
      if (attack_reached(r, d, attack)) text += " " + std::to_string(attack);
    text += "\n";
  }
  return text;
}

bool store_reached_attacks(const char* file, ReachedAttacks& r, std::string* why) {
  // A missing file reads as empty text and so merges as nothing reached; only an unusable file
  // stops the store.
  const std::optional<std::string> current = read_own_text_file(file, why);
  if (!current) return false;
  const ReachedAttacks kept = parse(*current);
  for (int32_t d = 1; d <= 4; ++d) r.by_difficulty[d] |= kept.by_difficulty[d];
  // r now holds the union, even when the write below fails; equal to the file's set means nothing
  // new, and the file is left untouched.
  if (r == kept) return true;
  return replace_own_text_file(file, reached_attacks_text(r), why);
}
