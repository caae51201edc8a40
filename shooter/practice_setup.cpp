/*
 * Turns a practice set-up into the run's starting power and judges it. A power of 0 falls back to
 * a per-attack default. A set-up counts only when it matches the defaults on start, speed,
 * cushions, bombs and resulting power. The fault check reports the first field out of range, or ""
 * when none is.
 */
#include "shooter/practice_setup.h"

#include <algorithm>
#include <iterator>

#include "boss/attack_table.h"

double practice_power(int32_t attack) {
  switch (attack) {
    case 17:
      return 1.00;
    case 15:
      return 2.00;
    case 13:
      return 3.00;
    default:
      return 4.00;
  }
}

double setup_power(const PracticeSetup& s, int32_t attack) {
  // A chosen 300 gives 3.00.
  return s.power == 0 ? practice_power(attack) : s.power / 100.0;
}

int32_t last_start_second(int32_t attack, int32_t character) {
  // An attack that begins on its first frame runs out of time as its clock
  // reaches its last second.
  return std::max(0, attack_seconds(attack, character, true) - 2);
}

bool setup_counts(const PracticeSetup& s, int32_t attack) {
  const PracticeSetup plain;
  // A default-constructed set-up supplies the plain cushions and bombs.
  return s.from_second == 0 && s.game_speed == 100 && s.lives == plain.lives && s.bombs == plain.bombs &&
         setup_power(s, attack) == practice_power(attack);
}

const char* setup_fault(const PracticeSetup& s, int32_t attack, int32_t character) {
  if (s.from_second < 0 || s.from_second > last_start_second(attack, character))
    return "the start lies past the attack's last second";
  if (std::find(std::begin(kGameSpeeds), std::end(kGameSpeeds), s.game_speed) == std::end(kGameSpeeds))
    return "the speed is not 100, 75 or 50";
  if (s.lives < 1 || s.lives > kMostLives) return "the cushions are not 1 to 8";
  if (s.bombs < 0 || s.bombs > kMostBombs) return "the bombs are not 0 to 6";
  if (s.power != 0 && std::find(std::begin(kPowerSteps), std::end(kPowerSteps), s.power) == std::end(kPowerSteps))
    return "the power is not 1, 2, 3 or 4";
  return "";
}
