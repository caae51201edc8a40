// The headless backend: every platform operation, recorded instead of shown.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <unordered_map>

#include "platform/platform.h"

namespace {

// One loaded image or sub-picture; w and h are only the sizes handed to add_image, and the movie
// fields are what the mov_ calls and test controls set.
struct Image {
  std::string path;
  int w = 0, h = 0;
  int movie_ms = 0;
  bool movie_playing = false;
};

// A loaded sound's last settings; playing is set by snd_play and snd_stop, and by tests through
// set_playing.
struct Sound {
  std::string path;
  int volume = 255;
  int pan = 0;
  int loop_point = 0;
  bool playing = false;
};

struct Font {
  std::string face;
  int size = 16;
};

// Everything the backend remembers; reset() replaces it whole with these defaults.
struct State {
  std::vector<Image> images;
  std::vector<Sound> sounds;
  std::vector<Font> fonts;
  std::vector<headless::DrawCall> draws;
  std::vector<headless::SoundEvent> sound_events;
  std::vector<std::string> log;
  std::vector<int32_t> sleeps;
  std::string fail_prefix;
  // Down state of each key code, copied out whole by inp_key_states.
  uint8_t keys[256] = {};
  uint32_t pad = 0;
  bool pad_named = false;
  std::string pad_guid;
  uint32_t named_buttons = 0;
  bool pad_removed = false;
  double dead_zone = 0.0;
  int32_t now = 0;
  int blend = 0, blend_param = 255;
  int bright[3] = {255, 255, 255};
  int filter = 0;
  int clip[4] = {0, 0, 0, 0};
  int presented = 0;
  bool drawing = true;  // gfx_set_drawing: off, draws and presents are not recorded
  // A frame was presented: the next draw starts the record afresh, so a
  // run of thousands of frames holds one frame's draws, not all of them.
  bool presented_since_draw = false;
  bool keep = false, presented_kept = false;  // gfx_keep_picture for the frame drawn, the one presented
  bool quit = false;
  bool focus_lost = false;
  bool effects_hushed = false;  // snd_hush_effects
  int window_scale = -1;  // never set
  int max_window_scale = 2;
  std::vector<std::string> screenshots;
  bool screenshots_fail = false;
  Font default_font{"", 16};
};

State g;

// A null path always fails; otherwise a path fails when it starts with the prefix set by
// fail_loads_with_prefix, and an empty prefix fails nothing.
bool fails(const char* path) {
  return path == nullptr || (!g.fail_prefix.empty() && std::strncmp(path, g.fail_prefix.c_str(), g.fail_prefix.size()) == 0);
}

template <typename T>
T* lookup(std::vector<T>& table, int handle) {
  // Handles are 1-based positions in a table, so 0, negatives and anything past the end give
  // nullptr.
  return handle >= 1 && handle <= static_cast<int>(table.size()) ? &table[handle - 1] : nullptr;
}

// Returns the table's new size, which is the 1-based handle of the image just added; tables never
// shrink, so a handle is never reused until reset.
int add_image(const std::string& path, int w, int h) {
  g.images.push_back(Image{path, w, h});
  return static_cast<int>(g.images.size());
}

headless::DrawCall& record(headless::Op op, int image) {
  // Target for draws made while drawing is off: callers still fill in fields, but into this
  // throwaway copy, reset on each call.
  static headless::DrawCall unrecorded;
  // The first recorded draw after a presented frame drops the previous frame's calls.
  if (g.drawing && g.presented_since_draw) g.draws.clear();
  g.presented_since_draw = false;
  headless::DrawCall& c = g.drawing ? g.draws.emplace_back() : (unrecorded = {});
  c.op = op;
  c.image = image;
  // Each call snapshots the current blend, brightness, filter and clip, so later state changes do
  // not alter what was recorded.
  c.blend = g.blend;
  c.blend_param = g.blend_param;
  c.bright_r = g.bright[0];
  c.bright_g = g.bright[1];
  c.bright_b = g.bright[2];
  c.filter = g.filter;
  std::copy(std::begin(g.clip), std::end(g.clip), std::begin(c.clip));
  return c;
}

bool drawable(int image) { return lookup(g.images, image) != nullptr; }

}  // namespace

// ---- Test controls --------------------------------------------------------

