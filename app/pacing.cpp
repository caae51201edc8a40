/*
 * Paces frames in blocks of 60 that start when frame 0 ends its wait: frame k waits until the
 * block start plus k*1000/60 ms, and frame 0 waits until the previous block start plus 1000 ms.
 * Each frame's measured duration is stored, and after frame 59 their mean becomes avg_frame_ms for
 * draw_fps.
 */
#include "app/pacing.h"

#include <cmath>

#include "app/assets.h"
#include "platform/platform.h"

void frame_pacing(PaceState& p, bool may_sleep) {
  const int32_t now = sys_now_ms();
  int32_t wait = 0;
  if (p.pace_frame == 0) {
    // On the very first call pace_last_time is 0, so nothing is waited for.
    if (p.pace_last_time != 0) wait = p.pace_block_start + 1000 - now;
  } else {
    // Frame 3 is due at block start + 50 ms (the truncation of 3 × 16.67); frame 1 is due at + 16
    // ms.
    wait = static_cast<int32_t>(std::trunc(p.pace_frame * 16.666666666666668 + p.pace_block_start)) - now;
  }
  if (wait > 0 && may_sleep) sys_sleep_ms(wait);

  const int32_t t = sys_now_ms();
  if (p.pace_frame == 0) p.pace_block_start = t;
  p.pace_durations[p.pace_frame] = t - p.pace_last_time;
  p.pace_last_time = t;
  if (p.pace_frame == 59) {
    int64_t sum = 0;
    for (int32_t d : p.pace_durations) sum += d;
    p.avg_frame_ms = static_cast<double>(sum) / 60.0;
  }
  p.pace_frame = (p.pace_frame + 1) % 60;
}

void draw_fps(const PaceState& p, const AssetSlots& a, int32_t speed_percent) {
  if (speed_percent != 100) font_draw_format(530, 470, gfx_rgb(255, 220, 120), a.font[9], "%d%%", speed_percent);
  if (p.avg_frame_ms == 0.0) return;
  const double fps = 1000.0 / p.avg_frame_ms;
  // Below 30 fps the readout turns blue.
  const uint32_t colour = fps >= 30.0 ? gfx_rgb(255, 255, 255) : gfx_rgb(89, 89, 255);
  font_draw_format(580, 470, colour, a.font[9], "%.1f fps", fps);
}
