// The asset catalogue: which file goes into which slot, and when.
#include "app/assets.h"

#include <cstdio>
#include <span>

#include "boss/dialogue.h"
#include "platform/platform.h"
#include "save/save_state.h"

namespace {

// The order must match SoundSlot, since entry i is loaded into se[i]: se_choose (0) gets
// choose.wav and se_kinoko (36) gets kinoko.wav. kLoadedSoundCount sizes the table at 37, so
// se[37..39] load nothing.
constexpr const char* kSoundEffectPaths[kLoadedSoundCount] = {
    "GameData/se/others/choose.wav",       "GameData/se/others/decide.wav",
    "GameData/se/others/cancel.wav",       "GameData/se/attack/shot1.wav",
    "GameData/se/others/miss.wav",         "GameData/se/others/PlayerShot1.wav",
    "GameData/se/others/damage1.wav",      "GameData/se/others/damage2.wav",
    "GameData/se/others/break1.wav",       "GameData/se/others/graze.wav",
    "GameData/se/attack/syan.wav",         "GameData/se/attack/vun1.wav",
    "GameData/se/attack/vun2.wav",         "GameData/se/others/bomb.wav",
    "GameData/se/others/ItemGet.wav",      "GameData/se/others/break.wav",
    "GameData/se/others/break2.wav",       "GameData/se/others/powerup.wav",
    "GameData/se/others/timer.wav",        "GameData/se/others/timer2.wav",
    "GameData/se/others/SpellGet.wav",     "GameData/se/others/concentrate1.wav",
    "GameData/se/others/concentrate2.wav", "GameData/se/others/USC.wav",
    "GameData/se/others/GSCB.wav",         "GameData/se/others/laugh_v1.wav",
    "GameData/se/others/laugh_v2.wav",     "GameData/se/others/laugh_v3.wav",
    "GameData/se/others/laugh_v4.wav",     "GameData/se/others/protect.wav",
    "GameData/se/attack/water.wav",        "GameData/se/others/se1UP.wav",
    "GameData/se/attack/don.wav",          "GameData/se/attack/ufo.wav",
    "GameData/se/attack/laser.wav",        "GameData/se/attack/laser2.wav",
    "GameData/se/others/kinoko.wav",
};

// One font's settings, handed to font_create in field order, with -1 passed between style and
// edge.
struct FontSpec {
  const char* face;
  int size, thickness, style, edge, italic;
};

// The index is the font slot. font[10] (size 15) and font[15] (size 10) share a face and are the
// pair gothic_font_fitting chooses from; font[4] draws the file note line.
constexpr FontSpec kFonts[20] = {
    {"HGS明朝E", 24, 6, 3, -1, 0},          {"墨流毛筆フォント", 20, 6, 3, -1, 0},
    {"HGPｺﾞｼｯｸE", 20, 4, 3, -1, 0},        {"HG明朝E", 50, 4, 3, 1, 0},
    {"HGPｺﾞｼｯｸE", 20, 4, 3, -1, 0},        {"HG創英角ｺﾞｼｯｸUB", 40, 4, 3, 5, 0},
    {"HG明朝E", 30, 4, 3, -1, 1},           {"HG明朝E", 15, 4, 3, -1, 1},
    {"HG創英角ｺﾞｼｯｸUB", 20, 4, 3, -1, 0},  {"HGPｺﾞｼｯｸE", 8, 8, 3, -1, 0},
    {"HGPｺﾞｼｯｸE", 15, 4, 3, -1, 0},        {"HGPｺﾞｼｯｸE", 8, 4, 3, -1, 0},
    {"HGS明朝E", 20, 4, 3, -1, 0},          {"HGS明朝E", 10, 4, 3, -1, 0},
    {"HGPｺﾞｼｯｸE", 15, 4, 2, -1, 0},        {"HGPｺﾞｼｯｸE", 10, 4, 3, -1, 0},
    {"ＭＳ ゴシック", 10, 4, 2, -1, 0},      {"HG創英角ｺﾞｼｯｸUB", 22, 4, 3, -1, 0},
    {"墨流毛筆フォント", 15, 4, 3, -1, 0},  {"HG明朝E", 10, 4, 3, -1, 1},
};

// Bullet sheets: row of img_bullet, file, cell size, cells across and down.
struct BulletSheet {
  int row;
  const char* file;
  int w, h, across, down;
};

// Rows absent here (10, 12, 19, 20 and 23 to 28) are never loaded by this file and keep 0 in every
// column. shot23.png's 3 by 10 cells fill all 30 columns of row 22.
constexpr BulletSheet kBulletSheets[] = {
    {0, "shot01.png", 10, 10, 10, 1},  {1, "shot02.png", 22, 22, 10, 1},
    {2, "shot03.png", 24, 24, 10, 1},  {3, "shot04.png", 30, 30, 10, 1},
    {4, "shot05.png", 75, 75, 10, 1},  {5, "shot06.png", 65, 65, 10, 1},
    {6, "shot07.png", 13, 19, 10, 1},  {7, "shot08.png", 15, 19, 10, 1},
    {8, "shot09.png", 10, 16, 10, 1},  {9, "shot10.png", 17, 20, 10, 1},
    {11, "shot12.png", 17, 35, 10, 1}, {13, "shot14.png", 18, 18, 10, 1},
    {14, "shot15.png", 35, 35, 10, 1}, {15, "shot16.png", 18, 22, 10, 1},
    {16, "shot17.png", 15, 30, 10, 1}, {17, "shot18.png", 14, 22, 10, 1},
    {18, "shot19.png", 20, 30, 10, 1}, {21, "shot22.png", 18, 18, 10, 1},
    {22, "shot23.png", 27, 29, 3, 10}, {29, "zabuton.png", 64, 64, 5, 1},
};

// Each file goes into its own column, 0..3, of row 30.
constexpr const char* kBulletSingles[4] = {"kawara.png", "yokoZ.png", "warai.png", "siba.png"};

// Game set-up runs at every game start, so a slot lets go of the image it
// held before taking the new one: the previous run's set is never kept.
void release(int32_t* slots, int count) {
  // Freeing leaves the old number in each slot; load and load_grid write the new handle over it
  // straight after.
  for (int i = 0; i < count; ++i) gfx_free_image(slots[i]);
}

void load(int32_t& slot, const char* path) {
  release(&slot, 1);
  slot = gfx_load_image(path);
}

// Releases count entries of out first, so out must hold at least count slots, the same count the
// grid load fills.
void load_grid(const char* path, int count, int across, int down, int w, int h, int32_t* out) {
  release(out, count);
  gfx_load_image_grid(path, count, across, down, w, h, out);
}

// A rectangle of a sheet and the player-part slot it goes into.
struct PartRect {
  int slot, x, y, w, h;
};

// Cuts parts out of a sheet; the parts keep the picture, the sheet's own
// handle is let go.
void cut_parts(AssetSlots& a, const char* path, std::span<const PartRect> parts) {
  // Starts at -1, the no-image value, so load has no earlier sheet of this call to let go.
  int32_t sheet = -1;
  load(sheet, path);
  // Each rect's slot indexes img_player_part directly, so it must lie in 0..6; a repeated slot
  // keeps the later cut.
  for (const PartRect& p : parts) a.img_player_part[p.slot] = gfx_sub_image(p.x, p.y, p.w, p.h, sheet);
  release(&sheet, 1);
}

void load_bullets(AssetSlots& a) {
  char path[128];
  // A sheet of across by down cells fills img_bullet[row][0 .. across*down-1]; for example,
  // shot01.png at 10 by 1 fills columns 0..9 of row 0.
  for (const BulletSheet& sheet : kBulletSheets) {
    std::snprintf(path, sizeof path, "GameData/img/system/bullets/%s", sheet.file);
    load_grid(path, sheet.across * sheet.down, sheet.across, sheet.down, sheet.w, sheet.h,
              a.img_bullet[sheet.row]);
  }
  for (int i = 0; i < 4; ++i) {
    std::snprintf(path, sizeof path, "GameData/img/system/bullets/%s", kBulletSingles[i]);
    load(a.img_bullet[30][i], path);
  }
}

void load_player_parts(AssetSlots& a, int character) {
  // Parts and the English scroll are let go here, because cut_parts and gfx_sub_image assign to
  // the slots without releasing what they held.
  release(a.img_player_part, 7);
  release(&a.img_bomb_scroll_en, 1);
  if (character == 0) {
    // A's sheet: options 0..3 are 16-pixel squares along the top at x 0, 16, 32 and 48; part 6 is
    // the 192 by 70 strip starting at y 17.
    static constexpr PartRect kOptions[] = {
        {0, 0, 0, 16, 16}, {1, 16, 0, 16, 16}, {2, 32, 0, 16, 16}, {3, 48, 0, 16, 16}, {6, 0, 17, 192, 70}};
    cut_parts(a, "GameData/img/player/others/kazaOption.png", kOptions);
    // The bomb's scroll with English words on it.
    int32_t sheet = -1;
    load(sheet, "GameData/img/player/others/kazaOption_en.png");
    // The English scroll is cut with part 6's own rectangle, so both languages' scrolls take the
    // same size and place.
    const PartRect& scroll = kOptions[4];
    a.img_bomb_scroll_en = gfx_sub_image(scroll.x, scroll.y, scroll.w, scroll.h, sheet);
    release(&sheet, 1);
    // The shot sheet is loaded once per part.
    static constexpr PartRect kShots[] = {{4, 0, 0, 16, 64}, {5, 16, 0, 16, 64}};
    cut_parts(a, "GameData/img/player/others/shot.png", std::span(kShots, 1));
    cut_parts(a, "GameData/img/player/others/shot.png", std::span(kShots + 1, 1));
  } else {
    // B's sheet fills slots 0..4 only.
    static constexpr PartRect kOptions[] = {
        {0, 0, 0, 16, 256}, {1, 16, 0, 16, 16}, {2, 16, 16, 16, 32}, {3, 32, 0, 32, 132}, {4, 64, 0, 64, 64}};
    cut_parts(a, "GameData/img/player/others/rindouOption.png", kOptions);
    // Zeroed so that slots 5 and 6 and the scroll do not keep handles freed just above, left over
    // from an earlier game as A.
    a.img_player_part[5] = 0;
    a.img_player_part[6] = 0;
    a.img_bomb_scroll_en = 0;
  }
}

void load_portraits(AssetSlots& a, int character) {
  // Both portrait sets are freed from the slots, but the new handles are kept only in the local
  // arrays passed on below.
  release(a.img_boss_portrait, 8);
  release(a.img_player_portrait, 8);
  char path[96];
  // Zero-filled, so the player entries past count stay 0: entries 6..7 for A, who loads 6, and
  // entries 5..7 for B, who loads 5.
  int32_t boss[8] = {};
  int32_t player[8] = {};
  for (int i = 0; i < 8; ++i) {
    // i runs 0..7 for the files enemy1.png to enemy8.png.
    std::snprintf(path, sizeof path, "GameData/img/enemy/boss/char/enemy%d.png", i + 1);
    load(boss[i], path);
  }
  const int count = character == 0 ? 6 : 5;
  for (int i = 0; i < count; ++i) {
    std::snprintf(path, sizeof path, "GameData/img/player/char/%s%d.png",
                  character == 0 ? "kazamori" : "rindou", i + 1);
    load(player[i], path);
  }
  // The filled arrays go to the dialogue code; this function writes nothing into a's portrait
  // slots itself.
  dialogue_set_portraits(a, boss, player);
}

}  // namespace