namespace headless {

// Clears every table, record and setting, so handles start from 1 again.
void reset() { g = State{}; }
const std::vector<DrawCall>& draw_calls() { return g.draws; }
void clear_draw_calls() { g.draws.clear(); }
const std::vector<SoundEvent>& sound_events() { return g.sound_events; }
void clear_sound_events() { g.sound_events.clear(); }
const std::vector<std::string>& log_lines() { return g.log; }

std::string image_path(int image) {
  const Image* i = lookup(g.images, image);
  return i ? i->path : std::string();
}
std::string sound_path(int sound) {
  const Sound* s = lookup(g.sounds, sound);
  return s ? s->path : std::string();
}
int sound_volume(int sound) {
  const Sound* s = lookup(g.sounds, sound);
  return s ? s->volume : -1;
}
int loaded_image_count() { return static_cast<int>(g.images.size()); }
int presented_frames() { return g.presented; }
void fail_loads_with_prefix(const std::string& prefix) { g.fail_prefix = prefix; }
// code & 255 folds any code into the table: 257 sets key 1.
void set_key(int code, bool down) { g.keys[code & 255] = down ? 1 : 0; }
void set_pad(uint32_t bits) { g.pad = bits; }
// The guid and buttons are kept only for a named pad; making it unnamed clears both.
void set_named_pad(bool named, uint32_t buttons, const char* guid) {
  g.pad_named = named;
  g.pad_guid = named ? guid : "";
  g.named_buttons = named ? buttons : 0;
}
// Clears both kinds of pad state and raises the removal flag, which inp_take_pad_removed reports
// once.
void unplug_pad() {
  g.pad = 0;
  set_named_pad(false);
  g.pad_removed = true;
}
double pad_dead_zone() { return g.dead_zone; }
void set_now_ms(int32_t ms) { g.now = ms; }
void advance_ms(int32_t ms) { g.now += ms; }
const std::vector<int32_t>& sleeps() { return g.sleeps; }
void set_playing(int sound, bool playing) {
  if (Sound* s = lookup(g.sounds, sound)) s->playing = playing;
}
void set_movie_position(int image, int ms) {
  if (Image* i = lookup(g.images, image)) i->movie_ms = ms;
}
bool movie_playing(int image) {
  const Image* i = lookup(g.images, image);
  return i && i->movie_playing;
}
void request_quit() { g.quit = true; }
void lose_focus() { g.focus_lost = true; }
int window_scale() { return g.window_scale; }
void set_max_window_scale(int scale) { g.max_window_scale = scale; }
const std::vector<std::string>& screenshots() { return g.screenshots; }
void fail_screenshots(bool fail) { g.screenshots_fail = fail; }

}  // namespace headless

// ---- System -----------------------------------------------------------------

void sys_set_windowed(int) {}
void sys_set_title(const char*) {}
void sys_set_log(int) {}
void fs_use_archives(int) {}
void fs_set_archive_ext(const char*) {}
void fs_set_root(const char*) {}
int sys_ask_yes_no(const QuestionTexts&, int*) { return -1; }
void sys_set_window_scale(int scale) { g.window_scale = scale; }
int sys_max_window_scale() { return g.max_window_scale; }
int sys_add_private_font(const char*) { return 0; }
void sys_remove_private_font(const char*) {}
int sys_init() { return 0; }
void sys_shutdown() {}
// After request_quit every pump reports 1 until reset.
int sys_pump() { return g.quit ? 1 : 0; }
// Read and clear: a lost focus is reported by one call only.
int sys_take_focus_lost() {
  const bool lost = g.focus_lost;
  g.focus_lost = false;
  return lost ? 1 : 0;
}
void sys_log_error(const char* line) { g.log.emplace_back(line ? line : ""); }
int32_t sys_now_ms() { return g.now; }
// Every request is recorded, zero and negative ones too, but only a positive one moves the clock
// forward.
void sys_sleep_ms(int32_t ms) {
  g.sleeps.push_back(ms);
  if (ms > 0) g.now += ms;
}

// ---- Graphics ---------------------------------------------------------------

int gfx_clear() { return 0; }
void gfx_flip() {
  // The clip is reset on every flip, even with drawing off.
  gfx_reset_clip();
  // With drawing off nothing is counted, and a pending keep carries over to the next presented
  // frame.
  if (!g.drawing) return;
  ++g.presented;
  g.presented_since_draw = true;
  // A screenshot can only be taken of a frame that had gfx_keep_picture called before its flip;
  // the request is then cleared for the next frame.
  g.presented_kept = g.keep;
  g.keep = false;
}
void gfx_set_drawing(int enabled) { g.drawing = enabled != 0; }
// Only the back buffer can be a target; any other handle gives -1.
int gfx_set_target(int target) { return target == kBackBuffer ? 0 : -1; }
// As a window drawn into straight: only a kept frame can be read.
int gfx_save_screenshot(const char* path) {
  // Also fails when no frame has been presented yet.
  if (!g.presented_kept) return -1;
  // The path is recorded even when the write is made to fail.
  g.screenshots.emplace_back(path ? path : "");
  // As a full disk does: nothing is left of the file.
  return g.screenshots_fail ? ENOSPC : 0;
}
// -1 for any rectangle: no pixels exist to measure.
double gfx_presented_luminance(int, int, int, int) { return -1; }
void gfx_keep_picture() { g.keep = true; }

