// The game's loading code and the generator's catalogue are two lists of the
// same files; this keeps them from drifting apart.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/assets.h"
#include "frontend/guide_demo.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "save/save_state.h"
#include "tools/catalogue.h"

namespace {

constexpr std::string_view kRoot = "GameData/";

// Every image and sound path the game loads, for both characters, with the
// cell size of grid loads (0 x 0 for single images and cut-out rectangles).
struct Loaded {
  std::map<std::string, std::set<std::pair<int, int>>> images;
  std::set<std::string> sounds;
};

Loaded load_everything() {
  headless::reset();
  AssetSlots a;
  SaveState s;
  load_loading_screen_images(a);
  load_title_images(a);
  load_music(a, s);
  load_sound_effects(a, s);
  Loaded loaded;
  // A game set-up lets the other character's images go, so each set is
  // read while it is loaded.
  for (int character : {0, 1}) {
    load_game_images(a, character);
    for (int h = 1; h <= headless::loaded_image_count(); ++h) {
      if (headless::image_path(h).empty()) continue;  // freed
      int w = 0, ht = 0;
      gfx_image_size(h, &w, &ht);
      loaded.images[headless::image_path(h)].insert({w, ht});
    }
  }
  for (int h = 1; !headless::sound_path(h).empty(); ++h) loaded.sounds.insert(headless::sound_path(h));
  return loaded;
}

TEST(LoaderAgreesWithCatalogue, EveryLoadedFileIsCataloguedWithItsCellSize) {
  const Loaded loaded = load_everything();
  std::map<std::string, const assets::Entry*> by_path;
  for (const assets::Entry& e : assets::catalogue()) by_path[std::string(kRoot) + std::string(e.path)] = &e;

  for (const auto& [path, sizes] : loaded.images) {
    const auto it = by_path.find(path);
    ASSERT_NE(it, by_path.end()) << path << " is loaded but not generated";
    const assets::Entry& e = *it->second;
    if (e.across * e.down == 1) continue;  // single images may be cut into rectangles
    for (const auto& [w, h] : sizes) {
      if (w == 0 && h == 0) continue;  // loaded whole; the drawing code picks its cells
      EXPECT_EQ(w, e.cell_w) << path;
      EXPECT_EQ(h, e.cell_h) << path;
    }
  }
  for (const std::string& path : loaded.sounds)
    EXPECT_TRUE(by_path.count(path)) << path << " is loaded but not generated";
}

TEST(LoaderAgreesWithCatalogue, EveryCataloguedFileIsLoaded) {
  const Loaded loaded = load_everything();
  int demos = 0;
  for (const assets::Entry& e : assets::catalogue()) {
    if (e.kind == assets::Kind::font) continue;  // registered by name at start-up, not loaded
    const std::string path = std::string(kRoot) + std::string(e.path);
    if (e.kind == assets::Kind::demo) {  // read when its guide page opens
      EXPECT_EQ(path, guide_demo_path(++demos));
      continue;
    }
    const bool is_sound = e.kind == assets::Kind::sound || e.kind == assets::Kind::music;
    EXPECT_TRUE(is_sound ? loaded.sounds.count(path) > 0 : loaded.images.count(path) > 0)
        << path << " is generated but never loaded";
  }
  EXPECT_EQ(demos, kGuidePages);
}

TEST(LoaderAgreesWithCatalogue, MusicLoopsWhereTheCatalogueSays) {
  headless::reset();
  AssetSlots a;
  load_music(a, SaveState{});
  std::map<std::string, int> loop_ms;
  for (const headless::SoundEvent& e : headless::sound_events())
    if (e.op == headless::SoundOp::kLoopPoint) loop_ms[headless::sound_path(e.sound)] = e.value;
  int music = 0;
  for (const assets::Entry& e : assets::catalogue()) {
    if (e.kind != assets::Kind::music) continue;
    ++music;
    const std::string path = std::string(kRoot) + std::string(e.path);
    EXPECT_EQ(loop_ms[path], std::lround(e.loop_seconds * 1000)) << path;
  }
  EXPECT_EQ(music, 3) << "the fight, the title and the game over";
}

}  // namespace