void load_loading_screen_images(AssetSlots& a) {
  load(a.img_load_back, "GameData/img/back/title/LoadBack.png");
  load(a.img_load_back_en, "GameData/img/back/title/LoadBack_en.png");
  load_grid("GameData/img/system/others/state.png", 2, 1, 2, 123, 28, a.img_state);
  load_grid("GameData/img/system/others/state_en.png", 2, 1, 2, 123, 28, a.img_state_en);
  load(a.img_fade_black, "GameData/img/system/others/black.png");
  load(a.img_load_icon, "GameData/img/system/title/icon.png");
  load(a.img_triicon, "GameData/img/system/title/triicon.png");
}

void load_title_images(AssetSlots& a) {
  load(a.img_title_logo, "GameData/img/system/title/titlelogo.png");
  load(a.img_select_portrait[0], "GameData/img/player/char/kazamori1.png");
  load(a.img_select_portrait[1], "GameData/img/player/char/rindou1.png");
  load(a.img_select_shadow[0], "GameData/img/system/title/KageK.png");
  load(a.img_select_shadow[1], "GameData/img/system/title/KageR.png");
  load(a.img_title_mark, "GameData/img/system/title/mark.png");
  load(a.img_title_back[0], "GameData/img/back/title/title2.png");
  load(a.img_title_back[1], "GameData/img/back/title/title1.png");
  load(a.img_player_label[0], "GameData/img/system/title/PlayerK.png");
  load(a.img_player_label[1], "GameData/img/system/title/PlayerR.png");
  load(a.img_player_label_en[0], "GameData/img/system/title/PlayerK_en.png");
  load(a.img_player_label_en[1], "GameData/img/system/title/PlayerR_en.png");
  load(a.img_difficulty_labels, "GameData/img/system/title/Difficult.png");
  load(a.img_difficulty_labels_en, "GameData/img/system/title/Difficult_en.png");
  load(a.img_difficulty_frame, "GameData/img/system/title/DFrame.png");
}