int gfx_load_image(const char* path) { return fails(path) ? -1 : add_image(path, 0, 0); }
int gfx_load_image_sized(const char* path, int w, int h) {
  // The sizes must be positive for the load to be accepted.
  return fails(path) || w <= 0 || h <= 0 ? -1 : add_image(path, 0, 0);
}

void gfx_free_image(int image) {
  // The slot is blanked, not removed, so the handle still looks up and stays drawable, now with an
  // empty path.
  if (Image* i = lookup(g.images, image)) *i = Image{};
}

int gfx_load_image_grid(const char* path, int count, int across, int down, int w, int h, int* out) {
  // count must fit the grid: 6 cells in 3 across by 2 down is accepted, 7 is not.
  const bool ok = !fails(path) && count > 0 && across > 0 && down > 0 && count <= across * down;
  // out must hold count entries; each cell gets its own handle of size w by h, and on failure
  // every entry is -1.
  for (int k = 0; k < count; ++k) out[k] = ok ? add_image(path, w, h) : -1;
  return ok ? 0 : -1;
}

// Assets are read from the working directory, where a test links GameData.
int fs_read_asset(const char* path, char* out, int capacity) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  // Reads at most capacity bytes, then one more read must hit end of file, so a file longer than
  // capacity gives -1 while one exactly capacity long is accepted.
  const size_t got = std::fread(out, 1, static_cast<size_t>(capacity), f);
  const bool whole = std::fgetc(f) == EOF;
  std::fclose(f);
  return whole ? static_cast<int>(got) : -1;
}

// A screen is an image with the given size and the path "<screen>".
int gfx_make_screen(int w, int h) { return w > 0 && h > 0 ? add_image("<screen>", w, h) : -1; }
void gfx_grab_screen(int, int, int) {}

int gfx_sub_image(int, int, int w, int h, int image) {
  const Image* parent = lookup(g.images, image);
  // The offsets are ignored; the new handle shares the parent's path and takes w by h as its size.
  return parent ? add_image(parent->path, w, h) : -1;
}

int gfx_image_size(int image, int* w, int* h) {
  const Image* i = lookup(g.images, image);
  // On failure w and h are left as the caller had them.
  if (!i) return -1;
  *w = i->w;
  *h = i->h;
  return 0;
}

void gfx_draw(int x, int y, int image, int transparent) {
  // An invalid handle draws nothing and records nothing, here and in the other image draws.
  if (!drawable(image)) return;
  auto& c = record(headless::Op::kDraw, image);
  c.x = x;
  c.y = y;
  c.transparent = transparent;
}

void gfx_draw_mirrored(int x, int y, int image, int transparent) {
  if (!drawable(image)) return;
  auto& c = record(headless::Op::kDrawMirrored, image);
  c.x = x;
  c.y = y;
  c.transparent = transparent;
}

void gfx_draw_stretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  if (!drawable(image)) return;
  auto& c = record(headless::Op::kDrawStretched, image);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.transparent = transparent;
}

void gfx_draw_rotated(double cx, double cy, double scale, double angle, int image, int transparent,
                      int flip) {
  if (!drawable(image)) return;
  auto& c = record(headless::Op::kDrawRotated, image);
  c.x = cx;
  c.y = cy;
  c.scale = scale;
  c.angle = angle;
  c.transparent = transparent;
  c.flip = flip;
}

