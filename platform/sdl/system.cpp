// Start-up and shut-down of the whole backend, the event pump, the clock
// and the log.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/software_drawing.h"

namespace sdlbk {
namespace {

struct Settings {
  bool windowed = false;
  int window_scale = 1;  // 0: fit the display
  std::string title;
  bool started = false;
  bool quit = false;
  bool focus_lost = false;
};
Settings settings;

// Room the window frame and the desktop's panels take, kept free around a
// window that fits the display.
constexpr int kFrameMargin = 48;

// The display area a window may take (the whole display when the desktop
// does not tell).
SDL_Rect usable_area() {
  const int display = video.window ? std::max(0, SDL_GetWindowDisplayIndex(video.window)) : 0;
  SDL_Rect area{0, 0, kScreenW, kScreenH};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) SDL_GetDisplayBounds(display, &area);
  return area;
}

// The windowed size of the scale setting, never above what fits.
SDL_Point window_size() {
  const SDL_Rect area = usable_area();
  const int room_w = std::max(kScreenW, area.w - kFrameMargin), room_h = std::max(kScreenH, area.h - kFrameMargin);
  if (settings.window_scale > 0) {
    const int scale = std::min(settings.window_scale, sys_max_window_scale());
    return SDL_Point{kScreenW * scale, kScreenH * scale};
  }
  // Fit: as large as the room holds with the 4:3 shape kept.
  const int w = std::min(room_w, room_h * kScreenW / kScreenH);
  return SDL_Point{w, w * kScreenH / kScreenW};
}

// A fullscreen window is opened over the whole display: where no window
// manager takes up the fullscreen request, SDL still counts the window as
// display-sized, and the window must then really be that size.
SDL_Rect window_place() {
  SDL_Rect display;
  if (settings.windowed || SDL_GetDisplayBounds(0, &display) != 0) {
    const SDL_Point size = window_size();
    return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
  }
  return display;
}

void show_window_size() {
  const SDL_Point size = window_size();
  SDL_SetWindowSize(video.window, size.x, size.y);
  SDL_SetWindowPosition(video.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Alt+Enter and F11: fullscreen and windowed swap at once; the window comes
// back at the size of the scale setting.
void toggle_fullscreen() {
  settings.windowed = !settings.windowed;
  SDL_SetWindowFullscreen(video.window, settings.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(settings.windowed ? SDL_ENABLE : SDL_DISABLE);
  if (settings.windowed) {
    SDL_SetWindowResizable(video.window, SDL_TRUE);
    show_window_size();
  }
}

bool is_fullscreen_key(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  const SDL_Scancode sc = key.keysym.scancode;
  return sc == SDL_SCANCODE_F11 ||
         ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

bool create_window() {
  const Uint32 flags = settings.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect place = window_place();
  video.window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!video.window) return false;
  if (!settings.windowed) SDL_ShowCursor(SDL_DISABLE);
  // Drawing pace comes from the game's own frame schedule, so no vsync.
  video.renderer =
      SDL_CreateRenderer(video.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!video.renderer) video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
  if (!video.renderer) return false;
  // Said once: where frames come slow, the fps readout shows it.
  const std::string software = software_drawing(video.renderer);
  if (!software.empty()) sys_log_error(("drawing on the processor (" + software + "); frames may be slow").c_str());
  return gfx_init_targets();
}

void fail(const char* what) { sys_log_error((std::string(what) + ": " + SDL_GetError()).c_str()); }

}  // namespace
}  // namespace sdlbk

using namespace sdlbk;

void sys_set_windowed(int windowed) { settings.windowed = windowed != 0; }

void sys_set_window_scale(int scale) {
  settings.window_scale = std::max(0, scale);
  if (video.window && settings.windowed) show_window_size();
}

int sys_max_window_scale() {
  const SDL_Rect area = usable_area();
  return std::max(1, std::min((area.w - kFrameMargin) / kScreenW, (area.h - kFrameMargin) / kScreenH));
}

void sys_set_title(const char* utf8_title) { settings.title = utf8_title ? utf8_title : ""; }

// The game keeps no log file; errors go to stderr whatever this says.
void sys_set_log(int) {}

int sys_init() {
  if (settings.started) return 0;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    fail("cannot start SDL");
    return -1;
  }
  if (!create_window()) {
    fail("cannot open the window");
    sys_shutdown();
    return -1;
  }
  settings.started = true;
  settings.quit = false;
  if (!fs_ensure()) {
    sys_shutdown();
    return -1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) fail("cannot start text drawing");
  sound_init();  // without audio the game runs silent
  input_init();
  gfx_clear();
  return 0;
}

void sys_shutdown() {
  movie_shutdown_all();
  text_shutdown();
  gfx_shutdown_all();
  input_shutdown();
  sound_shutdown();
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  for (SDL_Texture*& t : video.targets) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (video.renderer) SDL_DestroyRenderer(video.renderer);
  if (video.window) SDL_DestroyWindow(video.window);
  video = Video{};
  draw_state = DrawState{};
  fs_shutdown();
  SDL_Quit();
  settings.started = false;
}

int sys_pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      settings.quit = true;
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
      settings.focus_lost = true;
    }
    if (e.type == SDL_KEYDOWN && video.window && is_fullscreen_key(e.key)) {
      toggle_fullscreen();
      continue;  // the game never sees the key that switched
    }
    input_handle_event(e);
  }
  return settings.quit ? 1 : 0;
}

int sys_take_focus_lost() {
  const bool lost = settings.focus_lost;
  settings.focus_lost = false;
  return lost ? 1 : 0;
}

void sys_log_error(const char* utf8_line) {
  if (!utf8_line) return;
  const size_t n = std::char_traits<char>::length(utf8_line);
  std::fputs(utf8_line, stderr);
  if (n == 0 || utf8_line[n - 1] != '\n') std::fputc('\n', stderr);
}

int32_t sys_now_ms() { return static_cast<int32_t>(SDL_GetTicks()); }

void sys_sleep_ms(int32_t ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}
