// Test controls of the headless backend: no window and no sound device.
// It records every draw call and sound operation, takes key and pad states
// from the test, and keeps a clock that only moves when told to (or when the
// game sleeps).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

enum class Op {
  kDraw,
  kDrawMirrored,
  kDrawStretched,
  kDrawRotated,
  kDrawRotatedPivot,
  kDrawRegion,
  kBox,
  kCircle,
  kText,
  kDefaultText,
};

// One recorded draw, with the render state it was made under.
struct DrawCall {
  Op op;
  int image = -1;  // image handle or font handle (text)
  double x = 0, y = 0, x2 = 0, y2 = 0;  // position; second corner, or pivot / region source
  double w = 0, h = 0;                  // region size, or circle radius in w
  double scale = 1, angle = 0;
  int transparent = 0, flip = 0, filled = 0;
  uint32_t colour = 0, edge_colour = 0;
  std::string text;
  int blend = 0, blend_param = 255;
  int bright_r = 255, bright_g = 255, bright_b = 255;
  int filter = 0;
  int clip[4] = {0, 0, 0, 0};  // x, y, w, h of gfx_set_clip; w 0: none
};

enum class SoundOp { kPlay, kStop, kVolume, kPan, kLoopPoint };

struct SoundEvent {
  SoundOp op;
  int sound;
  int value;        // play type, volume, pan or loop point
  int from_start;   // plays only
};

// Back to a fresh state: no handles, empty records, clock 0, keys up.
void reset();

// The draws since the last clear, or since the frame last presented ended:
// the first draw after gfx_flip starts the record afresh.
const std::vector<DrawCall>& draw_calls();
void clear_draw_calls();
const std::vector<SoundEvent>& sound_events();
void clear_sound_events();
const std::vector<std::string>& log_lines();

// Path a handle was loaded from ("" if none); sub-images report their parent's.
std::string image_path(int image);
std::string sound_path(int sound);
int sound_volume(int sound);
int loaded_image_count();
int presented_frames();

// Loads of paths that start with this prefix fail from now on ("" clears).
void fail_loads_with_prefix(const std::string& prefix);

void set_key(int code, bool down);
void set_pad(uint32_t bits);
// Pad 1 becomes a pad of known layout holding `buttons` (a bit per
// PadButton), or (false) a raw pad again; it is known by `guid`.
void set_named_pad(bool named, uint32_t buttons = 0, const char* guid = "03000000ad1e00000100000001000000");
// Pad 1 is unplugged: nothing held, and the next inp_take_pad_removed says so.
void unplug_pad();
double pad_dead_zone();

void set_now_ms(int32_t ms);
void advance_ms(int32_t ms);
// Every sleep the game asked for; sleeping also advances the clock.
const std::vector<int32_t>& sleeps();

// Whether a looped or single play of the sound is going on.
void set_playing(int sound, bool playing);

// Movie position control: mov_state reports this while the movie is loaded.
void set_movie_position(int image, int ms);
// Whether the movie was last played (true) or paused (false).
bool movie_playing(int image);

// sys_pump starts reporting a quit request.
void request_quit();
// The window loses the focus: the next sys_take_focus_lost reports it.
void lose_focus();
// The last sys_set_window_scale (-1 before any), and what
// sys_max_window_scale answers (2 unless set).
int window_scale();
void set_max_window_scale(int scale);
// The paths gfx_save_screenshot was given, in order (nothing is written).
// As in a window drawn into straight, only a frame kept (gfx_keep_picture
// before its gfx_flip) can be saved; any other save fails with -1.
const std::vector<std::string>& screenshots();
// From now on a screenshot fails as on a full disk (ENOSPC).
void fail_screenshots(bool fail);

}  // namespace headless
