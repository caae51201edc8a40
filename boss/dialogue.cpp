/*
 * Runs one dialogue scene a line at a time. dialogue_start records the scene number, the
 * portraits' places and the two speech plates. dialogue_step then runs once a frame: it looks the
 * current line up by language, scene and character, places the plate and dims the listener, and
 * moves on when the line has shown 240 frames or shot or skip is pressed. After the last line,
 * `line` holds kDialogueFinished, and the next step ends the scene; after the closing scene it
 * also frees the plates and portraits.
 */
#include "boss/dialogue.h"

#include "app/game_state.h"
#include "app/game_texts.h"
#include "boss/encounter.h"
#include "platform/platform.h"

namespace {

// Where the speech plate goes and who is shown darker behind the speaker.
void set_speaker(DialogueState& d, DialogueSpeaker speaker) {
  d.plate_y = 244;
  d.plate_index = 0;
  // The boss's plate sits at the left edge, mirrored; the player's plate sits 96 pixels in.
  if (speaker == DialogueSpeaker::boss) {
    d.boss_speaking = 1;
    d.show_player_dimmed = 1;
    d.plate_x = 0;
    d.plate_mirrored = 1;
  } else {
    // Before the boss is on stage the player talks alone.
    d.boss_speaking = 0;
    d.plate_x = 96;
    d.plate_mirrored = 0;
    // Any speaker other than boss or player leaves show_boss_dimmed at 0, so the boss is not drawn
    // dimmed behind that line.
    d.show_boss_dimmed = speaker == DialogueSpeaker::player ? 1 : 0;
  }
}

bool wants_advance(const GameState& gs) {
  const InputState& in = gs.input;
  // Holding skip moves on every third frame.
  return gs.dialogue.line_frames >= 240 || button_hold(in, in.btn_shot) == 1 || button_hold(in, in.btn_skip) % 3 == 1;
}

void free_and_clear(int32_t& image) {
  // Only positive handles are freed. The slot is zeroed either way, so a second release frees
  // nothing.
  if (image > 0) gfx_free_image(image);
  image = 0;
}

}  // namespace

void dialogue_set_portraits(AssetSlots& a, const int32_t boss[8], const int32_t player[8]) {
  for (int i = 0; i < 8; ++i) {
    a.img_boss_portrait[i] = boss[i];
    a.img_player_portrait[i] = player[i];
  }
}

void dialogue_reset(GameState& gs) { gs.dialogue = DialogueState{}; }

void dialogue_start(GameState& gs, int32_t no, double player_x, double player_y, double boss_x, double boss_y) {
  DialogueState& d = gs.dialogue;
  d.dialogue_no = no;
  d.player_portrait_x = player_x;
  d.player_portrait_y = player_y;
  d.boss_portrait_x = boss_x;
  d.boss_portrait_y = boss_y;
  d.plate_images[0] = gs.assets.img_talk_frame;
  d.plate_images[1] = gs.assets.img_talk_frame2;
}

void dialogue_step(GameState& gs) {
  DialogueState& d = gs.dialogue;
  if (d.line == kDialogueFinished) {
    d.talking = 0;
    d.done = 1;
    if (d.dialogue_no == 1) dialogue_release_images(gs);
    return;
  }
  const DialogueLine& line = dialogue_line(gs.player_options.language, d.dialogue_no, gs.character, d.line);
  set_speaker(d, line.speaker);
  // Not under the pause menu, which has just stopped all music.
  if (line.starts_music && gs.paused == 0) start_boss_music(gs);

  // The speaker is set before this return, so a paused scene still draws the right plate.
  if (gs.paused == 1) return;
  if (wants_advance(gs)) {
    snd_play(gs.assets.se[se_player_shot], kPlayBackground, 1);
    const bool last = d.line + 1 >= dialogue_line_count(gs.player_options.language, d.dialogue_no, gs.character);
    d.line = last ? kDialogueFinished : d.line + 1;
    d.line_frames = 0;
    if (line.title_card_on_advance) d.show_title_card = 1;
  }
  // A reset counter is at 1 after this frame, so an untouched line moves on at its 240th frame.
  d.line_frames += 1;
}

void dialogue_release_images(GameState& gs) {
  AssetSlots& a = gs.assets;
  for (int32_t& plate : gs.dialogue.plate_images) free_and_clear(plate);
  // These two slots hold the same handles that dialogue_start copied into plate_images and that
  // were just freed there, so they are only zeroed.
  a.img_talk_frame = a.img_talk_frame2 = 0;
  for (int32_t& portrait : a.img_boss_portrait) free_and_clear(portrait);
  for (int32_t& portrait : a.img_player_portrait) free_and_clear(portrait);
}
