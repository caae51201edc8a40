/*
 * Loads, mends and writes the player's options file. Loading passes each "name = value" line to
 * read_option, where a value that fails to parse leaves its field as it was, and then repairs the
 * key layout. Storing repairs a copy, merges it into the file's current text line by line, and
 * writes only when the text differs.
 */
#include "save/player_options.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "save/text_file.h"

namespace {

constexpr const char* kKeyOptionNames[kKeyButtonCount] = {
    "key_up", "key_down", "key_left", "key_right", "key_shot",
    "key_bomb", "key_slow", "key_skip", "key_pause", "key_screenshot",
};

constexpr const char* kStartupNames[3] = {"ask", "fullscreen", "windowed"};
constexpr const char* kLanguageNames[2] = {"ja", "en"};

bool read_int(std::string_view text, int32_t low, int32_t high, int32_t& out) {
  int32_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be the number: "12x", "" and "+3" all fail, as does a number out of range.
  if (error != std::errc{} || end != text.data() + text.size() || v < low || v > high) return false;
  out = v;
  return true;
}

template <size_t N>
bool read_name(std::string_view text, const char* const (&names)[N], int32_t& out) {
  for (size_t i = 0; i < N; ++i) {
    if (text == names[i]) {
      out = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

// One or two key codes (0..255) separated by blanks; "none" for a button
// without keys. The whole value is taken or none of it.
bool read_keys(std::string_view text, int32_t (&out)[kKeysPerButton]) {
  int32_t keys[kKeysPerButton] = {kNoKey, kNoKey};
  if (text != "none") {
    int count = 0;
    while (!text.empty()) {
      const size_t blank = text.find_first_of(" \t");
      const std::string_view word = text.substr(0, blank);
      // A third word fails, as does a key outside 1..255. `out` is untouched on failure because
      // keys reaches it only at the end.
      if (count == kKeysPerButton || !read_int(word, 1, 255, keys[count++])) return false;
      text = blank == std::string_view::npos ? std::string_view{} : trim_blanks(text.substr(blank));
    }
    // An empty value names no key and is refused; only "none" clears a button.
    if (count == 0) return false;
  }
  std::memcpy(out, keys, sizeof keys);
  return true;
}

// Applies one line; a line it cannot use changes nothing.
void read_option(std::string_view name, std::string_view value, PlayerOptions& o) {
  if (name == "language") {
    read_name(value, kLanguageNames, o.language);
  } else if (name == "window_scale") {
    read_int(value, 0, kMaxWindowScale, o.window_scale);
  } else if (name == "startup_screen") {
    read_name(value, kStartupNames, o.startup_screen);
  } else if (name == "reduce_flashing") {
    read_int(value, 0, 1, o.reduce_flashing);
  } else {
    for (int b = 0; b < kKeyButtonCount; ++b) {
      if (name == kKeyOptionNames[b]) read_keys(value, o.keys[b]);
    }
  }
}

std::string keys_text(const int32_t (&keys)[kKeysPerButton]) {
  std::string text;
  for (int32_t k : keys) {
    if (k == kNoKey) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(k);
  }
  return text.empty() ? "none" : text;
}

// Every option as "name = value", in the order the file lists them.
std::vector<std::pair<std::string, std::string>> option_lines(const PlayerOptions& o) {
  // Any language other than English is written as "ja", and a start-up value outside 0..2 is
  // written as "ask".
  std::vector<std::pair<std::string, std::string>> lines = {
      {"language", kLanguageNames[o.language == kLanguageEnglish]},
      {"window_scale", std::to_string(o.window_scale)},
      {"startup_screen", kStartupNames[o.startup_screen >= 0 && o.startup_screen <= 2 ? o.startup_screen : 0]},
      {"reduce_flashing", o.reduce_flashing ? "1" : "0"},
  };
  for (int b = 0; b < kKeyButtonCount; ++b) lines.emplace_back(kKeyOptionNames[b], keys_text(o.keys[b]));
  return lines;
}

// The buttons a layout leaves without a key or shares a key with another
// button (or that name one key twice), a bit each.
uint32_t broken_buttons(const PlayerOptions& o) {
  uint32_t broken = 0;
  for (int b = 0; b < kKeyButtonCount; ++b) {
    const int32_t(&keys)[kKeysPerButton] = o.keys[b];
    if (keys[0] == kNoKey && keys[1] == kNoKey) broken |= 1u << b;
    if (keys[0] != kNoKey && keys[0] == keys[1]) broken |= 1u << b;
    // Each pair of buttons is checked once, from the earlier button, and a shared key marks both.
    // For example, shot and bomb both on Z set bits 4 and 5.
    for (int other = b + 1; other < kKeyButtonCount; ++other) {
      for (int32_t k : keys) {
        if (k == kNoKey) continue;
        if (k == o.keys[other][0] || k == o.keys[other][1]) broken |= 1u << b | 1u << other;
      }
    }
  }
  return broken;
}

}  // namespace

int32_t locale_language(const char* lc_all, const char* lang) {
  const char* locale = lc_all && *lc_all ? lc_all : lang;
  // Only the first two characters count, so "ja_JP.UTF-8" and "jax" both give Japanese. An empty
  // LC_ALL falls back to LANG, and neither one set gives English.
  return locale && std::strncmp(locale, "ja", 2) == 0 ? kLanguageJapanese : kLanguageEnglish;
}

PlayerOptions load_player_options(const char* file, int32_t default_language) {
  PlayerOptions options;
  // Set before reading, so a language line in the file overrides it.
  options.language = default_language;
  for_each_line(read_own_text_file(file).value_or(""), [&](std::string_view line) {
    std::string_view name, value;
    if (split_option_line(line, name, value)) read_option(name, value, options);
  });
  repair_key_layout(options);
  return options;
}

bool repair_key_layout(PlayerOptions& options) {
  static constexpr PlayerOptions kDefaults;
  bool repaired = false;
  // Each round gives the broken buttons their defaults; a default can clash
  // with a key the player gave another button, which breaks that one in turn.
  for (uint32_t broken; (broken = broken_buttons(options)) != 0; repaired = true) {
    bool changed = false;
    for (int b = 0; b < kKeyButtonCount; ++b) {
      int32_t(&keys)[kKeysPerButton] = options.keys[b];
      const int32_t(&defaults)[kKeysPerButton] = kDefaults.keys[b];
      // A button already on its defaults is left as it is, so a round that changes nothing is
      // caught below.
      if (!((broken >> b) & 1u) || std::equal(std::begin(keys), std::end(keys), std::begin(defaults))) continue;
      std::copy(std::begin(defaults), std::end(defaults), keys);
      changed = true;
    }
    // Buttons on their defaults alone never clash; should they, the whole
    // default layout is whole.
    if (!changed) std::memcpy(options.keys, kDefaults.keys, sizeof options.keys);
  }
  return repaired;
}

std::string player_options_text(const std::string& current_text, const PlayerOptions& options) {
  auto lines = option_lines(options);
  // Marks the options already written, so a repeated line in the file is dropped and any missing
  // option is appended at the end.
  std::vector<bool> written(lines.size(), false);
  std::string text;
  for_each_line(current_text, [&](std::string_view line) {
    std::string_view name, value;
    if (split_option_line(line, name, value)) {
      for (size_t i = 0; i < lines.size(); ++i) {
        if (name != lines[i].first) continue;
        // The first occurrence is rewritten in its place with the new value, which keeps the
        // file's order.
        if (!written[i]) text += lines[i].first + " = " + lines[i].second + "\n";
        written[i] = true;
        return;
      }
    }
    // Comments, blank lines and unknown names are copied as they were.
    text.append(line).append("\n");
  });
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!written[i]) text += lines[i].first + " = " + lines[i].second + "\n";
  }
  return text;
}

bool store_player_options(const char* file, const PlayerOptions& options, std::string* why) {
  const std::optional<std::string> current = read_own_text_file(file, why);
  if (!current) return false;
  // A layout that locks a button out is never kept.
  PlayerOptions whole = options;
  repair_key_layout(whole);
  const std::string text = player_options_text(*current, whole);
  // Equal text skips the write, so an unchanged file is left untouched.
  if (text == *current) return true;
  return replace_own_text_file(file, text, why);
}
