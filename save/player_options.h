// The player's own options beyond the save files: language, window, the
// start-up answer, reduced flashing and the keyboard layout. They live in one
// text file of ours, Options.cfg, beside the save files, one "name = value"
// a line. The file is read leniently: a line that cannot be used leaves its
// option at the default, and lines the game does not know are kept as
// written. It is written only when a value differs from what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key_codes.h"

inline constexpr const char* kOptionsFile = "Options.cfg";

enum Language : int32_t { kLanguageJapanese = 0, kLanguageEnglish = 1 };

// What the start-up question is answered with.
enum StartupScreen : int32_t { kStartupAsk = 0, kStartupFullscreen = 1, kStartupWindowed = 2 };

// The keyboard's buttons, in the order the input scripts name them, and the
// screenshot key.
enum KeyButton : int32_t {
  kKeyUp,
  kKeyDown,
  kKeyLeft,
  kKeyRight,
  kKeyShot,
  kKeyBomb,
  kKeySlow,
  kKeySkip,
  kKeyPause,
  kKeyScreenshot,
  kKeyButtonCount
};

inline constexpr int kKeysPerButton = 2;
inline constexpr int32_t kNoKey = -1;

struct PlayerOptions {
  int32_t language = kLanguageJapanese;
  int32_t window_scale = 1;  // 0: as large as the display holds (fit)
  int32_t startup_screen = kStartupAsk;
  int32_t reduce_flashing = 0;
  int32_t keys[kKeyButtonCount][kKeysPerButton] = {
      {key::kUp, kNoKey},         {key::kDown, kNoKey},       {key::kLeft, kNoKey},
      {key::kRight, kNoKey},      {key::kZ, kNoKey},          {key::kX, kNoKey},
      {key::kLeftShift, key::kRightShift}, {key::kLeftCtrl, key::kRightCtrl},
      {key::kEscape, kNoKey},     {key::kF12, key::kPrintScreen},
  };

  bool operator==(const PlayerOptions&) const = default;
};

inline constexpr int32_t kMaxWindowScale = 16;

// The language a first start takes from the locale: Japanese when LC_ALL (or,
// unset, LANG) starts with "ja", else English.
int32_t locale_language(const char* lc_all, const char* lang);

// The options kept in `file`; the defaults for what it does not hold, with
// `default_language` for a file that names no language, and the key layout
// repaired. A missing file, or
// anything but a regular file, holds nothing.
PlayerOptions load_player_options(const char* file, int32_t default_language);

// Mends a keyboard layout that leaves a button without a key or gives one
// key to two buttons (or one key twice to a button): each such button takes
// its default keys, as long as any clash is left. true when it changed.
bool repair_key_layout(PlayerOptions& options);

// The file's text with `options` written into it: the lines of known options
// replaced (a repeated one dropped), the missing ones added, every other line
// kept as it was.
std::string player_options_text(const std::string& current_text, const PlayerOptions& options);

// Writes `options` into `file` when that changes what it holds, through a
// temporary file renamed over it, so a failed write leaves the old file
// whole; a symbolic link in the file's place is kept and its target written.
// A broken key layout is written repaired. false, with *why, when the file
// could not be written.
bool store_player_options(const char* file, const PlayerOptions& options, std::string* why = nullptr);
