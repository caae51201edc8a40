/*
 * Writes a replay as text, reads it back, and keeps the replay folder to a bounded count.
 * replay_text emits the version line, the header, button changes merged with check values by
 * frame, then marks and the result where the version has them, and an 'end' line. parse_replay
 * feeds each line through read_entries into read_header or read_frame_line, whose checks depend on
 * the version and on lines already read. keep_replay names a new file from the run and a time
 * stamp, never writes over one already there, and then trim_replays deletes the oldest files of
 * that naming pattern.
 */
#include "app/replay_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/excerpt.h"
#include "boss/attack_table.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// The first kHeaderCount are needed; "practice" may follow them.
const char* const kHeaderKeys[] = {"run", "seed", "invincible", "tables", "holds", "practice"};
// Lines "run" to "holds" must all appear before the first frame line; "practice", at index
// kPracticeKey, is the only optional one.
constexpr int kHeaderCount = 5;
constexpr int kPracticeKey = 5;

// Index 0 is empty in both tables: file names clamp difficulty to 1..5, and the reader searches
// endings from index 1, so a parsed result is always cleared, lost or left.
const char* const kDifficultyNames[] = {"", "easy", "normal", "hard", "lunatic", "extra"};
const char* const kEndingNames[] = {"", "cleared", "lost", "left"};

// Whole numbers of a header line, each in [0, max], exactly `count` of them.
bool read_numbers(std::istringstream& words, int count, int64_t max, int64_t* out) {
  std::string word;
  for (int i = 0; i < count; ++i)
    if (!(words >> word) || !parse_whole_number(word, 0, max, out[i])) return false;
  // A word left over fails the line, so "seed 5 6" is refused just as "seed" alone is.
  return !(words >> word);
}

