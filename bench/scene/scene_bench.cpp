// The full game frame on the real SDL backend: logic, drawing and present
// timed frame by frame over a fixed load, without pacing; then the same
// frame's picture draws replayed with SDL alone, to see what the drawing
// layer adds over the SDL calls it makes.
//
//   scene_bench [--frames N] [--compare N]   timings (run where GameData is)
//   scene_bench --shots DIR                  screenshots of a spell card
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/quick_start.h"
#include "bare_replay.h"
#include "card_shots.h"
#include "full_scene.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"
#include "render/frame.h"
#include "shooter/run.h"

// Every C++ allocation in the process is counted, so that the drawing's
// share can be read off.
namespace {
std::atomic<uint64_t> allocations{0};
}
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Series {
  explicit Series(const char* n) : name(n) {}
  const char* name;
  std::vector<double> ms;
  void print() {
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    const size_t p99 = std::min(n - 1, static_cast<size_t>(0.99 * static_cast<double>(n)));
    std::printf("  %-22s median %7.3f ms   p99 %7.3f ms\n", name, median, ms[p99]);
  }
  double median() {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  }
};

bool start_platform() {
  sys_set_windowed(1);
  sys_set_log(0);
  fs_use_archives(1);
  fs_set_archive_ext("dat");
  sys_add_private_font("GameData/font/墨流毛筆フォント.ttf");
  return sys_init() == 0 && gfx_set_target(kBackBuffer) == 0;
}

// Scene 3 of the main loop, as --start makes it.
void enter_run(GameState& gs, const StartChoice& choice) {
  quick_start(gs, choice);
  uint8_t keys[256] = {};
  bool presented = false;
  while (gs.func_state != kSceneGame) main_loop_pass(gs, PassInput{keys, 0}, false, &presented);
}

void draw_whole_frame(GameState& gs) {
  gfx_clear();
  draw_frame(gs);
  draw_fps(gs.pace, gs.assets, 100);
  SDL_RenderFlush(sdlbk::video.renderer);
}

void time_frames(GameState& gs, int frames) {
  Series logic{"logic (update_frame)"}, drawing{"drawing (+ SDL raster)"}, present{"present"};
  uint64_t draw_allocations = 0;
  const sdlbk::TextStats text_before = sdlbk::text_stats();
  for (int i = 0; i < frames; ++i) {
    auto t = Clock::now();
    update_frame(gs);
    logic.ms.push_back(ms_since(t));
    top_up_objects(gs);

    const uint64_t a0 = allocations.load();
    t = Clock::now();
    draw_whole_frame(gs);
    drawing.ms.push_back(ms_since(t));
    draw_allocations += allocations.load() - a0;
    top_up_effects(gs);

    t = Clock::now();
    gfx_flip();
    present.ms.push_back(ms_since(t));
  }
  const sdlbk::TextStats text_after = sdlbk::text_stats();
  std::printf("full frames: %d, bullets %d, items %d, shots %d, effects %d\n", frames, gs.bullet_count,
              gs.item_count, gs.shot_count, gs.effect_count);
  logic.print();
  drawing.print();
  present.print();
  const double total = logic.median() + drawing.median() + present.median();
  std::printf("  logic share of the frame: %.2f %%\n", 100.0 * logic.median() / total);
  std::printf("  C++ allocations while drawing: %llu over %d frames\n",
              static_cast<unsigned long long>(draw_allocations), frames);
  std::printf("  strings rasterised while timing: %llu (cache holds %zu)\n",
              static_cast<unsigned long long>(text_after.renders - text_before.renders), text_after.cached);
}

// The same frame drawn by the game and replayed with bare SDL calls, in
// alternating order, each flushed to the picture.
void compare_with_bare_sdl(GameState& gs, int rounds) {
  // The movie's decoding is not drawing: a still picture takes its place.
  gs.assets.img_movie_room = gs.assets.img_title_back[1];
  SDL_Renderer* renderer = sdlbk::video.renderer;
  std::vector<sdlbk::TracedCopy> trace;
  trace.reserve(16384);
  Series ours{"game drawing layer"}, bare{"bare SDL replay"};
  TraceCounts counts;
  for (int i = 0; i < rounds; ++i) {
    trace.clear();
    sdlbk::set_copy_trace(&trace);
    draw_whole_frame(gs);
    sdlbk::set_copy_trace(nullptr);
    counts = count_trace(trace);
    top_up_effects(gs);

    for (int turn = 0; turn < 2; ++turn) {
      const bool game_turn = (turn + i) % 2 == 0;
      gfx_clear();
      const auto t = Clock::now();
      if (game_turn) {
        draw_frame(gs);
        draw_fps(gs.pace, gs.assets, 100);
      } else {
        replay_copies(renderer, trace);
      }
      SDL_RenderFlush(renderer);
      (game_turn ? ours : bare).ms.push_back(ms_since(t));
      top_up_effects(gs);
    }
    gfx_flip();
  }
  std::printf("same frame, %d rounds: %zu copies, %zu texture switches, %zu state calls per frame\n", rounds,
              counts.copies, counts.texture_switches, counts.state_calls);
  ours.print();
  bare.print();
  std::printf("  drawing layer over bare SDL: %+.1f %%\n", 100.0 * (ours.median() / bare.median() - 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600, rounds = 300;
  const char* shots_dir = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--compare") == 0) rounds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--shots") == 0) shots_dir = argv[i + 1];
  }
  if (!start_platform()) {
    std::fprintf(stderr, "scene_bench: no window\n");
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(sdlbk::video.renderer, &info);
  static GameState gs;
  sys_srand(1);
  if (shots_dir) {
    std::error_code error;  // a folder that cannot be made shows as shots not written
    std::filesystem::create_directories(shots_dir, error);
    enter_run(gs, StartChoice{true, 1, 11, 4, 0});
    const bool ok = take_card_shots(gs, shots_dir);
    sys_shutdown();
    return ok ? 0 : 1;
  }
  std::printf("renderer: %s\n", info.name);
  enter_run(gs, StartChoice{true, 0, 0, 4, 0});
  set_up_scene(gs);
  top_up_objects(gs);
  top_up_effects(gs);
  for (int i = 0; i < 30; ++i) draw_whole_frame(gs);  // every string and variant made once
  time_frames(gs, frames);
  compare_with_bare_sdl(gs, rounds);
  sys_shutdown();
  return 0;
}
