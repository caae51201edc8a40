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

// Room for the longest grouped 64-bit number: "-9,223,372,036,854,775,808".
inline constexpr int kGroupedDigitsSize = 28;

// `value` with its digits in groups of three: 2028520 reads "2,028,520".
void group_digits(int64_t value, char (&out)[kGroupedDigitsSize]);

// Room for the longest play time: "9942:05:23".
inline constexpr int kPlayTimeSize = 16;

// A time kept in frames, 60 to the second, as H:MM:SS.
void format_play_time(int32_t frames, char (&out)[kPlayTimeSize]);
