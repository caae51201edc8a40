// State and helpers the SDL backend's files share. Nothing outside
// platform/sdl (and its tests) includes this.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sdlbk {

// ---- Files (PhysFS) --------------------------------------------------------

// Mounts the working directory and, when enabled, its archives. Safe to call
// again: remounts only when a setting changed since the last call.
bool fs_ensure();
void fs_shutdown();
// What an asset is, for the largest file of its kind the game reads.
enum class AssetKind { kPicture, kSoundEffect, kMusic, kMovie, kFont, kText };
int64_t fs_most_bytes(AssetKind kind);

// A read-only SDL stream over an asset (closed by SDL_RWclose): a regular
// file no larger than its kind allows, opened without waiting on anything.
// Null when missing; anything else in its place (a folder, a pipe, a device,
// a link to nothing, a file too large) is refused with a log line naming
// the file and the reason.
SDL_RWops* fs_open_asset(const char* path, AssetKind kind);
// The whole asset, read through fs_open_asset; false when missing or refused.
bool fs_read_all(const char* path, AssetKind kind, std::vector<uint8_t>& out);
// The file's own path when it is a loose file (not inside an archive), else "".
std::string fs_loose_path(const char* path);
// A regular file (or an archive entry) is there; never waits to find out.
bool fs_exists(const char* path);

// ---- Video -----------------------------------------------------------------

struct Video {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // In a window of another size than 640 x 480 the game draws into one of
  // two 640 x 480 pictures while the other one holds the frame last
  // presented, so a screenshot never sees a half frame. In a window of
  // exactly that size it draws straight into the window, which saves a
  // copy of every pixel a frame; a frame read after it is presented is
  // then read back into `kept` before it goes.
  SDL_Texture* targets[2] = {nullptr, nullptr};
  int drawing = 0;
  bool direct = false;  // the frame being drawn goes straight to the window
  bool keep = false;    // gfx_keep_picture was called for the frame being drawn
  int presented = -1;   // the target last presented, kPresentedWindow, or -1 for none
  std::vector<uint8_t> kept;  // RGB24 rows of the last presented frame when it went straight to the window
  uint32_t frame = 0;         // presented frames so far
  bool draws_enabled = true;  // gfx_set_drawing: off, nothing is drawn or presented
};
extern Video video;
constexpr int kPresentedWindow = 2;

// Where the 640 x 480 picture goes in a window whose drawing area really is
// out_w x out_h pixels: as large as fits with its shape kept, centred.
SDL_Rect letterbox(int out_w, int out_h);

// Render state a texture was last drawn with; changed only when it differs.
struct TexState {
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  uint8_t alpha = 0, r = 0, g = 0, b = 0;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  bool scale_set = false;
};

struct TexVariant {
  SDL_Texture* tex = nullptr;
  TexState state;
};

// A large picture being decoded in the background (picture_decode.cpp).
struct DecodeJob;

// One uploaded picture, shared by every image handle cut from it.
struct Texture {
  TexVariant normal;
  TexVariant opaque;         // alpha forced to 255: drawn with transparency off
  TexVariant premul;         // colour times alpha: the multiply blend weighted by alpha
  std::string source;        // the file the variants are made from when first needed
  bool see_through = false;  // some pixel has alpha below 255; always false for an atlas page
  bool all_opaque = false;   // every pixel was found opaque (never an atlas page, a movie or a screen)
  bool screen = false;       // made by gfx_make_screen, drawn into by gfx_grab_screen
  int w = 0, h = 0;
  int users = 0;
  int movie = -1;      // movie feeding this texture, -1 for a still picture
  int page = -1;       // atlas page this texture shows, -1 for a picture of its own
  bool dirty = false;  // an atlas page with pictures not yet sent up
  // A large picture's decode, until its first draw uploads it.
  std::shared_ptr<DecodeJob> pending;
};

// Decoded pixels, ARGB8888, rows `w` apart.
struct Picture {
  int w = 0, h = 0;
  uint32_t* pixels = nullptr;
};

