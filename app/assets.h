// Every image, sound, music and font slot of the game. A slot holds -1 when
// its file failed to load; drawing or playing -1 does nothing.
#pragma once

#include <cstdint>

struct AssetSlots {
  // Loading screen (start-up).
  int32_t img_load_back = -1;
  int32_t img_state[2] = {-1, -1};
  int32_t img_fade_black = -1;
  int32_t img_load_icon = -1;
  int32_t img_triicon = -1;

  // Title (loading frame 40). Index 0 of a character pair is A, 1 is B.
  int32_t img_title_logo = -1;
  int32_t img_select_portrait[2] = {-1, -1};
  int32_t img_select_shadow[2] = {-1, -1};
  int32_t img_title_mark = -1;
  int32_t img_title_back[2] = {-1, -1};
  int32_t img_player_label[2] = {-1, -1};
  int32_t img_difficulty_labels = -1;
  int32_t img_difficulty_frame = -1;

  // Game (every game set-up).
  int32_t img_black[3] = {-1, -1, -1};
  int32_t img_blue[2] = {-1, -1};
  int32_t img_stg_frame = -1;
  int32_t img_item[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t img_spell_frame = -1;
  int32_t img_spell_string = -1;
  int32_t img_ztower = -1;
  int32_t img_boss_portrait[8] = {};
  int32_t img_player_portrait[8] = {};
  int32_t img_player_sprite[15] = {};
  int32_t img_player_part[7] = {};
  int32_t img_hitbox[2] = {-1, -1};
  int32_t img_break_effect = -1;
  int32_t img_shot_effect = -1;
  int32_t img_frame_star = -1;
  int32_t img_frame_heart = -1;
  int32_t img_boss_sprite[12] = {};
  int32_t img_boss_face = -1;
  int32_t img_enemy_marker = -1;
  int32_t img_magic_circle[8] = {};
  int32_t img_bullet_d = -1;
  int32_t img_white = -1;
  int32_t img_seoi[3] = {-1, -1, -1};
  int32_t img_life_circle = -1;
  int32_t img_charge = -1;
  int32_t img_wave = -1;
  int32_t img_lead = -1;
  int32_t img_speaker = -1;
  int32_t img_line = -1;
  int32_t img_talk_name = -1;
  int32_t img_talk_frame = -1;
  int32_t img_talk_frame2 = -1;
  int32_t img_talk_frame_b = -1;
  int32_t img_bullet[31][30] = {};  // row = graphic kind, column = colour or frame
  int32_t img_movie_room = -1;
  int32_t img_spell_back[3] = {-1, -1, -1};

  // The English versions of the pictures with words on them, the same sizes,
  // loaded with their Japanese ones (picture_in_language chooses).
  int32_t img_load_back_en = -1;
  int32_t img_state_en[2] = {-1, -1};
  int32_t img_player_label_en[2] = {-1, -1};
  int32_t img_difficulty_labels_en = -1;
  int32_t img_spell_string_en = -1;
  int32_t img_talk_name_en = -1;
  int32_t img_bomb_scroll_en = 0;  // character A's bomb scroll (her part 6); 0 for B, as that part

  int32_t se[40] = {};
  int32_t bgm[23] = {};
  int32_t font[20] = {};
};

// Sound-effect slots.
enum SoundSlot : int {
  se_choose = 0, se_decide, se_cancel, se_shot1, se_miss, se_player_shot, se_damage1, se_damage2,
  se_break1, se_graze, se_syan, se_vun1, se_vun2, se_bomb, se_item_get, se_break, se_break2,
  se_powerup, se_timer, se_timer2, se_spell_get, se_concentrate1, se_concentrate2, se_usc, se_gscb,
  se_laugh_v1, se_laugh_v2, se_laugh_v3, se_laugh_v4, se_protect, se_water, se_1up, se_don, se_ufo,
  se_laser, se_laser2, se_kinoko,
};
inline constexpr int kLoadedSoundCount = 37;

// Music slots: the fight, the title and menus, and the game over.
enum MusicSlot : int { bgm_battle = 1, bgm_title = 2, bgm_game_over = 14 };

struct SaveState;

// The loading moments, in the order the game reaches them.
void load_loading_screen_images(AssetSlots& a);
void load_title_images(AssetSlots& a);
void load_music(AssetSlots& a, const SaveState& s);
void load_sound_effects(AssetSlots& a, const SaveState& s);
void create_fonts(AssetSlots& a);
// The gothic face at 15 pixels (font 10), or at 10 pixels (font 15) for a
// text wider than `room` in it: a long line of English keeps to its box.
int gothic_font_fitting(const AssetSlots& a, const char* text, int room);
// Every game start: the images of the previous game are let go as the new
// set comes in, so a long session holds one set.
void load_game_images(AssetSlots& a, int character);

// Volumes from the settings: all 23 music slots and all 40 effect slots.
void apply_bgm_volume(const AssetSlots& a, double bgm_volume);
void apply_se_volume(const AssetSlots& a, double se_volume);
