/*
 * Turns argv into an Options record: one left-to-right pass fills fields, then checks after the
 * loop reject options that clash with --replay, setup values without a practice start, and
 * screenshots on passes that are not drawn. --start goes through read_start, which splits on
 * colons and takes attacks by number or by a card's No.M; start_text writes a StartChoice back in
 * that notation for messages. Each failure puts a message in error and returns false; out is reset
 * first, so after a failure it may be partly filled.
 */
#include "app/options.h"

#include <cerrno>
#include <cstdlib>

#include "app/excerpt.h"
#include "boss/attack_table.h"
#include "save/player_options.h"
#include "save/save_layout.h"
#include "shooter/run_log.h"

// The usage text that --help prints and that follows every parse error.
const char* const kUsage =
    "usage: yose [--help] [--windowed | --fullscreen] [--lang en|ja] [--frames N] [--fast] [--no-draw] [--seed N]\n"
    "            [--input FILE] [--record FILE] [--screenshot N:FILE]... [--dump-state FILE]\n"
    "            [--start story:D:C[:N] | --start practice:A:D:C | --start replays | --start guide:N]\n"
    "            [--from SECONDS] [--game-speed 100|75|50] [--lives N] [--bombs N] (with --start practice)\n"
    "            [--invincible] [--data-dir DIR] [--luminance FILE] [--draw-passes A-B[,C-D]...]\n"
    "       yose --replay FILE [--speed 1|2|4|8] [--from-fall K] [--windowed | --fullscreen] [--lang en|ja]\n"
    "            [--frames N] [--fast] [--no-draw] [--screenshot N:FILE]... [--dump-state FILE] [--data-dir DIR]\n"
    "--data-dir DIR keeps the save files, Options.cfg, replays/ and screenshots/ in DIR (made if missing)\n"
    "--start story:D:C:N: D 1..4, C 0 or 1, N the first attack 18..1 or No.M as listed (M = D, D+4, .., D+36)\n"
    "--start practice:A:D:C: A 1..18 or No.M (M = D, D+4, .., D+36) on D 1..4; 19..23 or No.41..No.45 on D 5\n";

namespace {

// Only 1 to 18 plain decimal digits pass, so there is no sign and the value always fits int64_t:
// "007" gives 7, while "", "-1" and "+3" are refused.
bool parse_count(const std::string& text, int64_t& out) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  out = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0;
}

// "A-B,C-D,...", each range's passes A to B, both included.
bool read_pass_ranges(const std::string& text, std::vector<Options::PassRange>& out) {
  // The loop also runs when from equals text.size(), so an empty text or a trailing comma yields
  // an empty range that fails for lack of a dash; "3-5,9-9" gives {3,5} and {9,9}.
  for (size_t from = 0; from <= text.size();) {
    size_t comma = text.find(',', from);
    if (comma == std::string::npos) comma = text.size();
    const std::string range = text.substr(from, comma - from);
    const size_t dash = range.find('-');
    Options::PassRange r{};
    if (dash == std::string::npos || !parse_count(range.substr(0, dash), r.first) ||
        !parse_count(range.substr(dash + 1), r.last) || r.first > r.last)
      return false;
    out.push_back(r);
    from = comma + 1;
  }
  return true;
}