// Each layer is recorded as its own draw, clipped to the rectangle.
void gfx_draw_composed(int x, int y, int w, int h, const ComposeLayer* layers, int count) {
  // The caller's clip, blend and filter are saved so the per-layer changes below are undone at the
  // end.
  const int clip[4] = {g.clip[0], g.clip[1], g.clip[2], g.clip[3]};
  const int blend = g.blend, param = g.blend_param, filter = g.filter;
  gfx_set_clip(x, y, w, h);
  // Layers are recorded with filtering on, matching the bilinear composition on the processor.
  g.filter = 1;
  for (int i = 0; i < count; ++i) {
    const ComposeLayer& l = layers[i];
    int iw = 0, ih = 0;
    // A layer whose handle has no image is skipped, and its blend settings are not applied.
    if (gfx_image_size(l.image, &iw, &ih) != 0) continue;
    g.blend = l.blend;
    g.blend_param = l.param;
    // Each layer becomes a rotated draw about its centre, scaled by its width over the image's: a
    // layer at x 10, 40 wide over a 20-wide image gives centre x 30 and scale 2.
    gfx_draw_rotated(l.x + l.w / 2, l.y + l.h / 2, l.w / iw, l.angle, l.image, l.transparent, 0);
  }
  std::copy(std::begin(clip), std::end(clip), std::begin(g.clip));
  g.blend = blend;
  g.blend_param = param;
  g.filter = filter;
}

void gfx_draw_rotated_pivot(double x, double y, double px, double py, double scale, double angle,
                            int image, int transparent, int flip) {
  if (!drawable(image)) return;
  auto& c = record(headless::Op::kDrawRotatedPivot, image);
  c.x = x;
  c.y = y;
  c.x2 = px;
  c.y2 = py;
  c.scale = scale;
  c.angle = angle;
  c.transparent = transparent;
  c.flip = flip;
}

void gfx_draw_region(int x, int y, int sx, int sy, int w, int h, int image, int transparent, int flip) {
  if (!drawable(image)) return;
  auto& c = record(headless::Op::kDrawRegion, image);
  c.x = x;
  c.y = y;
  c.x2 = sx;
  c.y2 = sy;
  c.w = w;
  c.h = h;
  c.transparent = transparent;
  c.flip = flip;
}

void gfx_box(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
  // Boxes and circles record -1 as their image.
  auto& c = record(headless::Op::kBox, -1);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.colour = colour;
  c.filled = filled;
}

void gfx_circle(int cx, int cy, int r, uint32_t colour, int filled) {
  auto& c = record(headless::Op::kCircle, -1);
  c.x = cx;
  c.y = cy;
  // The radius goes in the w field.
  c.w = r;
  c.colour = colour;
  c.filled = filled;
}

uint32_t gfx_rgb(int r, int g_, int b) {
  // Packs to 0xRRGGBB with no alpha byte; each part keeps only its low 8 bits, so 256 becomes 0.
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g_ & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}

void gfx_set_blend(int mode, int param) {
  g.blend = mode;
  // The parameter is clamped to 0..255; the mode is kept as given.
  g.blend_param = param < 0 ? 0 : param > 255 ? 255 : param;
}

void gfx_set_bright(int r, int g_, int b) {
  g.bright[0] = r;
  g.bright[1] = g_;
  g.bright[2] = b;
}

void gfx_set_filter(int bilinear) { g.filter = bilinear; }
void gfx_set_clip(int x, int y, int w, int h) {
  g.clip[0] = x;
  g.clip[1] = y;
  g.clip[2] = w;
  g.clip[3] = h;
}
// All zeros is the clip every reset and every flip leaves.
void gfx_reset_clip() { std::fill(std::begin(g.clip), std::end(g.clip), 0); }

// ---- Text -------------------------------------------------------------------

int font_create(const char* face, int size, int, int, int, int, int) {
  // Font handles are 1-based positions, as with images; a null face becomes empty.
  g.fonts.push_back(Font{face ? face : "", size});
  return static_cast<int>(g.fonts.size());
}

void font_draw_text(int x, int y, const char* utf8, uint32_t colour, int font, uint32_t edge_colour) {
  if (!lookup(g.fonts, font) || utf8 == nullptr) return;
  // Text draws record the font handle in the image field.
  auto& c = record(headless::Op::kText, font);
  c.x = x;
  c.y = y;
  c.text = utf8;
  c.colour = colour;
  c.edge_colour = edge_colour;
}

void font_draw_format(int x, int y, uint32_t colour, int font, const char* fmt, ...) {
  char buffer[512];
  va_list args;
  va_start(args, fmt);
  // Formatted text longer than 511 bytes is cut short before drawing, and it is always drawn with
  // edge colour 0.
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  font_draw_text(x, y, buffer, colour, font, 0);
}

// Half the size per byte: a stand-in width that grows with the text and the size.
int font_text_width(int font, const char* utf8) {
  const Font* f = lookup(g.fonts, font);
  // Sixteen-point "abc" measures 3 * 16 / 2 = 24; an unknown font or null text measures 0.
  return f && utf8 ? static_cast<int>(std::strlen(utf8)) * f->size / 2 : 0;
}