void load_music(AssetSlots& a, const SaveState& s) {
  // A looped play starts again at loop_ms (0: from the beginning).
  struct MusicFile {
    MusicSlot slot;
    const char* path;
    int loop_ms;
  };
  static constexpr MusicFile kMusic[] = {
      {bgm_battle, "GameData/music/bgm01.ogg", 12410},
      {bgm_title, "GameData/music/title.ogg", 6000},
      {bgm_game_over, "GameData/music/gameover.ogg", 0},
  };
  // Each track goes to the slot its enum value names (1, 2 and 14); the other slots of the 23 keep
  // their earlier value.
  for (const MusicFile& m : kMusic) a.bgm[m.slot] = snd_load(m.path, 3, -1);
  // Volume is applied after the loads, because apply_bgm_volume sets it on whatever handles a.bgm
  // holds at that moment.
  apply_bgm_volume(a, s.bgm_volume);
  // Loop points are set only for a positive loop_ms: the battle theme returns to 12410 ms (about
  // 12.4 s) and the title to 6000 ms, while the game-over track gets none.
  for (const MusicFile& m : kMusic)
    if (m.loop_ms > 0) snd_set_loop_point(a.bgm[m.slot], m.loop_ms);
}

void load_sound_effects(AssetSlots& a, const SaveState& s) {
  // Slot i takes path i, and only 37 of the 40 slots are loaded; the volume call then sets all 40.
  for (int i = 0; i < kLoadedSoundCount; ++i) a.se[i] = snd_load(kSoundEffectPaths[i], 3, -1);
  apply_se_volume(a, s.se_volume);
}