// Decodes a picture file found through the search path. The pixels live in
// a buffer the next decode reuses; the caller may rewrite them till then.
// False when the file is missing or damaged (a damaged file is logged).
bool picture_decode(const char* path, Picture& out);
// The same for a file already read.
bool picture_decode_file(const char* path, const std::vector<uint8_t>& file, Picture& out);
// A PNG file's size from its header; false for another kind of file or a
// damaged header.
bool picture_file_size(const std::vector<uint8_t>& file, int* w, int* h);
// A PNG file to be decoded, in the background from now on when `start`,
// else by the first decode_wait.
std::shared_ptr<DecodeJob> decode_later(const char* path, std::vector<uint8_t>&& file, bool start);
// The job's pixels (valid while the job lives), waiting for them, or
// decoding them now if the job has not started; false when the file proved
// damaged (logged).
bool decode_wait(DecodeJob& job, Picture& out);
// Drops the jobs not started and waits for the one running.
void decode_jobs_shutdown();
// A texture of its own for a decoded picture, its variants to be made from
// the file `path` when needed; false on failure.
bool texture_from_picture(Texture& t, const Picture& p, const char* path);
// Uploads the surface and frees it; false on failure.
bool texture_from_surface(Texture& t, SDL_Surface* surface);
// Some pixel has an alpha below 255.
bool has_see_through_pixel(const uint32_t* pixels, int w, int h, int pitch_bytes);
void texture_release(Texture& t);

// An image handle for a picture made with gfx_make_screen, and that
// picture's texture (null for any other handle).
int add_screen_image(SDL_Texture* tex, int w, int h);
SDL_Texture* screen_texture(int image);

// The table of textures behind the image handles.
int texture_add(Texture&& t);
Texture& texture_at(int index);

// An image handle's pixels (ARGB8888, rows w apart), decoded from its file
// (or taken from its decode in the background); false for a freed handle,
// a movie, or a picture that proved damaged.
bool image_pixels(int image, std::vector<uint32_t>& out, int& w, int& h);
// Pictures composed by the processor (compose.cpp): the pixels kept for a
// handle are let go when the handle is freed; all of it goes at shutdown.
void compose_forget(int image);
void compose_shutdown();

// ---- Atlas -----------------------------------------------------------------

// Small pictures share large pages, so that sprites cut from different
// files draw one after another without switching textures. Each picture is
// kept once per path and framed by a copy of its edge pixels, so filtering
// never reaches into a neighbour. A page keeps its pixels in memory only
// until its first upload; pictures placed later go straight to its texture.
struct AtlasSpot {
  std::string path;
  int texture = -1;  // the page's texture
  SDL_Rect rect{};
  bool see_through = false;  // some pixel of this picture has alpha below 255
  // A texture of the picture's own, which the draws that need a variant of
  // a see-through picture use: -1 until one is needed, -2 when it failed.
  int variants = -1;
};
// The spot of a picture already placed, or null.
AtlasSpot* atlas_find(const char* path);
// Whether a picture of this size shares a page.
bool atlas_takes(int w, int h);
// Places a decoded picture on a page; null when it is too large to share one.
AtlasSpot* atlas_place(const char* path, const Picture& picture);
// Sends a page's pixels up when pictures were added since the last time,
// making its texture on the first upload.
void atlas_upload(Texture& t);
// A page's pixels while it has not been uploaded yet (for tests), else null.
const SDL_Surface* atlas_page_pixels(const Texture& t);
void atlas_shutdown();

// The current gfx_set_blend / gfx_set_bright / gfx_set_filter settings.
struct DrawState {
  int mode = 0;
  int param = 255;
  uint8_t r = 255, g = 255, b = 255;
  bool bilinear = false;
};
extern DrawState draw_state;

// Whether a draw of a picture with see-through pixels, in the current draw
// state, needs one of its variants rather than the normal texture.
bool draw_needs_variant(bool transparent);
// Draws src of the texture into dst with the current draw state. angle in
// degrees clockwise, centre relative to dst (null: dst centre).
void draw_texture(Texture& t, const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* centre,
                  SDL_RendererFlip flip, bool transparent);

void gfx_shutdown_all();
bool gfx_init_targets();

