// make_assets: draws, synthesises and encodes the whole GameData tree.
//
//   make_assets --out DIR --brush-font FILE   write every asset under DIR
//   make_assets --out DIR --pack OUT.dat      zip an existing DIR into OUT.dat
//   make_assets --icon FILE                   draw the desktop icon into FILE
//   make_assets --out DIR --only NAME,...     redraw only these groups of pictures
//                                             (bullets, items, player, boss, portraits,
//                                             hud, title, backgrounds), for quick looks
//
// Output is the same bytes on every run, so the build only reruns it when the
// generator itself changes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/gen/canvas.h"
#include "tools/gen/parts.h"

namespace {

void timed(const char* name, const std::function<void()>& job) {
  auto t0 = std::chrono::steady_clock::now();
  job();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("  %-12s %6.2f s\n", name, s);
  std::fflush(stdout);
}

int usage() {
  std::fprintf(stderr,
               "usage: make_assets --out DIR --brush-font FILE\n"
               "       make_assets --out DIR --pack OUT.dat\n"
               "       make_assets --icon FILE\n"
               "       make_assets --out DIR --only NAME[,NAME]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "GameData", font, pack_to, icon, only;
  for (int i = 1; i < argc; ++i) {
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    bool ok = false;
    if (!std::strcmp(argv[i], "--out")) ok = value(out);
    else if (!std::strcmp(argv[i], "--brush-font")) ok = value(font);
    else if (!std::strcmp(argv[i], "--pack")) ok = value(pack_to);
    else if (!std::strcmp(argv[i], "--icon")) ok = value(icon);
    else if (!std::strcmp(argv[i], "--only")) ok = value(only);
    if (!ok) return usage();
  }

  if (!icon.empty()) return gen::make_app_icon(icon) ? 0 : 1;
  if (!pack_to.empty()) {
    if (!gen::pack(out, pack_to)) return 1;
    std::printf("packed %s into %s\n", out.c_str(), pack_to.c_str());
    return 0;
  }
  const std::pair<const char*, void (*)()> pictures[] = {
      {"bullets", gen::make_bullets},   {"items", gen::make_items},
      {"player", gen::make_player},     {"boss", gen::make_boss},
      {"portraits", gen::make_portraits}, {"hud", gen::make_hud},
      {"title", gen::make_title},       {"backgrounds", gen::make_backgrounds},
  };
  if (!only.empty()) {
    gen::set_output_root(out);
    bool known = false;
    for (auto& [name, job] : pictures) {
      if (("," + only + ",").find("," + std::string(name) + ",") == std::string::npos) continue;
      known = true;
      timed(name, job);
    }
    return known ? 0 : usage();
  }
  if (font.empty()) return usage();

  gen::set_output_root(out);
  auto t0 = std::chrono::steady_clock::now();
  std::printf("generating %s\n", out.c_str());
  // The movie and the fight's music are the slow parts; they run beside the
  // pictures and the quiet music.
  std::thread movie([] { timed("movie", gen::make_movie); });
  std::thread music([] { timed("music", gen::make_music); });
  std::thread quiet_music([] {
    timed("title music", gen::make_title_music);
    timed("game over", gen::make_game_over_music);
    timed("sounds", gen::make_sounds);
  });
  for (auto& [name, job] : pictures) timed(name, job);
  timed("font", [&] { gen::copy_font(font); });
  music.join();
  quiet_music.join();
  movie.join();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("done in %.1f s\n", s);
  return 0;
}
