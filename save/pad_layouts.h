// How a pad of known layout (a controller SDL knows by name) plays, kept per
// controller in a text file of ours, PadLayouts.cfg, beside the save files:
// one line a controller, its GUID, then the pad buttons of shot, bomb, focus,
// skip and pause in that order, two for a button joined by '/':
//   # Test Pad
//   03000000de2800000512000011010000 = a b rightshoulder/leftshoulder y/back start
// A controller without a line, or with a line it cannot use, plays through
// the default layout. The d-pad and the left stick always move.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "save/player_options.h"

inline constexpr const char* kPadLayoutsFile = "PadLayouts.cfg";

inline constexpr int kPadsPerButton = 2;
inline constexpr int kNoPadButton = -1;

// The buttons a player lays out, in the order the file names them.
inline constexpr int kLaidOutButtons[5] = {kKeyShot, kKeyBomb, kKeySlow, kKeySkip, kKeyPause};

struct PadLayout {
  // The pad buttons (PadButton) of each KeyButton, kNoPadButton where none.
  int32_t pads[kKeyButtonCount][kPadsPerButton] = {
      {kPadUp, kNoPadButton},
      {kPadDown, kNoPadButton},
      {kPadLeft, kNoPadButton},
      {kPadRight, kNoPadButton},
      {kPadA, kNoPadButton},
      {kPadB, kNoPadButton},
      {kPadRightShoulder, kPadLeftShoulder},
      {kPadY, kPadBack},
      {kPadStart, kNoPadButton},
      {kNoPadButton, kNoPadButton},  // the screenshot has a key only
  };

  bool operator==(const PadLayout&) const = default;
};

// Every laid-out button has a pad button, none is on the d-pad, and no pad
// button drives two buttons; the directions are the default ones.
bool pad_layout_usable(const PadLayout& layout);

// The layout a value of the file gives ("a b rightshoulder/leftshoulder y
// start"); false, `out` unchanged, for a value that is not a usable layout.
bool read_pad_layout(std::string_view value, PadLayout& out);
std::string pad_layout_value(const PadLayout& layout);

// The layout kept for the controller `guid`, or the default one.
PadLayout load_pad_layout(const char* file, const char* guid);
// Puts the controller's line (with its name as a comment above it) in place
// of the one the file holds, keeping every other line; the default layout
// removes the line. false when the file could not be read or written.
bool store_pad_layout(const char* file, const char* guid, const char* name, const PadLayout& layout,
                      std::string* why = nullptr);
