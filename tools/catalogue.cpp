/*
 * Lists every asset file as one constexpr table of Entry values, built through small helpers that
 * fix each file's kind and, for images, its cell grid and cell size. catalogue() hands the whole
 * table out as a span, and entry() finds one row by its path. Images use the grid fields, music
 * uses the loop and minimum-length fields, and sounds, the movie, the font and the demo pages
 * carry only a path and a kind.
 */
#include "tools/catalogue.h"

#include <cstdio>
#include <cstdlib>

namespace assets {
namespace {

// A single image is a one-by-one sheet, so width() and height() return w and h unchanged.
constexpr Entry img(std::string_view p, int w, int h) { return {p, Kind::image, 1, 1, w, h}; }
// The image is across × down cells of w × h; the difficulty labels, 1 × 4 cells of 198 × 67, must
// be 198 × 268 pixels in all.
constexpr Entry sheet(std::string_view p, int across, int down, int w, int h) {
  return {p, Kind::image, across, down, w, h};
}
// A bullet row is ten cells side by side, so shot02 with 22 × 22 cells must be 220 × 22.
constexpr Entry row(std::string_view p, int w, int h) { return sheet(p, 10, 1, w, h); }
// Left at the struct's defaults: a 1 × 1 grid of 0 × 0 cells, so its width() and height() are 0.
constexpr Entry se(std::string_view p) { return {p, Kind::sound}; }
// No pixel size; loop_seconds is where a looped play restarts, 0 meaning from the start, and
// min_seconds is the shortest running time the file may have.
constexpr Entry bgm(std::string_view p, double loop_seconds, double min_seconds) {
  return {p, Kind::music, 1, 1, 0, 0, loop_seconds, min_seconds};
}

// Within the bullets, only shot23 (3 × 10) and BulletD (8 × 10) break from rows of ten. The fight
// theme restarts at kBattleMusicLoopSeconds and must run at least 140 s, the title theme restarts
// at 6 s with at least 50 s, and the game over music restarts from the start with at least 25 s.
// The movie, font and guide pages are listed by path and kind only. Nothing checks paths for
// duplicates; entry() returns the first match.
constexpr Entry kEntries[] = {
    // Loading screen.
    img("img/back/title/LoadBack.png", 640, 480),
    img("img/back/title/LoadBack_en.png", 640, 480),
    sheet("img/system/others/state.png", 1, 2, 123, 28),
    sheet("img/system/others/state_en.png", 1, 2, 123, 28),
    img("img/system/others/black.png", 32, 32),
    img("img/system/title/icon.png", 200, 52),
    img("img/system/title/triicon.png", 24, 24),

    // Title and menus.
    img("img/system/title/titlelogo.png", 344, 176),
    img("img/system/title/KageK.png", 416, 448),
    img("img/system/title/KageR.png", 416, 448),
    img("img/system/title/mark.png", 64, 64),
    img("img/back/title/title1.png", 640, 480),
    img("img/back/title/title2.png", 640, 480),
    img("img/system/title/PlayerK.png", 400, 240),
    img("img/system/title/PlayerR.png", 400, 240),
    img("img/system/title/PlayerK_en.png", 400, 240),
    img("img/system/title/PlayerR_en.png", 400, 240),
    sheet("img/system/title/Difficult.png", 1, 4, 198, 67),
    sheet("img/system/title/Difficult_en.png", 1, 4, 198, 67),
    img("img/system/title/DFrame.png", 256, 96),

    // Portraits: all one size, since the cut-in stretches enemy1 to 416 x 448.
    img("img/player/char/kazamori1.png", 416, 448),
    img("img/player/char/kazamori2.png", 416, 448),
    img("img/player/char/kazamori3.png", 416, 448),
    img("img/player/char/kazamori4.png", 416, 448),
    img("img/player/char/kazamori5.png", 416, 448),
    img("img/player/char/kazamori6.png", 416, 448),
    img("img/player/char/rindou1.png", 416, 448),
    img("img/player/char/rindou2.png", 416, 448),
    img("img/player/char/rindou3.png", 416, 448),
    img("img/player/char/rindou4.png", 416, 448),
    img("img/player/char/rindou5.png", 416, 448),
    img("img/enemy/boss/char/enemy1.png", 416, 448),
    img("img/enemy/boss/char/enemy2.png", 416, 448),
    img("img/enemy/boss/char/enemy3.png", 416, 448),
    img("img/enemy/boss/char/enemy4.png", 416, 448),
    img("img/enemy/boss/char/enemy5.png", 416, 448),
    img("img/enemy/boss/char/enemy6.png", 416, 448),
    img("img/enemy/boss/char/enemy7.png", 416, 448),
    img("img/enemy/boss/char/enemy8.png", 416, 448),

    // Playfield frame, HUD and overlays.
    img("img/system/others/blue.png", 32, 32),
    img("img/system/others/white.png", 8, 8),
    img("img/system/stgframe/stgframe.png", 640, 480),
    img("img/system/stgframe/frame_star.png", 193, 15),
    img("img/system/stgframe/frame_heart.png", 180, 15),
    img("img/system/others/spellframe.png", 256, 48),
    img("img/system/others/spellstring.png", 128, 20),
    img("img/system/others/spellstring_en.png", 128, 20),
    img("img/system/others/ZTower.png", 256, 512),
    img("img/system/others/EMarker.png", 48, 16),
    img("img/enemy/boss/talk/Ename.png", 384, 120),
    img("img/enemy/boss/talk/Ename_en.png", 384, 120),
    img("img/enemy/boss/talk/talkframe.png", 544, 110),
    img("img/enemy/boss/talk/talkframe2.png", 544, 110),

    // Items, in file order (the game maps them to kinds 0..8 itself).
    img("img/system/item/item00.png", 16, 16),
    img("img/system/item/item01.png", 24, 24),
    img("img/system/item/item02.png", 24, 24),
    img("img/system/item/item03.png", 16, 16),
    img("img/system/item/item04.png", 24, 24),
    img("img/system/item/item05.png", 24, 24),
    img("img/system/item/item06.png", 16, 16),
    img("img/system/item/item07.png", 12, 12),
    img("img/system/item/item08.png", 16, 16),

    // Player characters.
    sheet("img/player/dots/kaza.png", 5, 3, 32, 46),
    sheet("img/player/dots/Rindou.png", 5, 3, 32, 46),
    img("img/player/others/kazaOption.png", 192, 88),
    img("img/player/others/kazaOption_en.png", 192, 88),
    img("img/player/others/rindouOption.png", 128, 256),
    img("img/player/others/shot.png", 32, 64),
    sheet("img/player/others/atari.png", 2, 1, 48, 48),
    img("img/player/others/BreakE.png", 128, 128),
    img("img/player/others/ShotE.png", 16, 32),

    // Boss and its decorations.
    sheet("img/enemy/boss/dots/dot.png", 3, 4, 110, 150),
    sheet("img/enemy/boss/others/Circle_Hex.png", 4, 2, 256, 256),
    img("img/enemy/boss/others/seoi.png", 256, 256),
    img("img/enemy/boss/others/seoi2.png", 256, 256),
    img("img/enemy/boss/others/seoi3.png", 256, 256),
    img("img/enemy/boss/others/LifeCircle.png", 128, 128),
    img("img/enemy/boss/others/Charge.png", 128, 128),
    img("img/enemy/boss/others/Wave.png", 256, 256),
    img("img/enemy/boss/others/Lead.png", 64, 64),
    img("img/enemy/boss/others/Speeker.png", 64, 64),
    img("img/enemy/boss/others/Line.png", 16, 256),

    // Spell card backgrounds: back2 turns under the playfield at scale 1.5,
    // back1 is stretched over it, back3 is the strip that scrolls down 574 px.
    img("img/back/spell/back1.png", 384, 448),
    img("img/back/spell/back2.png", 512, 512),
    img("img/back/spell/back3.png", 384, 574),

    // Bullets: rows of ten colours unless noted.
    row("img/system/bullets/shot01.png", 10, 10),
    row("img/system/bullets/shot02.png", 22, 22),
    row("img/system/bullets/shot03.png", 24, 24),
    row("img/system/bullets/shot04.png", 30, 30),
    row("img/system/bullets/shot05.png", 75, 75),
    row("img/system/bullets/shot06.png", 65, 65),
    row("img/system/bullets/shot07.png", 13, 19),
    row("img/system/bullets/shot08.png", 15, 19),
    row("img/system/bullets/shot09.png", 10, 16),
    row("img/system/bullets/shot10.png", 17, 20),
    row("img/system/bullets/shot12.png", 17, 35),
    row("img/system/bullets/shot14.png", 18, 18),
    row("img/system/bullets/shot15.png", 35, 35),
    row("img/system/bullets/shot16.png", 18, 22),
    row("img/system/bullets/shot17.png", 15, 30),
    row("img/system/bullets/shot18.png", 14, 22),
    row("img/system/bullets/shot19.png", 20, 30),
    row("img/system/bullets/shot22.png", 18, 18),
    sheet("img/system/bullets/shot23.png", 3, 10, 27, 29),
    sheet("img/system/bullets/zabuton.png", 5, 1, 64, 64),
    img("img/system/bullets/kawara.png", 32, 32),
    img("img/system/bullets/yokoZ.png", 16, 32),
    img("img/system/bullets/warai.png", 24, 24),
    img("img/system/bullets/siba.png", 14, 24),
    sheet("img/system/bullets/BulletD.png", 8, 10, 32, 32),

    // Sound effects (slot order of the game's table).
    se("se/others/choose.wav"), se("se/others/decide.wav"), se("se/others/cancel.wav"),
    se("se/attack/shot1.wav"), se("se/others/miss.wav"), se("se/others/PlayerShot1.wav"),
    se("se/others/damage1.wav"), se("se/others/damage2.wav"), se("se/others/break1.wav"),
    se("se/others/graze.wav"), se("se/attack/syan.wav"), se("se/attack/vun1.wav"),
    se("se/attack/vun2.wav"), se("se/others/bomb.wav"), se("se/others/ItemGet.wav"),
    se("se/others/break.wav"), se("se/others/break2.wav"), se("se/others/powerup.wav"),
    se("se/others/timer.wav"), se("se/others/timer2.wav"), se("se/others/SpellGet.wav"),
    se("se/others/concentrate1.wav"), se("se/others/concentrate2.wav"), se("se/others/USC.wav"),
    se("se/others/GSCB.wav"), se("se/others/laugh_v1.wav"), se("se/others/laugh_v2.wav"),
    se("se/others/laugh_v3.wav"), se("se/others/laugh_v4.wav"), se("se/others/protect.wav"),
    se("se/attack/water.wav"), se("se/others/se1UP.wav"), se("se/attack/don.wav"),
    se("se/attack/ufo.wav"), se("se/attack/laser.wav"), se("se/attack/laser2.wav"),
    se("se/others/kinoko.wav"),

    // The fight runs for minutes, so its theme goes on for over two before
    // it loops; the game loops each piece at these points.
    bgm(kBattleMusic, kBattleMusicLoopSeconds, 140.0),
    bgm(kTitleMusic, 6.0, 50.0),
    bgm(kGameOverMusic, 0.0, 25.0),
    {"movie/Room.wmv", Kind::movie},
    {"font/墨流毛筆フォント.ttf", Kind::font},
    {"guide/page1.txt", Kind::demo},
    {"guide/page2.txt", Kind::demo},
    {"guide/page3.txt", Kind::demo},
    {"guide/page4.txt", Kind::demo},
    {"guide/page5.txt", Kind::demo},
    {"guide/page6.txt", Kind::demo},
    {"guide/page7.txt", Kind::demo},
    {"guide/page8.txt", Kind::demo},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Entry> catalogue() { return kEntries; }

// Checks every row in table order and returns the first whose path is equal.
const Entry& entry(std::string_view path) {
  for (const Entry& e : kEntries)
    if (e.path == path) return e;
  // %.*s is given the length, since a string_view need not end in a null character.
  std::fprintf(stderr, "asset catalogue has no entry %.*s\n", int(path.size()), path.data());
  std::abort();
}

}  // namespace assets