// Every SDL call a picture draw makes, as recorded for the benchmark that
// replays a frame with SDL alone to measure what this layer adds.
struct TracedCopy {
  SDL_Texture* tex;
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_FPoint centre;
  bool has_centre;
  SDL_RendererFlip flip;
  bool rotated;  // SDL_RenderCopyExF rather than SDL_RenderCopyF
  // The texture state calls made before the copy, and their values.
  bool set_blend, set_alpha, set_colour, set_scale;
  SDL_BlendMode blend;
  uint8_t alpha, r, g, b;
  SDL_ScaleMode scale;
};
// Starts (or with nullptr stops) recording into `trace`.
void set_copy_trace(std::vector<TracedCopy>* trace);

// ---- Text ------------------------------------------------------------------

void text_shutdown();
void text_frame_done();  // lets the text cache forget strings not drawn lately

struct TextStats {
  uint64_t renders = 0;  // strings rasterised (cache misses)
  size_t cached = 0;     // strings held
};
TextStats text_stats();
// The texture a font/string/colour would draw with (for tests), null if none.
SDL_Texture* text_texture_for(int font, const char* utf8, uint32_t colour, uint32_t edge);
// Which file a face name resolves to, "" when none (for tests and diagnostics).
std::string font_file_for_face(const char* face);

// ---- Sound -----------------------------------------------------------------

bool sound_init();
void sound_shutdown();

// How one play walks through a sound of `length` frames: a looping play goes
// on from `loop_start` after the end; a one-shot play stops at the end.
struct PlayCursor {
  size_t pos = 0;
  size_t length = 0;
  size_t loop_start = 0;
  bool looping = false;
};
// Frames readable in one run from cursor.pos (at most `want`); 0 when a
// one-shot play is over.
size_t cursor_run(const PlayCursor& c, size_t want);
// Moves the cursor by n frames (n no larger than cursor_run gave), wrapping a
// looping play back to its loop start.
void cursor_advance(PlayCursor& c, size_t n);
// A loop point in milliseconds as a frame index; outside the sound: 0.
size_t loop_start_frame(int ms, int rate, size_t length);
// Adds `frames` stereo frames of the play to acc, with gains in 1/256 units.
// Returns false once a one-shot play has ended.
bool mix_play(int32_t* acc, size_t frames, const int16_t* pcm, PlayCursor& c, int gain_l, int gain_r);

// Music decoded a piece at a time (sound_stream.cpp).
struct SoundStream;
// Streams the stereo Ogg Vorbis file `rw` (read from `path`) of the given
// rate and gives its length in frames; the stream then owns rw. Null, rw
// still the caller's, when the file is damaged or of another kind (then it
// is decoded whole, as an effect is).
SoundStream* stream_open(SDL_RWops* rw, const char* path, int rate, size_t* length);
void stream_close(SoundStream* stream);
// Decodes up to `frames` stereo frames from frame `pos` into out (seeking
// exactly when pos is not where the last read ended); returns the frames given.
size_t stream_read(SoundStream* stream, size_t pos, int16_t* out, size_t frames);
// mix_play for a streamed sound: each run is decoded into scratch (room for
// `frames` stereo frames) first.
bool mix_stream_play(int32_t* acc, size_t frames, SoundStream* stream, int16_t* scratch, PlayCursor& c, int gain_l,
                     int gain_r);
// Left and right gains (0..256) for a volume 0..255 and a pan -10000..10000.
void play_gains(int volume, int pan, int* gain_l, int* gain_r);

// ---- Input -----------------------------------------------------------------

void input_init();
void input_shutdown();
void input_handle_event(const SDL_Event& e);
// The game's key code for an SDL scancode, 0 when the key has none.
int key_code_for(SDL_Scancode sc);

// ---- Movies ----------------------------------------------------------------

bool is_movie_path(const char* path);
// Opens a movie; fills the texture (a streaming picture of the movie's size).
// Returns the movie index or -1.
int movie_open(const char* path, Texture& t);
void movie_close(int movie);
// Brings the movie's picture up to its clock before it is drawn.
void movie_update(int movie, Texture& t);
void movie_shutdown_all();
// The movie behind an image handle, -1 if the image is not a movie.
int movie_of_image(int image);

}  // namespace sdlbk
