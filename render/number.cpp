/*
 * Turns numbers into text: draw_number_right draws a value digit by digit from its right end,
 * group_digits writes it with commas between groups of three into a fixed buffer, and
 * format_play_time turns a frame count into H:MM:SS.
 */
#include "render/number.h"

#include <cstdio>

#include "app/assets.h"
#include "platform/platform.h"

void draw_number_right(const AssetSlots& a, int x, int y, uint32_t colour, int font_index, int pitch,
                       int64_t value) {
  const int font = a.font[font_index];
  // The magnitude is taken in unsigned arithmetic, so the most negative int64_t negates without
  // overflow.
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    font_draw_format(x, y, colour, font, "%d", static_cast<int>(rest % 10));
    rest /= 10;
    x -= pitch;
  } while (rest != 0);
  if (value < 0) font_draw_text(x, y, "-", colour, font);
}

void group_digits(int64_t value, char (&out)[kGroupedDigitsSize]) {
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Written backwards from the end, then moved to the front.
  char reversed[kGroupedDigitsSize];
  int n = 0, digits = 0;
  do {
    // A comma goes before the 4th, 7th and each later third digit: 1234 builds "432,1", which
    // reverses to "1,234".
    if (digits > 0 && digits % 3 == 0) reversed[n++] = ',';
    reversed[n++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest != 0);
  if (value < 0) reversed[n++] = '-';
  for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  out[n] = '\0';
}

void format_play_time(int32_t frames, char (&out)[kPlayTimeSize]) {
  // At 60 frames a second, 223403 frames is 3723 s, which prints "1:02:03"; a negative count
  // prints "0:00:00".
  const int32_t seconds = frames < 0 ? 0 : frames / 60;
  std::snprintf(out, kPlayTimeSize, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
