/*
 * Reads and writes the per-attack practice set-ups as text lines of the form "N = a b c d e".
 * Loading runs each line through split_option_line, takes the attack number from the name and five
 * numbers from the value, and keeps the line only when nothing is left over, the attack lies in
 * 1..kPracticeAttacks and setup_fault accepts the set-up for either character. Writing emits only
 * attacks whose chosen flag is set, in ascending order, in the same form the loader reads back.
 */
#include "save/practice_choices.h"

#include <charconv>
#include <string_view>

#include "save/text_file.h"

namespace {

// Skips leading blanks, parses one decimal number and moves text past it, so repeated calls walk a
// value field from left to right; false when no number starts there.
bool read_number(std::string_view& text, int32_t& out) {
  text = trim_blanks(text);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc{}) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

// A set-up any character may start the attack with: the start is checked
// against the later of the two characters' last seconds.
bool usable(const PracticeSetup& s, int32_t attack) {
  return *setup_fault(s, attack, 0) == '\0' || *setup_fault(s, attack, 1) == '\0';
}

}  // namespace

PracticeChoices load_practice_choices(const char* file) {
  PracticeChoices c;
  const std::string text = read_own_text_file(file).value_or("");
  for_each_line(text, [&](std::string_view line) {
    std::string_view name, value;
    int32_t attack = 0;
    PracticeSetup s;
    // The name must be exactly one number: "17 =" passes, while "17x =" or "a =" is dropped
    // because something is left after the number or none is found.
    if (!split_option_line(line, name, value) || !read_number(name, attack) || !trim_blanks(name).empty()) return;
    for (int32_t* field : {&s.from_second, &s.game_speed, &s.lives, &s.bombs, &s.power})
      if (!read_number(value, *field)) return;
    // Words after the fifth number reject the line; the range check runs before usable, so
    // setup_fault and the arrays never see an attack outside 1..23.
    if (attack < 1 || attack > kPracticeAttacks || !trim_blanks(value).empty() || !usable(s, attack)) return;
    // A later line for the same attack replaces an earlier one.
    c.by_attack[attack] = s;
    c.chosen[attack] = true;
  });
  return c;
}

std::string practice_choices_text(const PracticeChoices& c) {
  std::string text =
      "# The practice set-up last chosen for each attack: start second, speed, cushions, bombs, power (0: the "
      "attack's own).\n";
  for (int32_t attack = 1; attack <= kPracticeAttacks; ++attack) {
    if (!c.chosen[attack]) continue;
    const PracticeSetup& s = c.by_attack[attack];
    // Example: attack 17 with set-up 30 50 3 2 0 gives "17 = 30 50 3 2 0".
    text += std::to_string(attack) + " =";
    for (const int32_t value : {s.from_second, s.game_speed, s.lives, s.bombs, s.power})
      text += " " + std::to_string(value);
    text += "\n";
  }
  return text;
}

bool store_practice_choices(const char* file, const PracticeChoices& c, std::string* why) {
  return replace_own_text_file(file, practice_choices_text(c), why);
}

PracticeSetup chosen_setup(const PracticeChoices& c, int32_t attack) {
  // An out-of-range attack and an unchosen one both give a default PracticeSetup; the range test
  // comes first, so chosen is never indexed outside 0..23.
  return attack >= 1 && attack <= kPracticeAttacks && c.chosen[attack] ? c.by_attack[attack] : PracticeSetup{};
}
