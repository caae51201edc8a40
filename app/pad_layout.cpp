/*
 * Maps raw pad bits to logical buttons through a PadLayout, edits layouts by swapping pad buttons
 * between laid-out buttons, and follows pad 1. When pad 1's GUID changes, the layout kept for it
 * is loaded into both layout and kept, and keep_pad_layout writes layout back only when it differs
 * from kept.
 */
#include "app/pad_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/platform.h"
#include "save/save_folder.h"

uint32_t pad_layout_buttons(const PadLayout& layout, uint32_t pad_buttons) {
  uint32_t buttons = 0;
  for (int b = 0; b < kKeyButtonCount; ++b) {
    // Each button has kPadsPerButton slots, and a kNoPadButton slot is skipped: pads {2, none} on
    // button 0 set bit 0 whenever pad bit 2 is held.
    for (int32_t p : layout.pads[b])
      if (p != kNoPadButton && (pad_buttons >> p) & 1u) buttons |= 1u << b;
  }
  return buttons;
}

void assign_pad_button(PadLayout& layout, int button, int32_t pad) {
  // The button's first pad before the change goes to any other laid-out button that held `pad`,
  // and a slot left holding it twice is emptied.
  const int32_t previous = layout.pads[button][0];
  for (int other : kLaidOutButtons) {
    int32_t(&pads)[kPadsPerButton] = layout.pads[other];
    if (other == button) continue;
    if (pads[1] == pad) pads[1] = pads[0] == previous ? kNoPadButton : previous;
    if (pads[0] == pad) {
      pads[0] = previous;
      if (pads[1] == previous) pads[1] = kNoPadButton;
    }
  }
  layout.pads[button][0] = pad;
  layout.pads[button][1] = kNoPadButton;
}

void follow_pad(PadInUse& pad, const uint8_t (&keys)[256], uint32_t raw_bits, uint32_t named_bits) {
  const char* guid = inp_pad_guid(1);
  if (std::strcmp(guid, pad.guid) != 0) {
    std::snprintf(pad.guid, sizeof pad.guid, "%s", guid);
    std::snprintf(pad.name, sizeof pad.name, "%s", inp_pad_name(1));
    pad.layout = pad.kept = load_pad_layout(beside_saves(kPadLayoutsFile).c_str(), pad.guid);
  }
  // Any key state equal to 1 counts as keyboard use and wins over pad bits in the same pass.
  if (std::any_of(std::begin(keys), std::end(keys), [](uint8_t k) { return k == 1; })) {
    pad.last_used = 0;
  } else if (raw_bits != 0 || named_bits != 0) {
    pad.last_used = 1;
  }
}

void keep_pad_layout(PadInUse& pad) {
  // No GUID means no pad of known layout, so nothing is written. After a failure kept stays
  // unchanged, so a later call tries again.
  if (!*pad.guid || pad.layout == pad.kept) return;
  const std::string file = beside_saves(kPadLayoutsFile);
  std::string why;
  if (store_pad_layout(file.c_str(), pad.guid, pad.name, pad.layout, &why)) {
    pad.kept = pad.layout;
  } else {
    sys_log_error(("could not save the pad layout in " + file + ": " + why).c_str());
    pad.unsaved = 1;
  }
}
