// Asset lookup: loose files first, then "dat" archives standing in for the
// folder of their name.
#include "fixtures.h"
#include "platform/platform.h"

using fixtures::Rgb;

namespace {

fixtures::Bytes solid_png(uint32_t rgb) {
  return fixtures::png_bytes(4, 4, [rgb](int, int) { return 0xFF000000u | rgb; });
}

// Both the loose folder and the archive hold img/both.png, red loose and blue archived, so the
// drawn colour shows which copy was loaded. The other picture and tick.wav exist only inside
// GameData.dat.
void make_archived_tree() {
  fixtures::write_file("GameData/img/both.png", solid_png(0xFF0000));
  fixtures::write_file(
      "GameData.dat",
      fixtures::zip_bytes(
          {{"img/both.png", solid_png(0x0000FF)},
           {"img/sub/only_in_archive.png", solid_png(0x00FF00)},
           {"se/tick.wav", fixtures::wav_bytes(100, [](size_t) { return int16_t(1000); })}}));
  // A damaged archive next to it must not stop the others from working.
  fixtures::write_file("Broken.dat", fixtures::Bytes{'P', 'K', 0, 0});
}

class Archives : public fixtures::Backend {
 protected:
  void make_assets() override { make_archived_tree(); }
};

// Builds the same tree but answers false to use_archives, so Backend::SetUp passes 0 to
// fs_use_archives before sys_init.
class ArchivesOff : public fixtures::Backend {
 protected:
  void make_assets() override { make_archived_tree(); }
  bool use_archives() override { return false; }
};

TEST_F(Archives, LooseFileWinsAndArchiveServesTheRest) {
  const int both = gfx_load_image("GameData/img/both.png");
  const int only = gfx_load_image("GameData/img/sub/only_in_archive.png");
  ASSERT_GE(both, 0);
  ASSERT_GE(only, 0);
  EXPECT_EQ(gfx_load_image("GameData/img/absent.png"), -1);
  // An archive's entries are found only under its base name used as the folder prefix, never at
  // the bare inner path.
  EXPECT_EQ(gfx_load_image("img/sub/only_in_archive.png"), -1) << "only under the folder's name";
  EXPECT_GE(snd_load("GameData/se/tick.wav", 3, -1), 0);
  gfx_draw(0, 0, both, 0);
  gfx_draw(10, 0, only, 0);
  const fixtures::Picture shot = fixtures::present_and_capture();
  // Red, not blue, proves the loose file was taken over the archived one.
  EXPECT_TRUE(near_rgb(shot.at(1, 1), Rgb{255, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(11, 1), Rgb{0, 255, 0}, 0));
}

TEST_F(ArchivesOff, ArchivesAreIgnoredUnlessEnabled) {
  EXPECT_GE(gfx_load_image("GameData/img/both.png"), 0);
  EXPECT_EQ(gfx_load_image("GameData/img/sub/only_in_archive.png"), -1);
}

}  // namespace
