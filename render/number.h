// Numbers of the side panel and the spell card's bonus line: drawn digit by
// digit, right-aligned, so each digit keeps its column however wide the font.
#pragma once

#include <cstdint>

struct AssetSlots;

// The last digit at x, each earlier digit `pitch` pixels further left, all at
// y, in font[font_index]. 0 draws a single "0"; a negative value (a spell
// bonus run dry) gets a minus sign one pitch left of its digits.
void draw_number_right(const AssetSlots& a, int x, int y, uint32_t colour, int font_index, int pitch,
                       int64_t value);