bool in_range(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

// The practice list offers the story's attacks (spell cards and, once
// reached, the ordinary ones) on difficulties 1..4 and the extra cards 19..23
// on difficulty 5 alone.
bool practice_offers(int64_t attack, int64_t difficulty) {
  // attack_row is only asked about attacks 1..23, and a null row refuses. The last test pairs
  // attacks 19 and above with difficulty 5 and all others with 1..4, so attack 20 on difficulty 3
  // is refused.
  const AttackRow* row = in_range(attack, 1, 23) ? attack_row(static_cast<int32_t>(attack)) : nullptr;
  return row && in_range(difficulty, 1, 5) && (attack >= 19) == (difficulty == 5);
}

// A card by "No.M" as the practice list and the records number it: on
// difficulty D 1..4 the story's cards M = D, D+4, .., D+36, on 5 the extra
// cards M = 41..45. Its attack, or 0 for no such card.
int64_t attack_of_card_number(const std::string& text, int64_t difficulty) {
  int64_t m = 0;
  if (!text.starts_with("No.") || !parse_count(text.substr(3), m)) return 0;
  // Extra cards map No.41..No.45 onto attacks 19..23: No.43 gives 43 - 40 + 18 = 21.
  if (difficulty == 5) return in_range(m, 41, 45) ? m - 40 + 18 : 0;
  // On difficulty D the card must be D plus a multiple of 4, below 10 steps: on D 2, No.14 gives
  // step (14-2)/4 = 3 and is looked up as spell 4, while No.42 gives step 10 and is refused.
  if (!in_range(difficulty, 1, 4) || m < difficulty || (m - difficulty) % 4 != 0 || (m - difficulty) / 4 >= 10)
    return 0;
  return attack_of_spell_number(static_cast<int>((m - difficulty) / 4) + 1);
}

// An attack by its number or a card by its "No.M".
bool read_attack(const std::string& text, int64_t difficulty, int64_t& out) {
  // A plain number is not range-checked here; read_start does that. A No.M that names no card
  // gives 0 and fails.
  if (!text.starts_with("No.")) return parse_count(text, out);
  out = attack_of_card_number(text, difficulty);
  return out != 0;
}

}  // namespace

