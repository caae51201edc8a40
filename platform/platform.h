// The thin layer the game draws, plays, reads input and keeps time through.
// Two backends implement it: platform/sdl (the real program) and
// platform/headless (tests: records calls, scripted keys, settable clock).
//
// Handles are 32-bit integers starting at 1. A failed load gives -1; every
// operation given -1, 0 or any unknown handle does nothing and returns its
// neutral value (0 stands for "no image" in the game's tables).
#pragma once

#include <cstddef>

#include <cstdint>

#include "platform/key_codes.h"

// ---- System -------------------------------------------------------------

// Set before sys_init.
void sys_set_windowed(int windowed);
void sys_set_title(const char* utf8_title);
void sys_set_log(int enabled);
void fs_use_archives(int enabled);
void fs_set_archive_ext(const char* ext);
// The folder asset paths are relative to, where archives are looked for too;
// null or "" for the working directory (the start).
void fs_set_root(const char* folder);
// The bytes of an asset file (loose or inside an archive), at most `capacity`
// of them, into `out`: how many, or -1 when it is missing or larger.
int fs_read_asset(const char* path, char* out, int capacity);

// The words of a yes/no question box: its caption, the question, the two
// buttons' labels, and the label of a check box below the buttons (none when
// null), which starts unticked; and the keys that answer it.
struct QuestionTexts {
  const char* caption;
  const char* question;
  const char* yes;
  const char* no;
  const char* remember = nullptr;
  // The game's key codes (up to two each, -1 for none) that press the focused
  // button and that answer no, besides Enter, Space and Escape; and a line
  // under the rest that names them (none when null).
  int decide_keys[2] = {key::kZ, -1};
  int back_keys[2] = {key::kX, -1};
  const char* keys_line = nullptr;
};
// A blocking yes/no question box shown before the window opens; the check
// box's state is told through *remember. Returns 1 for yes, 0 for no, -1
// when no box can be shown or it is closed without an answer.
int sys_ask_yes_no(const QuestionTexts& texts, int* remember = nullptr);

// The windowed size: `scale` times 640 x 480, or with 0 the largest size of
// that shape the display holds. Before sys_init it sets the size the window
// opens with; a fullscreen window takes it when it goes back to a window.
void sys_set_window_scale(int scale);
// The largest whole scale a window fits on the display at (at least 1).
int sys_max_window_scale();

// A font file usable by face name from font_create, for this process only.
// The face is known both by the file's own family names and by its file stem.
int sys_add_private_font(const char* path);
void sys_remove_private_font(const char* path);

int sys_init();  // 0 ok, -1 failure
void sys_shutdown();
// Handles the window's events, Alt+Enter and F11 (fullscreen <-> windowed)
// among them. Non-zero: quit requested.
int sys_pump();
// 1 when the window lost the focus or was minimised since the last call.
int sys_take_focus_lost();
void sys_log_error(const char* utf8_line);
int32_t sys_now_ms();  // monotonic
void sys_sleep_ms(int32_t ms);

// Uniform integer in [0, max], both ends included (max <= 0 gives 0).
// Seeded once at start-up; the same seed gives the same sequence.
int32_t sys_rand(int32_t max);
void sys_srand(uint64_t seed);
// A digest of the generator's whole state: equal digests, same sequence ahead.
uint64_t sys_rand_fingerprint();
// The generator's whole state, to be put back later (a replay jumping back).
struct RandState {
  uint64_t words[4];
};
RandState sys_rand_state();
void sys_set_rand_state(const RandState& state);

// ---- Files of ours -------------------------------------------------------

// Writes `size` bytes as the file `name` in the folder open as descriptor
// `folder`: through "NAME.new" made afresh beside it (never through a link;
// a stale one is removed), then renamed to NAME. With replace 0 a file
// already named NAME stays and the write fails with EEXIST, as it does with
// anything but a regular file there (a link, a device). Returns 0, or
// the errno value of what failed; the folder is then as it was.
int fs_write_file_at(int folder, const char* name, const void* data, size_t size, int replace);
// As fs_write_file_at, in the folder part of `path`.
int fs_write_file(const char* path, const void* data, size_t size, int replace);