bool parse_hex(const std::string& word, uint64_t& out) {
  // Exactly 16 lowercase hex digits, so uppercase or a shorter value fails; 16 digits always fit a
  // uint64_t, so strtoull cannot overflow.
  if (word.size() != 16 || word.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
  out = std::strtoull(word.c_str(), nullptr, 16);
  return true;
}

// The values of header line `key` (an index into kHeaderKeys); "" or what is wrong.
std::string read_header(int key, std::istringstream& words, Replay& out) {
  int64_t n[kButtonCount];
  std::string word, extra;
  switch (key) {
    case 0: {
      const std::string why = (words >> word) ? read_start(word, out.run) : "needs a run";
      if (!why.empty()) return "'run' " + why;
      return (words >> extra) ? "'run' takes one run" : "";
    }
    case 1:
      if (!read_numbers(words, 1, INT64_MAX, n)) return "'seed' needs a whole number";
      out.seed = static_cast<uint64_t>(n[0]);
      return "";
    case 2:
      if (!read_numbers(words, 1, 1, n)) return "'invincible' needs 0 or 1";
      out.invincible = static_cast<int32_t>(n[0]);
      return "";
    case 3:
      // Example: "tables 1 0 0 1" fills tables[0..3]; three values, or a 2, fails the line.
      if (!read_numbers(words, 4, 1, n)) return "'tables' needs four toggles, each 0 or 1";
      for (int t = 0; t < 4; ++t) out.tables[t] = static_cast<int32_t>(n[t]);
      return "";
    case kPracticeKey: {
      // Judged by the version line and the run as read so far.
      if (out.version < 3 || out.run.practice_mode != 1)
        return "only a practice run of version 3 on has a 'practice' line";
      // Each of the five values is first limited to 0..1000; setup_fault then checks them against
      // the practised attack and character and returns an empty string when they fit.
      if (!read_numbers(words, 5, 1000, n)) return "'practice' needs the start, speed, cushions, bombs and power";
      PracticeSetup& s = out.run.setup;
      s = {static_cast<int32_t>(n[0]), static_cast<int32_t>(n[1]), static_cast<int32_t>(n[2]),
           static_cast<int32_t>(n[3]), static_cast<int32_t>(n[4])};
      const char* fault = setup_fault(s, out.run.practice_attack, out.run.character);
      return *fault ? std::string("'practice': ") + fault : "";
    }
    default:
      // Key 4: the holds line, one frame count per button, each up to INT32_MAX.
      if (!read_numbers(words, kButtonCount, INT32_MAX, n))
        return "'holds' needs " + std::to_string(kButtonCount) + " frame counts";
      for (int b = 0; b < kButtonCount; ++b) out.holds[b] = static_cast<int32_t>(n[b]);
      return "";
  }
}

// The file names this game gives: the part before the counter, and the counter.
const std::regex kOwnName(R"((\d{8}-\d{6}-(?:story|practice)-[a-z]+-[AB](?:-(?:card|attack)\d\d)?)(?:-(\d{1,4}))?\.replay)");

// "fall|bomb FRAME ATTACK TENTHS", after the checks.
std::string read_mark(bool bomb, std::istringstream& words, Replay& out) {
  int64_t n[3];
  // Marks exist from version 3; the attack must be 1 to 23, and mark frames may repeat but never
  // go back.
  if (out.version < 3) return std::string("a replay before version 3 has no marks");
  if (!read_numbers(words, 3, INT32_MAX, n) || n[1] < 1 || n[1] > 23)
    return std::string("a mark needs its frame, the attack (1 to 23) and the tenths of its second");
  if (!out.marks.empty() && n[0] < out.marks.back().frame) return std::string("the marks are not in frame order");
  out.marks.push_back({n[0], static_cast<int32_t>(n[1]), static_cast<int32_t>(n[2]), bomb ? 1 : 0});
  return std::string();
}

// A line after the header: the end, a check value or a change of buttons.
std::string read_frame_line(const std::string& first, std::istringstream& words, Replay& out, bool& ended) {
  int64_t frame;
  std::string number, extra;
  if (first == "end") {
    // From version 2 the result must come before the end.
    if (out.version >= 2 && out.result.ending == RunEnding::kUnknown) return std::string("the 'result' line is missing");
    if (!(words >> number) || !parse_whole_number(number, 1, INT64_MAX, frame) || (words >> extra))
      return "'end' needs the number of frames";
    // The end must lie past the last button change and check; marks are not counted. Example: last
    // input at 500 and last check at 600 need 'end 601' or more.
    const int64_t last =
        std::max(out.inputs.empty() ? 0 : out.inputs.back().frame, out.checks.empty() ? 0 : out.checks.back().frame);
    if (frame <= last) return "the run ends at frame " + number + ", before its last entry";
    out.frames = frame;
    ended = true;
    return "";
  }
  if (first == "result") {
    if (out.version < 2) return std::string("a version 1 replay has no 'result' line");
    if (out.result.ending != RunEnding::kUnknown) return std::string("a second 'result' line");
    std::string ending;
    int64_t numbers[2];
    // With no word after "result" the search is given "" and fails like an unknown word; the
    // position found, 1 to 3, becomes the RunEnding value.
    const auto named = std::find(kEndingNames + 1, kEndingNames + 4, (words >> ending) ? ending : "");
    if (named == kEndingNames + 4 || !read_numbers(words, 2, INT32_MAX, numbers))
      return std::string("'result' needs cleared, lost or left, the attack and the score");
    out.result = {static_cast<RunEnding>(named - kEndingNames), static_cast<int32_t>(numbers[0]), numbers[1]};
    return std::string();
  }
  // Keeps the tail order: button changes and checks, then marks, then the result, then the end.
  if (out.result.ending != RunEnding::kUnknown) return std::string("only the 'end' line may follow the 'result' line");
  if (first == "fall" || first == "bomb") return read_mark(first == "bomb", words, out);
  if (!out.marks.empty()) return std::string("only marks and the 'result' line may follow a mark");
  if (first != "check") return read_button_entry(first, words, out.inputs, kButtonCount);
  uint64_t value;
  std::string hex;
  if (!(words >> number) || !parse_whole_number(number, 0, INT64_MAX, frame) || !(words >> hex) ||
      !parse_hex(hex, value) || (words >> extra))
    return "'check' needs a frame and 16 hex digits";
  if (!out.checks.empty() && frame <= out.checks.back().frame)
    return "check " + number + " does not come after check " + std::to_string(out.checks.back().frame);
  out.checks.push_back({frame, value});
  return "";
}

}  // namespace

const char* run_ending_name(RunEnding ending) { return kEndingNames[static_cast<int>(ending)]; }

