// Every text of the settings screen, its key settings page and the controls
// page, in Japanese and English, chosen by the player's language.
#pragma once

#include <cstdint>

enum class SettingsText : int {
  kHeading,    // the subtitle under "OPTION"
  kBgmVolume,  // rows 1..3: formats with the value
  kSeVolume,
  kDeadZone,
  kPadShot,  // rows 4..8: formats with the pad button's number
  kPadBomb,
  kPadSlow,
  kPadPause,
  kPadSkip,
  kLanguage,  // rows 9..12: labels, their values beside them
  kWindowSize,
  kStartup,
  kReduceFlashing,
  kKeySettings,  // rows 13..16
  kControls,
  kDefaults,
  kBack,
  kLanguageName,  // the values of rows 9..12
  kWindowFit,
  kStartupAsk,
  kStartupFullscreen,
  kStartupWindowed,
  kOn,
  kOff,
  kRememberAnswer,  // the start-up question's check box
  kKeysHeading,     // the key settings page
  kKeysPressAKey,
  kKeysHint,  // "%s" twice: the keys of shot and bomb
  kKeysReset,
  kKeysBack,
  kNoKeyName,
  kButtonUp,  // the buttons, in KeyButton order
  kButtonDown,
  kButtonLeft,
  kButtonRight,
  kButtonShot,
  kButtonBomb,
  kButtonSlow,
  kButtonSkip,
  kButtonPause,
  kButtonScreenshot,
  kControlsHeading,  // the controls page
  kControlsKeys,
  kControlsPad,
  kControlsDirections,
  kControlsClose,
  kControlsHint,
  kPadNamedShot,  // rows 4..8 with a pad of known layout: format with its buttons' names
  kPadNamedBomb,
  kPadNamedSlow,
  kPadNamedPause,
  kPadNamedSkip,
  kKeysRefused,     // "%s": the button a change would leave without a key
  kValueHint,       // rows 1..3: "%s%s", the keys of left and right
  kOptionsNotSaved, // a change Options.cfg could not keep
  kPadLayoutsNotSaved,  // a pad's layout PadLayouts.cfg could not keep
  kPadButtonNumber,     // "%d": a numbered pad button in a hint
  kCount
};

struct GameState;

// The text in `language` (kLanguageJapanese or kLanguageEnglish; any other
// value reads as English).
const char *settings_text(int32_t language, SettingsText id);
// The text in the player's language.
const char *settings_text(const GameState &gs, SettingsText id);

// The text `by` places after `first`: the pad rows, the option rows, the
// start-up values and the buttons are listed in their order.
constexpr SettingsText settings_text_after(SettingsText first, int by) {
  return static_cast<SettingsText>(static_cast<int>(first) + by);
}
