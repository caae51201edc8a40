// A movie opened as an image: its clock, seeking, and the frames it shows.
#include "fixtures.h"
#include "platform/platform.h"

using fixtures::Rgb;

namespace {

// Ten frames a second: red for the first second and a half, then blue.
class Movie : public fixtures::Backend {
 protected:
  void make_assets() override {
    std::filesystem::create_directories("GameData/movie");
    ASSERT_TRUE(fixtures::write_movie("GameData/movie/Room.wmv", 64, 48, 10, 30,
                                      [](int i) { return i < 15 ? 0xFF0000u : 0x0000FFu; }));
  }

  // A seek lands on a key frame at or before the time asked for (in this
  // small file, on the first frame) and the decoder catches up a few frames
  // per draw: a handful of draws reach any time in it.
  Rgb shown(int movie) {
    for (int draw = 0; draw < 5; ++draw) {
      gfx_clear();
      gfx_draw(0, 0, movie, 0);
    }
    return fixtures::present_and_capture().at(32, 24);
  }
};

TEST_F(Movie, OpensAsAnImageOfTheMovieSize) {
  const int movie = gfx_load_image("GameData/movie/Room.wmv");
  ASSERT_GE(movie, 0);
  int w = 0, h = 0;
  ASSERT_EQ(gfx_image_size(movie, &w, &h), 0);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 48);
  EXPECT_EQ(gfx_load_image("GameData/movie/absent.wmv"), -1);
  EXPECT_EQ(mov_state(gfx_load_image("GameData/movie/Room.wmv")), 0);
}

TEST_F(Movie, SeekShowsTheFrameOfThatTimeAndTheClockRunsOnlyWhilePlaying) {
  const int movie = gfx_load_image("GameData/movie/Room.wmv");
  ASSERT_GE(movie, 0);
  EXPECT_TRUE(near_rgb(shown(movie), Rgb{255, 0, 0}, 40)) << "the first frame before playing";
  mov_seek(movie, 2000);
  EXPECT_EQ(mov_state(movie), 2000);
  EXPECT_TRUE(near_rgb(shown(movie), Rgb{0, 0, 255}, 40));
  mov_seek(movie, 0);
  EXPECT_TRUE(near_rgb(shown(movie), Rgb{255, 0, 0}, 40));

  mov_play(movie, 1, 0);
  sys_sleep_ms(100);
  const int playing = mov_state(movie);
  EXPECT_GE(playing, 90);
  mov_pause(movie, 0);
  const int paused = mov_state(movie);
  sys_sleep_ms(50);
  EXPECT_EQ(mov_state(movie), paused);
  EXPECT_GE(paused, playing);

  mov_seek(movie, 10000);  // past the end: the last frame stays
  EXPECT_TRUE(near_rgb(shown(movie), Rgb{0, 0, 255}, 40));
  EXPECT_EQ(mov_state(movie), 10000);
  mov_seek(movie, 0);  // and the movie starts over from its end
  EXPECT_TRUE(near_rgb(shown(movie), Rgb{255, 0, 0}, 40));
}

}  // namespace