std::string replay_text(const Replay& r) {
  // Writes the lines in the order parse_replay demands: version, the five required header lines,
  // then 'practice' only for a practice run of version 3 on.
  std::string text = "yose-replay " + std::to_string(r.version) + "\nrun " + start_text(r.run) + "\nseed " +
                     std::to_string(r.seed) + "\ninvincible " + std::to_string(r.invincible) + "\ntables";
  const auto add_number = [&text](int64_t n) {
    text += ' ';
    text += std::to_string(n);
  };
  for (const int32_t half : r.tables) add_number(half);
  text += "\nholds";
  for (const int32_t hold : r.holds) add_number(hold);
  text += '\n';
  if (r.version >= 3 && r.run.practice_mode == 1) {
    const PracticeSetup& s = r.run.setup;
    text += "practice";
    for (const int32_t value : {s.from_second, s.game_speed, s.lives, s.bombs, s.power}) add_number(value);
    text += '\n';
  }
  // Inputs and checks in frame order, an input before a check of its frame.
  size_t i = 0, c = 0;
  char check[64];
  while (i < r.inputs.size() || c < r.checks.size()) {
    // The `<=` writes an input before a check of the same frame. Example: inputs at 10 and 20 and
    // a check at 20 come out as 10, 20, check 20.
    if (c == r.checks.size() || (i < r.inputs.size() && r.inputs[i].frame <= r.checks[c].frame)) {
      text += std::to_string(r.inputs[i].frame) + button_list(r.inputs[i].held) + "\n";
      ++i;
    } else {
      std::snprintf(check, sizeof check, "check %" PRId64 " %016" PRIx64 "\n", r.checks[c].frame, r.checks[c].value);
      text += check;
      ++c;
    }
  }
  // Marks from version 3 and the result from version 2 are written only where the reader accepts
  // them, so an older replay keeps its older form.
  for (const RunMark& m : r.version >= 3 ? r.marks : std::vector<RunMark>{}) {
    text += m.bomb ? "bomb" : "fall";
    for (const int64_t value : {m.frame, int64_t{m.attack}, int64_t{m.tenths}}) add_number(value);
    text += '\n';
  }
  if (r.version >= 2)
    text += std::string("result ") + kEndingNames[static_cast<int>(r.result.ending)] + " " +
            std::to_string(r.result.attack) + " " + std::to_string(r.result.score) + "\n";
  text += "end " + std::to_string(r.frames) + "\n";
  return text;
}

namespace {

// The kind of an error of parse_replay: the reader puts the line after the
// file name, "FILE:LINE: reason".
ReplayDamage damage_of(const std::string& error, const std::string& file_name, bool versioned) {
  const std::string prefix = excerpt(file_name) + ":";
  // An error carrying a line has a digit right after "FILE:"; the two messages set at the end of
  // parse_replay have a space there, so they count as cut short once a version line was read, else
  // as empty.
  if (error.compare(0, prefix.size(), prefix) != 0 || error.size() <= prefix.size() ||
      !std::isdigit(static_cast<unsigned char>(error[prefix.size()])))
    return {versioned ? ReplayFault::kCutShort : ReplayFault::kEmpty, 0};
  const int64_t line = std::strtoll(error.c_str() + prefix.size(), nullptr, 10);
  if (versioned) return {ReplayFault::kBadLine, line};
  // Before a version line the reason is told apart by its wording: only the version-range message
  // holds this phrase.
  const bool ours = error.find("this game plays versions") != std::string::npos;
  return {ours ? ReplayFault::kOtherVersion : ReplayFault::kNotReplay, line};
}

}  // namespace

bool parse_replay(const std::string& text, const std::string& file_name, Replay& out, std::string& error,
                  ReplayDamage* damage) {
  out = Replay{};
  bool versioned = false, ended = false;
  // One flag per key in kHeaderKeys, to refuse a second line of any key.
  bool have[kPracticeKey + 1] = {};
  const bool read = read_entries(text, file_name, error, [&](const std::string& first, std::istringstream& words) {
    if (!versioned) {
      std::string version, extra;
      // The first entry must be "yose-replay N" with N from 1 to kReplayVersion; everything after
      // it is read by that version's rules.
      if (first != "yose-replay" || !(words >> version)) return std::string("not a replay of this game");
      int64_t number = 0;
      if (!parse_whole_number(version, 1, kReplayVersion, number) || (words >> extra))
        return "a replay of version '" + excerpt(version) + "'; this game plays versions 1 to " +
               std::to_string(kReplayVersion);
      out.version = static_cast<int32_t>(number);
      versioned = true;
      return std::string();
    }
    if (ended) return std::string("nothing may follow the 'end' line");
    // An unknown first word gives index kPracticeKey + 1, past every header key; each such frame
    // line rechecks that the five required header lines were seen, and names the first one
    // missing.
    const int key = static_cast<int>(std::find(kHeaderKeys, kHeaderKeys + kPracticeKey + 1, first) - kHeaderKeys);
    if (key <= kPracticeKey) {
      if (have[key]) return "a second '" + first + "' line";
      have[key] = true;
      return read_header(key, words, out);
    }
    // The frames begin: the header is complete.
    for (int k = 0; k < kHeaderCount; ++k)
      if (!have[k]) return std::string("the '") + kHeaderKeys[k] + "' line is missing";
    return read_frame_line(first, words, out, ended);
  });
  // Reading ended without error yet no version line was seen, so the file counts as empty.
  if (read && !versioned) error = excerpt(file_name) + ": empty, not a replay";
  if (read && versioned && !ended) error = excerpt(file_name) + ": cut short, the 'end' line is missing";
  const bool parsed = read && versioned && ended;
  if (damage) *damage = parsed ? ReplayDamage{} : damage_of(error, file_name, versioned);
  return parsed;
}