// ---- Graphics -----------------------------------------------------------

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr int kBackBuffer = -2;

int gfx_clear();  // 0 ok
void gfx_flip();
// With 0, clearing, drawing pictures, shapes and text, and presenting do
// nothing (clearing still returns 0); loads, sizes and the blend, brightness
// and filter settings work as usual. On (1) at start-up.
void gfx_set_drawing(int enabled);
int gfx_set_target(int target);  // 0 ok; kBackBuffer is the only target
// The frame being drawn is to be read after it is presented (the two calls
// below): called before its gfx_flip. A window of exactly 640 x 480 is
// drawn into straight, and its frames are gone once presented unless kept;
// keeping one costs a read-back.
void gfx_keep_picture();
// Writes the picture last presented (640 x 480) to a PNG file, whole or not
// at all and never through a link (fs_write_file). 0 ok; the errno value
// when the file could not be written, -1 when there was no picture to write
// (none presented, or one drawn straight to the window and not kept).
int gfx_save_screenshot(const char* path);
// The mean luminance (Rec. 709 weights; 0 black, 1 white) of a rectangle of
// the picture last presented, or -1 when there is none to read (as above)
// or the rectangle leaves the screen.
double gfx_presented_luminance(int x, int y, int w, int h);

// A w x h picture of our own (black at first), to copy a part of the frame
// being drawn into, then draw like any image: a picture within the picture.
int gfx_make_screen(int w, int h);
// Copies the part of the frame being drawn at (x, y), the size of `image`
// (a gfx_make_screen), into it.
void gfx_grab_screen(int x, int y, int image);

// A picture wider or higher than four screens are wide, or with more pixels
// than four screens hold, is refused from its header before it is decoded.
int gfx_load_image(const char* path);
// As gfx_load_image for a picture drawn at about w x h (a background over
// the field): one more than twice as wide or as high is refused.
int gfx_load_image_sized(const char* path, int w, int h);
void gfx_free_image(int image);
// Cuts a sheet into count cells of w x h, row-major, across per row; a sheet
// more than twice the size of its cells' layout each way is refused.
// Returns 0 and fills out[0..count-1]; on failure returns -1 and fills -1.
int gfx_load_image_grid(const char* path, int count, int across, int down, int w, int h, int* out);
int gfx_sub_image(int x, int y, int w, int h, int image);
int gfx_image_size(int image, int* w, int* h);  // 0 ok

void gfx_draw(int x, int y, int image, int transparent);
void gfx_draw_mirrored(int x, int y, int image, int transparent);
void gfx_draw_stretched(int x1, int y1, int x2, int y2, int image, int transparent);
void gfx_draw_rotated(double cx, double cy, double scale, double angle, int image, int transparent,
                      int flip);
// As gfx_draw_rotated, with image point (px, py) placed at (x, y).
void gfx_draw_rotated_pivot(double x, double y, double px, double py, double scale, double angle,
                            int image, int transparent, int flip);
void gfx_draw_region(int x, int y, int sx, int sy, int w, int h, int image, int transparent,
                     int flip);
void gfx_box(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
void gfx_circle(int cx, int cy, int r, uint32_t colour, int filled);
uint32_t gfx_rgb(int r, int g, int b);

enum BlendMode : int { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2, kBlendMultiply = 11 };
void gfx_set_blend(int mode, int param);  // param clamped to 0..255
void gfx_set_bright(int r, int g, int b);
void gfx_set_filter(int bilinear);
// Draws from now on change only the pixels inside this rectangle (clearing
// too), until gfx_reset_clip or the end of the frame.
void gfx_set_clip(int x, int y, int w, int h);
void gfx_reset_clip();

// ---- Pictures composed by the processor ------------------------------------

// One layer of a composed picture: `image` fitted to the rectangle (x, y, w, h),
// turned by `angle` radians (clockwise on screen) about the rectangle's centre
// and filtered bilinearly, blended as gfx_set_blend(blend, param) would blend
// it, its see-through pixels taken as gfx_draw's `transparent` takes them.
struct ComposeLayer {
  int image;
  double x, y, w, h, angle;
  int transparent;
  int blend, param;
};
// Draws the layers, in order, over black, as one opaque picture filling the
// screen rectangle (x, y, w, h), at full brightness. The processor composes
// them, so the window's pixels there are filled once instead of once a
// layer (what counts where the processor also fills them); the same layers
// in the same rectangle as the last time draw the picture already made.
// A movie is no layer.
void gfx_draw_composed(int x, int y, int w, int h, const ComposeLayer* layers, int count);

// ---- Text ---------------------------------------------------------------

constexpr int kFontSmooth = 2;
constexpr int kFontSmoothEdge = 3;

int font_create(const char* face, int size, int thickness, int style, int charset, int edge,
                int italic);
void font_draw_text(int x, int y, const char* utf8, uint32_t colour, int font,
                    uint32_t edge_colour = 0);
void font_draw_format(int x, int y, uint32_t colour, int font, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));
int font_text_width(int font, const char* utf8);

