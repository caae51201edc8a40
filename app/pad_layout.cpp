#include "app/pad_layout.h"

namespace {

constexpr int kLayout[kKeyButtonCount][kPadsPerButton] = {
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

}  // namespace

const int (&pad_layout(int button))[kPadsPerButton] {
  static constexpr int kNone[kPadsPerButton] = {kNoPadButton, kNoPadButton};
  return button >= 0 && button < kKeyButtonCount ? kLayout[button] : kNone;
}

uint32_t pad_layout_buttons(uint32_t pad_buttons) {
  uint32_t buttons = 0;
  for (int b = 0; b < kKeyButtonCount; ++b) {
    for (int p : kLayout[b])
      if (p != kNoPadButton && (pad_buttons >> p) & 1u) buttons |= 1u << b;
  }
  return buttons;
}
