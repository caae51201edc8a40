// Pictures composed on the processor: the layers of a backdrop blended into
// one row of pixels at a time, as the renderer would have drawn them one
// after another (bilinear filtering, texel centres at +0.5, edges clamped).
#pragma once

#include <cstdint>

#include "platform/platform.h"

// A layer's picture: ARGB8888 pixels, rows `w` apart.
struct ComposeSource {
  const uint32_t* pixels = nullptr;
  int w = 0, h = 0;
};

// Fills `out` (w x h, rows w apart, opaque ARGB8888) with the screen
// rectangle (x, y, w, h) of the layers drawn in order over black. A layer
// whose source has no pixels is left out.
void compose_layers(uint32_t* out, int x, int y, int w, int h, const ComposeLayer* layers,
                    const ComposeSource* sources, int count);