void font_default_size(int size) { g.default_font.size = size; }
void font_default_thickness(int) {}
void font_default_face(const char* face) { g.default_font.face = face ? face : ""; }
void font_default_type(int) {}
int font_default_width(const char* utf8) {
  return utf8 ? static_cast<int>(std::strlen(utf8)) * g.default_font.size / 2 : 0;
}
void font_default_draw(int x, int y, const char* utf8, uint32_t colour, uint32_t edge_colour) {
  if (utf8 == nullptr) return;
  auto& c = record(headless::Op::kDefaultText, -1);
  c.x = x;
  c.y = y;
  c.text = utf8;
  c.colour = colour;
  c.edge_colour = edge_colour;
  // The default font's size is recorded in the scale field.
  c.scale = g.default_font.size;
}

// ---- Sound ------------------------------------------------------------------

int snd_load(const char* path, int, int) {
  if (fails(path)) return -1;
  g.sounds.push_back(Sound{path});
  return static_cast<int>(g.sounds.size());
}

void snd_play(int sound, int type, int from_start) {
  Sound* s = lookup(g.sounds, sound);
  // While effects are hushed only kPlayLoop plays; any other play is dropped without an event.
  if (!s || (g.effects_hushed && type != kPlayLoop)) return;
  s->playing = true;
  // An unknown handle leaves no event, here and in the other sound calls.
  g.sound_events.push_back({headless::SoundOp::kPlay, sound, type, from_start});
}

void snd_stop(int sound) {
  Sound* s = lookup(g.sounds, sound);
  if (!s) return;
  s->playing = false;
  g.sound_events.push_back({headless::SoundOp::kStop, sound, 0, 0});
}

int snd_is_playing(int sound) {
  const Sound* s = lookup(g.sounds, sound);
  return s && s->playing ? 1 : 0;
}

void snd_set_volume(int sound, int volume) {
  Sound* s = lookup(g.sounds, sound);
  if (!s) return;
  s->volume = volume;
  g.sound_events.push_back({headless::SoundOp::kVolume, sound, volume, 0});
}

void snd_set_pan(int sound, int pan) {
  Sound* s = lookup(g.sounds, sound);
  if (!s) return;
  s->pan = pan;
  g.sound_events.push_back({headless::SoundOp::kPan, sound, pan, 0});
}

void snd_set_loop_point(int sound, int ms) {
  Sound* s = lookup(g.sounds, sound);
  if (!s) return;
  s->loop_point = ms;
  g.sound_events.push_back({headless::SoundOp::kLoopPoint, sound, ms, 0});
}

void snd_hush_effects(int on) { g.effects_hushed = on != 0; }

// ---- Input ------------------------------------------------------------------

void inp_key_states(uint8_t out[256]) { std::memcpy(out, g.keys, 256); }
// Only pad 1 exists. Raw bits show only while the pad is unnamed; a named pad reports through
// inp_pad_named_state instead.
uint32_t inp_pad_state(int pad) { return pad == 1 && !g.pad_named ? g.pad : 0; }
int inp_pad_named(int pad) { return pad == 1 && g.pad_named ? 1 : 0; }
uint32_t inp_pad_named_state(int pad) { return pad == 1 ? g.named_buttons : 0; }
// The guid is empty unless a named pad was set.
const char* inp_pad_guid(int pad) { return pad == 1 ? g.pad_guid.c_str() : ""; }
const char* inp_pad_name(int pad) { return pad == 1 && g.pad_named ? "Headless Pad" : ""; }
int inp_take_pad_removed() {
  const bool removed = g.pad_removed;
  g.pad_removed = false;
  return removed ? 1 : 0;
}
void inp_pad_dead_zone(int pad, double zone) {
  // The zone is only stored, and tests read it back through pad_dead_zone.
  if (pad == 1) g.dead_zone = zone;
}

// ---- Movie ------------------------------------------------------------------

void mov_play(int image, int, int) {
  if (Image* i = lookup(g.images, image)) i->movie_playing = true;
}
void mov_pause(int image, int) {
  if (Image* i = lookup(g.images, image)) i->movie_playing = false;
}
void mov_seek(int image, int ms) {
  if (Image* i = lookup(g.images, image)) i->movie_ms = ms;
}
// Returns the movie's position in milliseconds, as set by mov_seek or set_movie_position, not
// whether it plays.
int mov_state(int image) {
  const Image* i = lookup(g.images, image);
  return i ? i->movie_ms : 0;
}
