/*
 * Reads and writes input scripts: line-based text naming the logical buttons held from each frame
 * on, optionally preceded by a seed. read_entries splits the text into lines and passes each
 * non-blank line's first word, plus the rest of the line, to a callback. parse_input_script's
 * callback handles "seed" and hands every other line to read_button_entry, which keeps frames
 * strictly increasing. During play, script_buttons_at walks forward through the entries with a
 * cursor kept in the script. The recorder writes the same format, adding a line only when the held
 * set changes, so a recording reads back as a script.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "app/excerpt.h"
#include "app/input.h"
#include "platform/key_codes.h"
#include "save/player_options.h"
#include "save/save_file.h"

// A script's buttons drive the keyboard's buttons of the same place.
static_assert(int{kButtonPause} == int{kKeyPause} && kButtonScreenshot == int{kKeyScreenshot});

namespace {

constexpr const char* kButtonNames[kScriptButtonCount] = {"up",   "down", "left", "right", "shot",
                                                          "bomb", "slow", "skip", "pause", "screenshot"};

int button_index(const std::string& word, int count) {
  for (int i = 0; i < count; ++i)
    if (word == kButtonNames[i]) return i;
  return -1;
}

}  // namespace

// Only digits pass, so signs, spaces and "+" fail. A 19-digit value above INT64_MAX, such as
// "9223372036854775808", makes strtoll set ERANGE and is rejected.
bool parse_whole_number(const std::string& word, int64_t min, int64_t max, int64_t& out) {
  if (word.empty() || word.size() > 19) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  errno = 0;
  const long long v = std::strtoll(word.c_str(), nullptr, 10);
  if (errno != 0 || v < min || v > max) return false;
  out = v;
  return true;
}

bool read_entries(const std::string& text, const std::string& file_name, std::string& error, const EntryReader& entry) {
  // One stream for every line, and none for blank and comment lines: making
  // a stream costs far more than reading a short line.
  std::istringstream words;
  std::string first;
  int line_no = 0;
  for (size_t begin = 0; begin < text.size(); ) {
    // Blank and comment lines are counted as well, so the line numbers in errors match the file.
    ++line_no;
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + begin, end - begin);
    begin = end + 1;
    // A '#' anywhere on a line ends it.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r\v\f") == std::string_view::npos) continue;
    // Clears the end-of-file and failure flags left by reading the previous line; otherwise the
    // reused stream would yield no words.
    words.clear();
    words.str(std::string(line));
    // The line has a non-space character, so there is always a first word.
    words >> first;
    if (const std::string why = entry(first, words); !why.empty()) {
      error = excerpt(file_name) + ":" + std::to_string(line_no) + ": " + why;
      return false;
    }
  }
  return true;
}

std::string read_button_entry(const std::string& first, std::istream& rest, std::vector<InputScript::Entry>& entries,
                              int button_count) {
  int64_t frame;
  if (!parse_whole_number(first, 0, INT64_MAX, frame)) return "expected a frame number, found '" + excerpt(first) + "'";
  // Frames must strictly increase, so a second "5" after "5" is rejected.
  if (!entries.empty() && frame <= entries.back().frame)
    return "frame " + first + " does not come after frame " + std::to_string(entries.back().frame);
  uint32_t held = 0;
  std::string word;
  // A line with no button names gives held = 0, which releases every button from that frame on.
  while (rest >> word) {
    const int b = button_index(word, button_count);
    // Only the first button_count names are known, so "screenshot" is unknown when button_count is
    // kButtonCount.
    if (b < 0) return "unknown button '" + excerpt(word) + "' (known:" + button_list((1u << button_count) - 1) + ")";
    held |= 1u << b;
  }
  entries.push_back({frame, held});
  return "";
}

std::string button_list(uint32_t held) {
  std::string names;
  for (int b = 0; b < kScriptButtonCount; ++b)
    if (held & (1u << b)) names += std::string(" ") + kButtonNames[b];
  return names;
}

bool parse_input_script(const std::string& text, const std::string& file_name, InputScript& out, std::string& error) {
  out = InputScript{};
  return read_entries(text, file_name, error, [&out](const std::string& first, std::istringstream& words) {
    if (first != "seed") return read_button_entry(first, words, out.entries, kScriptButtonCount);
    // The seed is accepted only before any entry and only once.
    if (!out.entries.empty() || out.has_seed) return std::string("'seed' may only stand on the first line");
    std::string value, extra;
    int64_t seed;
    if (!(words >> value) || !parse_whole_number(value, 0, INT64_MAX, seed))
      return std::string("'seed' needs a whole number");
    if (words >> extra) return "unexpected '" + excerpt(extra) + "' after the seed";
    out.has_seed = true;
    out.seed = static_cast<uint64_t>(seed);
    return std::string();
  });
}

std::string not_regular_note(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing; a path that does not
  // exist gives no note.
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
             ? " (not a regular file)"
             : "";
}

bool read_text_file(const std::string& path, const char* what, size_t max_bytes, std::string& text,
                    std::string& error) {
  // Only a regular file: a named pipe would wait for a writer before the window opens.
  std::FILE* file = open_input_stream(path.c_str());
  if (!file) {
    const std::string note = not_regular_note(path);
    // If the open fails on something that exists but is not a regular file, the message says
    // "cannot read" and adds the note.
    error = excerpt(path) + (note.empty() ? ": cannot open the " : ": cannot read the ") + what + note;
    return false;
  }
  text.clear();
  char buffer[4096];
  while (const size_t got = std::fread(buffer, 1, sizeof buffer, file)) {
    text.append(buffer, got);
    // Reading stops one chunk past the limit, which is enough to know the file is too large
    // without reading the rest of it.
    if (text.size() > max_bytes) break;
  }
  const bool read_error = std::ferror(file) != 0;
  std::fclose(file);
  if (read_error) {
    error = excerpt(path) + ": cannot read the " + what;
    return false;
  }
  if (text.size() > max_bytes) {
    // For kMaxTextFileBytes (1 << 26), max_bytes >> 20 shows 64 MiB.
    error = excerpt(path) + ": the " + what + " is too large (over " + std::to_string(max_bytes >> 20) + " MiB)";
    return false;
  }
  return true;
}

bool load_input_script(const std::string& path, InputScript& out, std::string& error) {
  std::string text;
  return read_text_file(path, "input script", kMaxTextFileBytes, text, error) &&
         parse_input_script(text, path, out, error);
}

uint32_t script_buttons_at(InputScript& script, int64_t pass) {
  // Applies every entry with frame <= pass, and the last one wins. With entries 0 {shot} and 10
  // {}, pass 5 gives shot and pass 12 gives nothing. Before the first entry's frame, current stays
  // 0.
  while (script.next < script.entries.size() && script.entries[script.next].frame <= pass)
    script.current = script.entries[script.next++].held;
  return script.current;
}

void button_holds(const InputState& in, int32_t (&holds)[kButtonCount]) {
  const int32_t bits[kButtonCount] = {in.btn_up,   in.btn_down, in.btn_left, in.btn_right, in.btn_shot,
                                      in.btn_bomb, in.btn_slow, in.btn_skip, in.btn_pause};
  // button_hold gives -1 for a bit outside 0..15.
  for (int b = 0; b < kButtonCount; ++b) holds[b] = button_hold(in, bits[b]);
}

void set_button_holds(InputState& in, const int32_t (&holds)[kButtonCount]) {
  for (int b = 0; b < kButtonCount; ++b) in.key_button_hold[b] = holds[b];
}

uint32_t held_buttons(const InputState& in) {
  int32_t holds[kButtonCount];
  button_holds(in, holds);
  uint32_t held = 0;
  for (int b = 0; b < kButtonCount; ++b)
    if (holds[b] > 0) held |= 1u << b;
  // The screenshot key has no pad bit, so only the keyboard counter can show it.
  if (in.key_button_hold[kKeyScreenshot] > 0) held |= 1u << kButtonScreenshot;
  return held;
}

bool recorder_open(InputRecorder& r, const std::string& path, uint64_t seed) {
  r.file = open_output_stream(path.c_str());
  if (!r.file) return false;
  r.last = 0;
  // The seed goes on the first line, the only place parse_input_script accepts it.
  std::fprintf(r.file, "seed %llu\n", static_cast<unsigned long long>(seed));
  return true;
}

void recorder_pass(InputRecorder& r, int64_t pass, uint32_t held) {
  // last starts at 0 to match a script's starting state of nothing held, so passes with nothing
  // held write nothing until some button first goes down.
  if (!r.file || held == r.last) return;
  r.last = held;
  std::fprintf(r.file, "%lld%s\n", static_cast<long long>(pass), button_list(held).c_str());
}

bool recorder_close(InputRecorder& r) {
  if (!r.file) return true;
  // The error flag is checked before fclose, because the stream is gone afterwards. fclose can
  // fail while flushing, and that failure also counts.
  const bool written = std::ferror(r.file) == 0;
  const bool closed = std::fclose(r.file) == 0;
  r.file = nullptr;
  return written && closed;
}
