#include "render/number.h"

#include "app/assets.h"
#include "platform/platform.h"

void draw_number_right(const AssetSlots& a, int x, int y, uint32_t colour, int font_index, int pitch,
                       int64_t value) {
  const int font = a.font[font_index];
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    font_draw_format(x, y, colour, font, "%d", static_cast<int>(rest % 10));
    rest /= 10;
    x -= pitch;
  } while (rest != 0);
  if (value < 0) font_draw_text(x, y, "-", colour, font);
}
