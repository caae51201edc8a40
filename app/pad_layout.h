// The pad in use as the player lays it out: a pad of known layout plays
// through the layout kept for it by its GUID (PadLayouts.cfg), a raw pad
// through PadConfig.svd's numbered buttons. Which of keyboard and pad was
// used last decides what the hints name.
#pragma once

#include <cstdint>

#include "save/pad_layouts.h"

struct PadInUse {
  char guid[40] = "";     // the pad of known layout in use, "" for none
  char name[64] = "";     // its name as SDL knows it
  PadLayout layout;       // what it plays through
  PadLayout kept;         // what PadLayouts.cfg holds for it
  int32_t last_used = 0;  // 1 while a pad was used after the keyboard
  int32_t unsaved = 0;    // 1 once a layout could not be kept in the file
};

// The buttons (a bit per KeyButton) held on a pad of known layout holding
// `pad_buttons` (a bit per PadButton).
uint32_t pad_layout_buttons(const PadLayout& layout, uint32_t pad_buttons);

// Puts `pad` (a PadButton before the d-pad) on `button`, alone; a button
// that had it takes the one `button` had first, so no pad button drives two.
void assign_pad_button(PadLayout& layout, int button, int32_t pad);

// Follows pad 1: takes the kept layout of a pad of known layout plugged in,
// and notes whether the keyboard or a pad was used last.
void follow_pad(PadInUse& pad, const uint8_t (&keys)[256], uint32_t raw_bits, uint32_t named_bits);
// Writes the layout in use into PadLayouts.cfg when it differs from what is kept.
void keep_pad_layout(PadInUse& pad);