void create_fonts(AssetSlots& a) {
  // Frees both loading-screen backdrops; their slots still hold the freed numbers afterwards.
  gfx_free_image(a.img_load_back);
  gfx_free_image(a.img_load_back_en);
  // All 20 specs are created in table order, so font[i] matches kFonts[i].
  for (int i = 0; i < 20; ++i) {
    const FontSpec& f = kFonts[i];
    a.font[i] = font_create(f.face, f.size, f.thickness, f.style, -1, f.edge, f.italic);
  }
}

void load_game_images(AssetSlots& a, int character) {
  // All three black slots and both blue ones load the same file, each as its own handle.
  for (int32_t& slot : a.img_black) load(slot, "GameData/img/system/others/black.png");
  for (int32_t& slot : a.img_blue) load(slot, "GameData/img/system/others/blue.png");
  load(a.img_stg_frame, "GameData/img/system/stgframe/stgframe.png");
  // Slot order differs from file numbers: img_item[0] is item03, slots 1..3 are item00..item02,
  // and from slot 4 onward slot and file match.
  static constexpr const char* kItemFiles[9] = {"item03", "item00", "item01", "item02", "item04",
                                                "item05", "item06", "item07", "item08"};
  char path[96];
  for (int i = 0; i < 9; ++i) {
    std::snprintf(path, sizeof path, "GameData/img/system/item/%s.png", kItemFiles[i]);
    load(a.img_item[i], path);
  }
  load(a.img_spell_frame, "GameData/img/system/others/spellframe.png");
  load(a.img_spell_string, "GameData/img/system/others/spellstring.png");
  load(a.img_spell_string_en, "GameData/img/system/others/spellstring_en.png");
  load(a.img_ztower, "GameData/img/system/others/ZTower.png");
  load_portraits(a, character);
  // The character picks the dot sheet: 15 cells, 5 across by 3 down, each 32 by 46, into
  // img_player_sprite.
  load_grid(character == 0 ? "GameData/img/player/dots/kaza.png" : "GameData/img/player/dots/Rindou.png",
            15, 5, 3, 32, 46, a.img_player_sprite);
  load_player_parts(a, character);
  load_grid("GameData/img/player/others/atari.png", 2, 2, 1, 48, 48, a.img_hitbox);
  load(a.img_break_effect, "GameData/img/player/others/BreakE.png");
  load(a.img_shot_effect, "GameData/img/player/others/ShotE.png");
  load(a.img_frame_star, "GameData/img/system/stgframe/frame_star.png");
  load(a.img_frame_heart, "GameData/img/system/stgframe/frame_heart.png");
  // The 12 boss cells, 3 across by 4 down at 110 by 150, are loaded whichever character is played.
  load_grid("GameData/img/enemy/boss/dots/dot.png", 12, 3, 4, 110, 150, a.img_boss_sprite);
  load(a.img_boss_face, "GameData/img/enemy/boss/char/enemy1.png");
  load(a.img_enemy_marker, "GameData/img/system/others/EMarker.png");
  load_grid("GameData/img/enemy/boss/others/Circle_Hex.png", 8, 4, 2, 256, 256, a.img_magic_circle);
  load(a.img_bullet_d, "GameData/img/system/bullets/BulletD.png");
  load(a.img_white, "GameData/img/system/others/white.png");
  load(a.img_seoi[0], "GameData/img/enemy/boss/others/seoi.png");
  load(a.img_seoi[1], "GameData/img/enemy/boss/others/seoi2.png");
  load(a.img_seoi[2], "GameData/img/enemy/boss/others/seoi3.png");
  load(a.img_life_circle, "GameData/img/enemy/boss/others/LifeCircle.png");
  load(a.img_charge, "GameData/img/enemy/boss/others/Charge.png");
  load(a.img_wave, "GameData/img/enemy/boss/others/Wave.png");
  load(a.img_lead, "GameData/img/enemy/boss/others/Lead.png");
  load(a.img_speaker, "GameData/img/enemy/boss/others/Speeker.png");
  load(a.img_line, "GameData/img/enemy/boss/others/Line.png");
  load(a.img_talk_name, "GameData/img/enemy/boss/talk/Ename.png");
  load(a.img_talk_name_en, "GameData/img/enemy/boss/talk/Ename_en.png");
  load(a.img_talk_frame, "GameData/img/enemy/boss/talk/talkframe.png");
  load(a.img_talk_frame2, "GameData/img/enemy/boss/talk/talkframe2.png");
  // talkframe.png is loaded again as a handle separate from img_talk_frame.
  load(a.img_talk_frame_b, "GameData/img/enemy/boss/talk/talkframe.png");
  load_bullets(a);
  // The movie file goes through the same image loader and slot release as the pictures.
  load(a.img_movie_room, "GameData/movie/Room.wmv");
  // Drawn over the field(x 32..416, y 16..464); a picture far larger is
  // refused.
  constexpr int kFieldW = 384, kFieldH = 448;
  static constexpr const char* kSpellBacks[3] = {
      "GameData/img/back/spell/back1.png", "GameData/img/back/spell/back2.png", "GameData/img/back/spell/back3.png"};
  for (int i = 0; i < 3; ++i) {
    // The sized load does not go through load, so the old handle is let go here first.
    release(&a.img_spell_back[i], 1);
    a.img_spell_back[i] = gfx_load_image_sized(kSpellBacks[i], kFieldW, kFieldH);
  }
}

void apply_bgm_volume(const AssetSlots& a, double bgm_volume) {
  // The double is truncated to int, so 72.9 sets 72. Every slot is set, whether or not it was
  // loaded.
  for (int32_t music : a.bgm) snd_set_volume(music, static_cast<int>(bgm_volume));
}

void apply_se_volume(const AssetSlots& a, double se_volume) {
  for (int32_t sound : a.se) snd_set_volume(sound, static_cast<int>(se_volume));
}

int gothic_font_fitting(const AssetSlots& a, const char* text, int room) {
  // Returns a font handle, not a width: a text 130 wide in a room of 120 gets font[15], while a
  // width exactly equal to the room keeps font[10].
  return font_text_width(a.font[10], text) <= room ? a.font[10] : a.font[15];
}