// story:D:C[:N] (difficulty 1..4, first attack N 18..1 or a card's No.M, 18
// when left out) or practice:A:D:C (an attack or a card's No.M the practice
// list offers); C is the character, 0 or 1.
std::string read_start(const std::string& text, StartChoice& out) {
  const std::string malformed = "needs story:D:C[:N] or practice:A:D:C, not '" + excerpt(text) + "'";
  std::vector<std::string> parts;
  // Splits at every colon; a text without one still gives one part, so parts[0] always exists.
  // "story:2:1" gives {"story", "2", "1"}.
  for (size_t from = 0;;) {
    const size_t colon = text.find(':', from);
    parts.push_back(text.substr(from, colon - from));
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  const bool practice = parts[0] == "practice";
  const bool story = parts[0] == "story";
  // Practice needs exactly four parts and story three or four; any other first word is malformed.
  if (!(practice ? parts.size() == 4 : story && (parts.size() == 3 || parts.size() == 4))) return malformed;
  // The difficulty and the character first: a card's No.M depends on the difficulty.
  const size_t attack_part = practice ? 1 : 3;
  int64_t difficulty = 0, character = 0, attack = 18;
  if (!parse_count(parts[practice ? 2 : 1], difficulty) || !parse_count(parts[practice ? 3 : 2], character))
    return malformed;
  // A three-part story has no attack part, so attack keeps 18 and counts as read.
  const bool attack_read = attack_part >= parts.size() || read_attack(parts[attack_part], difficulty, attack);
  // Practice gets its own message naming what the list offers; practice:20:3:0 parses but
  // practice_offers refuses it.
  if (practice && (!attack_read || !practice_offers(attack, difficulty)))
    return excerpt(text) + ": the practice list has no attack " + excerpt(parts[1]) + " on difficulty " +
           excerpt(parts[2]) + " (A 1..18 or No.D, No.D+4, .., No.D+36 on D 1..4; 19..23 or No.41..No.45 on D 5)";
  // The remaining checks are character 0 or 1 and, for story, difficulty 1..4 and first attack
  // 1..18; practice attacks are already narrowed by practice_offers.
  if (!attack_read || !in_range(character, 0, 1) || (story && !in_range(difficulty, 1, 4)) ||
      !in_range(attack, 1, story ? 18 : 23))
    return malformed;
  // out is written only here, so every rejected text leaves it untouched.
  out.set = true;
  out.practice_mode = practice ? 1 : 0;
  out.practice_attack = practice ? static_cast<int32_t>(attack) : 0;
  out.difficulty = static_cast<int32_t>(difficulty);
  out.character = static_cast<int32_t>(character);
  // A practice run keeps the story default of 18 for story_first_attack.
  out.story_first_attack = practice ? 18 : static_cast<int32_t>(attack);
  return "";
}

// --no-draw takes precedence over --draw-passes. With no ranges given, every pass is drawn; ranges
// {3,5} draw passes 3, 4 and 5 only.
bool draws_pass(const Options& options, int64_t pass) {
  if (options.no_draw) return false;
  if (options.draw_passes.empty()) return true;
  for (const Options::PassRange& r : options.draw_passes)
    if (pass >= r.first && pass <= r.last) return true;
  return false;
}

std::string start_text(const StartChoice& c) {
  const auto n = [](int32_t v) { return std::to_string(v); };
  if (c.practice_mode == 1) return "practice:" + n(c.practice_attack) + ":" + n(c.difficulty) + ":" + n(c.character);
  // A story run always gets its N written, so story:2:1 comes back as story:2:1:18.
  return "story:" + n(c.difficulty) + ":" + n(c.character) + ":" + n(c.story_first_attack);
}

bool parse_options(int argc, const char* const* argv, Options& out, std::string& error) {
  // Reset first so that values left from an earlier call cannot carry over.
  out = Options{};
  bool setup_given = false;  // any of --from, --game-speed, --lives, --bombs
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    // fail stores the message and returns false, so a handler can return fail(...) directly.
    auto fail = [&](const std::string& why) {
      error = why;
      return false;
    };
    // value takes the next argument by advancing i; when none is left it fails with the option's
    // name.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return fail(opt + " needs a value");
      v = argv[++i];
      return true;
    };
    std::string v;
    int64_t n;
    if (opt == "--help" || opt == "-h") {
      out.help = true;  // wins over everything else on the line
      return true;
    } else if (opt == "--windowed") {
      out.windowed = 1;
    } else if (opt == "--fullscreen") {
      out.windowed = 0;
    } else if (opt == "--lang") {
      if (!value(v)) return false;
      if (v != "en" && v != "ja") return fail("--lang needs en or ja, not '" + excerpt(v) + "'");
      out.language = v == "en" ? kLanguageEnglish : kLanguageJapanese;
    } else if (opt == "--fast") {
      out.fast = true;
    } else if (opt == "--no-draw") {
      out.no_draw = true;
    } else if (opt == "--invincible") {
      out.invincible = true;
    } else if (opt == "--frames") {
      if (!value(v)) return false;
      if (!parse_count(v, n)) return fail("--frames needs a whole number, not '" + excerpt(v) + "'");
      out.frames = n;
    } else if (opt == "--seed") {
      if (!value(v)) return false;
      if (!parse_count(v, n)) return fail("--seed needs a whole number, not '" + excerpt(v) + "'");
      out.has_seed = true;
      out.seed = static_cast<uint64_t>(n);
    } else if (opt == "--input") {
      if (!value(out.input_file)) return false;
    } else if (opt == "--record") {
      if (!value(out.record_file)) return false;
    } else if (opt == "--dump-state") {
      if (!value(out.dump_file)) return false;
    } else if (opt == "--luminance") {
      if (!value(out.luminance_file)) return false;
    } else if (opt == "--draw-passes") {
      if (!value(v)) return false;
      if (!read_pass_ranges(v, out.draw_passes))
        return fail("--draw-passes needs ranges A-B[,C-D]... with A <= B, not '" + excerpt(v) + "'");
    } else if (opt == "--start") {
      if (!value(v)) return false;
      // Every --start rewrites start_replays. A guide page skips read_start, so out.start keeps
      // whatever an earlier --start set.
      out.start_replays = v == "replays";
      if (v.starts_with("guide:")) {
        if (!parse_count(v.substr(6), n) || n < 1 || n > 8) return fail("--start guide:N needs a page from 1 to 8");
        out.start_guide = static_cast<int32_t>(n);
        continue;
      }
      // "replays" needs no further reading, and the empty text stands for no error.
      const std::string why = out.start_replays ? "" : read_start(v, out.start);
      if (!why.empty()) return fail("--start " + why);
    } else if (opt == "--data-dir") {
      if (!value(out.data_dir)) return false;
      if (out.data_dir.empty()) return fail("--data-dir needs a folder, not ''");
    } else if (opt == "--replay") {
      if (!value(out.replay_file)) return false;
    } else if (opt == "--speed") {
      if (!value(v)) return false;
      if (v != "1" && v != "2" && v != "4" && v != "8")
        return fail("--speed needs 1, 2, 4 or 8, not '" + excerpt(v) + "'");
      // v is already one of four single digits, so stoi only converts it.
      out.speed = static_cast<int32_t>(std::stoi(v));
    } else if (opt == "--from" || opt == "--game-speed" || opt == "--lives" || opt == "--bombs") {
      if (!value(v)) return false;
      // Values over 100000 are refused here; setup_fault checks the actual limits after the loop.
      if (!parse_count(v, n) || n > 100000) return fail(opt + " needs a whole number, not '" + excerpt(v) + "'");
      PracticeSetup& s = out.start.setup;
      // field is bound to the member of out.start.setup that the option names, so one assignment
      // serves all four options.
      int32_t& field = opt == "--from"         ? s.from_second
                       : opt == "--game-speed" ? s.game_speed
                       : opt == "--lives"      ? s.lives
                                               : s.bombs;
      field = static_cast<int32_t>(n);
      // setup_given lets the checks after the loop demand a practice start, so --lives may come
      // before or after --start practice.
      setup_given = true;
    } else if (opt == "--from-fall") {
      if (!value(v)) return false;
      // kMostRunMarks caps the number here; main then checks it against the marks of the loaded
      // replay.
      if (!parse_count(v, n) || n < 1 || n > kMostRunMarks)
        return fail("--from-fall needs a number from 1, not '" + excerpt(v) + "'");
      out.from_fall = static_cast<int32_t>(n);
    } else if (opt == "--screenshot") {
      if (!value(v)) return false;
      // Splits at the first colon, so the file part may itself hold colons: "120:shots/a.png"
      // gives pass 120. An empty file part is refused.
      const size_t colon = v.find(':');
      if (colon == std::string::npos || !parse_count(v.substr(0, colon), n) || colon + 1 == v.size())
        return fail("--screenshot needs N:FILE, not '" + excerpt(v) + "'");
      out.screenshots.push_back({n, v.substr(colon + 1)});
    } else {
      return fail("unknown option '" + excerpt(opt) + "'");
    }
  }
  // A replay brings its own run, seed and buttons.
  if (!out.replay_file.empty()) {
    // Only the first clash, in this order, is reported.
    const char* clash = !out.input_file.empty()                                ? "--input"
                        : !out.record_file.empty()                             ? "--record"
                        : out.start.set || out.start_replays || out.start_guide ? "--start"
                        : out.has_seed                                         ? "--seed"
                        : out.invincible                                       ? "--invincible"
                                                                               : nullptr;
    if (clash) {
      error = std::string(clash) + " cannot be used with --replay";
      return false;
    }
  }
  // --speed and --from-fall only mean something with a replay; when both are wrong, the message
  // names --speed.
  if ((out.speed != 1 || out.from_fall != 0) && out.replay_file.empty()) {
    error = std::string(out.speed != 1 ? "--speed" : "--from-fall") + " is for watching a --replay";
    return false;
  }
  if (setup_given && out.start.practice_mode != 1) {
    error = "--from, --game-speed, --lives and --bombs are for --start practice:A:D:C";
    return false;
  }
  // setup_fault is asked even when no setup option was given, but only a non-empty fault with
  // setup_given set fails; the message adds last_start_second for that attack and character.
  if (const char* fault = setup_fault(out.start.setup, out.start.practice_attack, out.start.character);
      setup_given && *fault) {
    error = std::string("--start ") + start_text(out.start) + ": " + fault + " (" +
            std::to_string(last_start_second(out.start.practice_attack, out.start.character)) + ")";
    return false;
  }
  // Nothing is drawn to take a picture of.
  if (out.no_draw && !out.screenshots.empty()) {
    error = "--screenshot cannot be used with --no-draw";
    return false;
  }
  // Each screenshot must fall on a drawn pass and, when --frames is set, below it: with --frames
  // 100 the last accepted pass is 99.
  for (const Options::Screenshot& shot : out.screenshots) {
    if (!draws_pass(out, shot.pass)) {
      error = "--screenshot " + std::to_string(shot.pass) + ":" + excerpt(shot.file) + ": pass " +
              std::to_string(shot.pass) + " is not among the passes of --draw-passes";
      return false;
    }
    if (out.frames >= 0 && shot.pass >= out.frames) {
      error = "--screenshot " + std::to_string(shot.pass) + ":" + excerpt(shot.file) + ": pass " +
              std::to_string(shot.pass) + " is not among the " + std::to_string(out.frames) + " passes of --frames";
      return false;
    }
  }
  return true;
}
