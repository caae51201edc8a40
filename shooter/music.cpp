/*
 * Stops sound slots that report playing, and fades music through the shared music_fade counter,
 * which each call turns into a volume and then raises until silence stops the handle.
 */
#include "shooter/music.h"

#include "app/game_state.h"
#include "platform/platform.h"

namespace {

void stop_playing(const int32_t* slots, int count) {
  for (int i = 0; i < count; ++i) {
    if (snd_is_playing(slots[i]) == 1) snd_stop(slots[i]);
  }
}

}  // namespace

void stop_all_music(GameState& gs) { stop_playing(gs.assets.bgm, 23); }

void stop_all_sounds(GameState& gs) { stop_playing(gs.assets.se, 35); }

void fade_music_step(GameState& gs, int32_t handle, int32_t frames) {
  const int32_t volume = 255 - gs.music_fade;
  snd_set_volume(handle, volume);
  // The cast comes after the add, so a 60-frame fade steps the counter by 4 per call, not 4.25.
  gs.music_fade = static_cast<int32_t>(gs.music_fade + 255.0 / frames);
  if (volume <= 0) {
    snd_stop(handle);
    gs.music_fade = 0;
    gs.music_faded = 1;
    snd_set_volume(handle, 255);
  }
}
