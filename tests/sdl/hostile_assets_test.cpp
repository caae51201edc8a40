// Hostile files in the asset tree: anything but a regular file of a sane
// size, and any picture far larger than its use, is refused at once with a
// log line naming it and the reason. Its handle is -1, so the game draws and
// plays nothing in its place and goes on.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fixtures.h"
#include "platform/platform.h"
#include "tests/png_header.h"
#include "tests/watchdog.h"

namespace fs = std::filesystem;

namespace {

class HostileAssets : public fixtures::Backend {};

void plant_pipe(const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); }
void plant_zero(const char* path) { fs::create_symlink("/dev/zero", path); }
void plant_folder(const char* path) { fs::create_directory(path); }
void plant_dangling(const char* path) { fs::create_symlink("nowhere.ogg", path); }
// A sparse file: its length is what counts, nothing needs writing.
void plant_huge(const char* path) {
  fixtures::write_file(path, fixtures::wav_bytes(100, [](size_t) { return int16_t(0); }));
  fs::resize_file(path, 17u << 20);
}

int load_sound(const char* path) { return snd_load(path, 3, -1); }
int load_picture(const char* path) { return gfx_load_image(path); }

TEST_F(HostileAssets, AnythingButARegularFileOfItsKindsSizeIsRefusedAtOnce) {
  const struct {
    const char* path;
    void (*plant)(const char*);
    int (*load)(const char*);
    const char* why;
  } cases[] = {
      {"GameData/music/pipe.ogg", plant_pipe, load_sound, "a named pipe, not a file"},
      {"GameData/img/pipe.png", plant_pipe, load_picture, "a named pipe, not a file"},
      {"GameData/movie/pipe.wmv", plant_pipe, load_picture, "a named pipe, not a file"},
      {"GameData/font/pipe.ttf", plant_pipe, sys_add_private_font, "a named pipe, not a file"},
      {"GameData/music/zero.ogg", plant_zero, load_sound, "a device, not a file"},
      {"GameData/se/zero.wav", plant_zero, load_sound, "a device, not a file"},
      {"GameData/img/zero.png", plant_zero, load_picture, "a device, not a file"},
      {"GameData/music/folder.ogg", plant_folder, load_sound, "a folder, not a file"},
      {"GameData/img/folder.png", plant_folder, load_picture, "a folder, not a file"},
      {"GameData/music/gone.ogg", plant_dangling, load_sound, "a link that leads to nothing"},
      {"GameData/se/huge.wav", plant_huge, load_sound, "larger than a sound effect may be (16 MiB)"},
  };
  fs::create_directories("GameData/music");
  fs::create_directories("GameData/img");
  fs::create_directories("GameData/movie");
  fs::create_directories("GameData/font");
  fs::create_directories("GameData/se");
  // A pipe or an endless device read to its end would block or grow for ever.
  const Watchdog limit(60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    c.plant(c.path);
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.load(c.path), -1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.substr(0, log.find('\n')), std::string("asset ") + c.path + " refused: " + c.why);
  }
}

// Music cut short still plays as far as it goes, and the log says so once,
// as soon as it is opened; whole music says nothing.
TEST_F(HostileAssets, MusicCutShortIsToldOnce) {
  const fixtures::Bytes whole = fixtures::ogg_bytes(48000, [](size_t i) { return int16_t((i * 37) % 2000); });
  fixtures::write_file("GameData/music/whole.ogg", whole);
  fixtures::write_file("GameData/music/cut.ogg", fixtures::Bytes(whole.begin(), whole.begin() + whole.size() * 2 / 3));
  testing::internal::CaptureStderr();
  EXPECT_GE(snd_load("GameData/music/whole.ogg", 3, -1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_GE(snd_load("GameData/music/cut.ogg", 3, -1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "music GameData/music/cut.ogg is damaged: it is cut short\n");
}

// A small picture whose header claims w x h.
fixtures::Bytes forged_png(uint32_t w, uint32_t h) {
  fixtures::Bytes png = fixtures::png_bytes(4, 4, [](int, int) { return 0xFF00FF00u; });
  forge_png_size(png, w, h);
  return png;
}

TEST_F(HostileAssets, APictureFarLargerThanItsUseIsRefusedFromItsHeader) {
  const struct {
    const char* what;
    fixtures::Bytes png;
    int (*load)(const char*);
    const char* log;  // after "picture PATH refused: "; "" when it loads
  } cases[] = {
      {"16384 x 1 over the field", forged_png(16384, 1),
       [](const char* p) { return gfx_load_image_sized(p, 384, 448); },
       "it says it is 16384 x 1, its use takes at most 768 x 896 and 1228800 "
       "pixels"},
      {"16000 x 4000 with no use stated", forged_png(16000, 4000), gfx_load_image,
       "it says it is 16000 x 4000, its use takes at most 2560 x 2560 and "
       "1228800 pixels"},
      {"2400 x 2400 with no use stated", forged_png(2400, 2400), gfx_load_image,
       "it says it is 2400 x 2400, its use takes at most 2560 x 2560 and "
       "1228800 pixels"},
      {"a sheet far wider than its cells", fixtures::png_bytes(400, 10, [](int, int) { return 0xFF0000FFu; }),
       [](const char* p) {
         int cells[10];
         return gfx_load_image_grid(p, 10, 10, 1, 10, 10, cells);
       },
       "it says it is 400 x 10, its use takes at most 200 x 20 and 1228800 "
       "pixels"},
      {"a background of its field's size", fixtures::png_bytes(384, 448, [](int, int) { return 0xFF0000FFu; }),
       [](const char* p) { return gfx_load_image_sized(p, 384, 448); }, ""},
  };
  const Watchdog limit(60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = std::string("GameData/img/") + c.what + ".png";
    fixtures::write_file(path, c.png);
    testing::internal::CaptureStderr();
    const int loaded = c.load(path.c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    if (*c.log == '\0') {
      EXPECT_GE(loaded, 0);
      EXPECT_EQ(log, "");
    } else {
      EXPECT_EQ(loaded, -1);
      EXPECT_EQ(log, "picture " + path + " refused: " + c.log + "\n");
    }
  }
}

}  // namespace