void font_default_size(int size);
void font_default_thickness(int thickness);
void font_default_face(const char* face);
void font_default_type(int style);
int font_default_width(const char* utf8);
void font_default_draw(int x, int y, const char* utf8, uint32_t colour, uint32_t edge_colour = 0);

// ---- Sound --------------------------------------------------------------

constexpr int kPlayBackground = 1;
constexpr int kPlayLoop = 3;

int snd_load(const char* path, int max_plays, int unused);
void snd_play(int sound, int type, int from_start);
void snd_stop(int sound);
int snd_is_playing(int sound);
void snd_set_volume(int sound, int volume);  // 0..255
void snd_set_pan(int sound, int pan);        // -10000..10000
void snd_set_loop_point(int sound, int ms);  // a looped play restarts here
// While on, a play that does not loop sounds nothing (the effects of frames
// the game runs unseen); the music goes on.
void snd_hush_effects(int on);

// ---- Input --------------------------------------------------------------

// 256 bytes, 1 = key down, indexed by the game's key codes (platform/key_codes.h).
void inp_key_states(uint8_t out[256]);
// Pad 1 is the first pad plugged in. A raw pad is read by its numbered
// buttons: bits 0..3 down, left, right, up; bits 4..15 buttons 1..12.
uint32_t inp_pad_state(int pad);
void inp_pad_dead_zone(int pad, double zone);

// A pad whose layout is known (a game controller) is read by where its
// buttons sit instead, one bit per PadButton; its numbered buttons then read
// as nothing (inp_pad_state 0). The left stick reads as the d-pad beyond the
// dead zone.
enum PadButton : int {
  kPadA,  // the face buttons: bottom, right, left, top
  kPadB,
  kPadX,
  kPadY,
  kPadBack,
  kPadGuide,
  kPadStart,
  kPadLeftStick,  // the sticks pressed in
  kPadRightStick,
  kPadLeftShoulder,
  kPadRightShoulder,
  kPadUp,  // the d-pad
  kPadDown,
  kPadLeft,
  kPadRight,
  kPadButtonCount
};
// 1 when pad 1 is a pad of known layout, 0 for a raw pad or none.
int inp_pad_named(int pad);
uint32_t inp_pad_named_state(int pad);
// The GUID (32 hex digits) and name of pad 1 when it is a pad of known
// layout; "" otherwise.
const char* inp_pad_guid(int pad);
const char* inp_pad_name(int pad);
// 1 when the pad in use was unplugged since the last call.
int inp_take_pad_removed();

// ---- Movie (a movie opened with gfx_load_image is drawn like an image) ---

void mov_play(int image, int type, int flag);
void mov_pause(int image, int flag);
void mov_seek(int image, int ms);
int mov_state(int image);  // current position in ms

// ---- Geometry -----------------------------------------------------------

struct Vec3 {
  double x, y, z;
};
struct Mat3 {
  double m[3][3];
};
Mat3 m3_rot_z(double angle);
Vec3 v3_transform(Vec3 v, const Mat3& m);
double v3_length(Vec3 v);
double v3_seg_point_dist(Vec3 a, Vec3 b, Vec3 p);
