// How a pad of known layout plays: one fixed layout by where the buttons
// sit, whatever PadConfig.svd holds for numbered pads. A shot (and decide),
// B bomb (and cancel), RB or LB slow, Y or Back skip, Start pause; the d-pad
// and the left stick move.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "save/player_options.h"

inline constexpr int kPadsPerButton = 2;
inline constexpr int kNoPadButton = -1;

// The pad buttons (PadButton) that drive a button (KeyButton), kNoPadButton
// where there is none.
const int (&pad_layout(int button))[kPadsPerButton];

// The buttons (a bit per KeyButton) held on a pad of known layout holding
// `pad_buttons` (a bit per PadButton).
uint32_t pad_layout_buttons(uint32_t pad_buttons);
