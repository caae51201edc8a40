// Start-up and shut-down of the whole backend, the event pump, the clock
// and the log.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

struct Settings {
  bool windowed = false;
  std::string title;
  bool started = false;
  bool quit = false;
};
Settings settings;

// A fullscreen window is opened over the whole display: where no window
// manager takes up the fullscreen request, SDL still counts the window as
// display-sized, and the window must then really be that size.
SDL_Rect window_place() {
  SDL_Rect display;
  if (settings.windowed || SDL_GetDisplayBounds(0, &display) != 0)
    return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW, kScreenH};
  return display;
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
  return video.renderer && gfx_init_targets();
}

void fail(const char* what) { sys_log_error((std::string(what) + ": " + SDL_GetError()).c_str()); }

}  // namespace
}  // namespace sdlbk

using namespace sdlbk;

void sys_set_windowed(int windowed) { settings.windowed = windowed != 0; }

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
    input_handle_event(e);
  }
  return settings.quit ? 1 : 0;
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
