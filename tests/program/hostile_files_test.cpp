// The game with hostile files in its asset tree or its save folder: it
// starts, plays and ends as usual, says in its log what it refused, and never
// writes outside its folder.
#include <sys/stat.h>

#include "program_fixture.h"
#include "tests/png_header.h"

namespace {

class HostileFilesTest : public ProgramTest {
 protected:
  // GameData as a tree of links to the real files, with `planted` (a path
  // under GameData) left for the test to make.
  void mirror_assets_without(const std::string& planted) {
    fs::remove(dir_ / "GameData");
    const fs::path source(YOSE_GAMEDATA_DIR);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      const fs::path mirrored = dir_ / "GameData" / fs::relative(entry.path(), source);
      if (entry.is_directory()) {
        fs::create_directories(mirrored);
      } else if (fs::relative(mirrored, dir_).string() != planted) {
        fs::create_symlink(entry.path(), mirrored);
      }
    }
  }
};

// Each hangs or crawls unless refused: a pipe blocks open(), /dev/zero reads
// for ever, a forged header asks for a huge picture at every draw.
TEST_F(HostileFilesTest, TheGamePlaysOnWithAHostileAssetInPlace) {
  const struct {
    const char* planted;
    const char* kind;
    const char* log;
  } cases[] = {
      {"GameData/music/bgm01.ogg", "pipe", "asset GameData/music/bgm01.ogg refused: a named pipe, not a file"},
      {"GameData/img/back/title/title1.png", "pipe",
       "asset GameData/img/back/title/title1.png refused: a named pipe, not a "
       "file"},
      {"GameData/music/title.ogg", "zero", "asset GameData/music/title.ogg refused: a device, not a file"},
      {"GameData/img/back/spell/back2.png", "wide",
       "picture GameData/img/back/spell/back2.png refused: it says it is 16384 "
       "x 1"},
  };
  if (!fs::exists(YOSE_GAMEDATA_DIR)) GTEST_SKIP() << "no asset tree";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planted);
    mirror_assets_without(c.planted);
    const fs::path planted = dir_ / c.planted;
    if (std::string(c.kind) == "pipe") {
      ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
    } else if (std::string(c.kind) == "zero") {
      fs::create_symlink("/dev/zero", planted);
    } else {
      std::ifstream in(fs::path(YOSE_GAMEDATA_DIR) / "img/back/spell/back2.png", std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      std::string png = bytes.str();
      forge_png_size(png, 16384, 1);
      std::ofstream(planted, std::ios::binary) << png;
    }
    // A spell card: every asset of a run is loaded, the pictures checked
    // from their headers.
    EXPECT_EQ(run("--windowed --fast --no-draw --frames 200 --start "
                  "practice:1:2:0 --dump-state dump.json",
                  120),
              0)
        << read("stderr.txt");
    EXPECT_EQ(field(read("dump.json"), "passes"), 200);
    EXPECT_NE(read("stderr.txt").find(c.log), std::string::npos) << read("stderr.txt");
    fs::remove_all(dir_ / "GameData");
  }
}

}  // namespace