bool load_replay(const std::string& path, Replay& out, std::string& error, ReplayDamage* damage) {
  std::string text;
  if (!read_text_file(path, "replay", kMaxTextFileBytes, text, error)) {
    if (damage) *damage = {ReplayFault::kUnreadable, 0};
    return false;
  }
  return parse_replay(text, path, out, error, damage);
}

bool practised_card(const Replay& r) {
  // attack_row may return null; the run then counts as no card.
  const AttackRow* row = attack_row(r.run.practice_attack);
  return r.run.practice_mode == 1 && row && row->kind == kSpellCard;
}

std::string replay_file_name(const Replay& r, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  const bool practice = r.run.practice_mode == 1;
  // Difficulty is clamped to 1..5, so a value out of range names easy or extra instead of the
  // empty slot; character 0 is A, any other B.
  std::string name = std::string(stamp) + (practice ? "-practice-" : "-story-") +
                     kDifficultyNames[std::clamp(r.run.difficulty, 1, 5)] + (r.run.character == 0 ? "-A" : "-B");
  if (practice) {
    char card[16];
    // Example: a practised spell card 7 gives "-card07", a non-card attack 12 gives "-attack12".
    std::snprintf(card, sizeof card, practised_card(r) ? "-card%02d" : "-attack%02d", r.run.practice_attack);
    name += card;
  }
  return name + ".replay";
}

std::string keep_replay(const std::string& folder, const Replay& replay, const std::tm& when, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    error = excerpt(folder) + ": cannot make the replay folder";
    return "";
  }
  const std::string name = replay_file_name(replay, when);
  // Drops the 7 characters of ".replay" so a counter can go before the extension.
  const std::string stem = name.substr(0, name.size() - 7);
  const std::string text = replay_text(replay);
  // The first try uses the plain name, later ones stem-2 up to stem-9999; EEXIST moves on to the
  // next number, and any other error ends the attempt.
  for (int n = 1; n <= 9999; ++n) {
    const std::string path = (fs::path(folder) / (n == 1 ? name : stem + "-" + std::to_string(n) + ".replay")).string();
    // Never over a file already there, the player's or a second run's.
    const int failed = fs_write_file(path.c_str(), text.data(), text.size(), 0);
    if (failed == EEXIST) continue;
    if (failed != 0) {
      error = excerpt(path) + ": cannot write the replay (" + std::strerror(failed) + ")";
      return "";
    }
    trim_replays(folder, kReplaysKept, path);
    return path;
  }
  error = excerpt(folder) + ": no free name for the replay";
  return "";
}

// regex_match needs the whole name to fit: a stamp of eight and six digits, story or practice, a
// lowercase difficulty, A or B, an optional -cardNN or -attackNN, an optional counter of up to
// four digits, then ".replay".
bool is_rotation_name(const std::string& file_name) { return std::regex_match(file_name, kOwnName); }

void trim_replays(const std::string& folder, size_t keep, const std::string& spared) {
  // By modification time, not by the time in the names: after the clock was
  // set back, or the time zone moved west, the newest run has the oldest name.
  struct Kept {
    fs::file_time_type written;
    fs::path path;
  };
  std::vector<Kept> kept;
  std::error_code ec;
  // A folder that cannot be listed, or an error mid-listing, ends the scan with what was gathered
  // so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entry_ec;
    // Files named otherwise, such as a renamed one, are never counted or removed.
    if (!is_rotation_name(it->path().filename().string()) || !it->is_regular_file(entry_ec)) continue;
    // equivalent compares file identity, so another spelling of the spared path is still spared.
    if (!spared.empty() && fs::equivalent(it->path(), spared, entry_ec)) continue;
    const fs::file_time_type written = it->last_write_time(entry_ec);
    // A file whose time cannot be read is left out, and so is never removed.
    if (!entry_ec) kept.push_back({written, it->path()});
  }
  // The spared file takes one of the places, and min keeps a keep of 0 from wrapping. Example:
  // keep 20 with a spared file leaves room for 19 others.
  const size_t others_kept = spared.empty() ? keep : keep - std::min<size_t>(keep, 1);
  if (kept.size() <= others_kept) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return std::tie(a.written, a.path) < std::tie(b.written, b.path);
  });
  // Removes kept.size() - others_kept of the oldest: with 25 found and 19 allowed, the first 6 go;
  // removal errors are ignored.
  for (size_t i = 0; i + others_kept < kept.size(); ++i) fs::remove(kept[i].path, ec);
}
