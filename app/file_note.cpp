/*
 * Keeps a short notice about a saved or unsaved file in GameState. show_file_note arms a 120-frame
 * countdown and stores the note and the file's bare name. draw_file_note is called once per drawn
 * frame: it spends one frame of the countdown, then paints the line unless a screenshot press is
 * fresh.
 */
#include "app/file_note.h"

#include <cstdio>
#include <filesystem>

#include "app/game_state.h"
#include "platform/platform.h"

namespace {

constexpr int32_t kNoteFrames = 120;

}  // namespace

void show_file_note(GameState& gs, UiText note, const std::string& path) {
  FileNoteLine& n = gs.file_note;
  n.frames_left = kNoteFrames;
  n.note = note;
  // Only the path's last part is kept, cut to fit the 96-byte field with its terminator.
  std::snprintf(n.file, sizeof n.file, "%s", std::filesystem::path(path).filename().string().c_str());
}

void draw_file_note(GameState& gs) {
  FileNoteLine& n = gs.file_note;
  if (n.frames_left <= 0) return;
  --n.frames_left;
  // The picture a screenshot key press keeps is this pass's: without the line.
  if (gs.input.key_button_hold[kKeyScreenshot] == 1) return;
  const bool saved = n.note == UiText::kScreenshotSaved;
  char line[256];
  std::snprintf(line, sizeof line, "%s%s", ui_text(gs, n.note), saved ? n.file : "");
  gfx_set_blend(kBlendAlpha, 170);
  gfx_box(0, 0, kScreenW, 24, gfx_rgb(0, 0, 0), 1);
  gfx_set_blend(kBlendNone, 255);
  font_draw_text(8, 2, line, saved ? gfx_rgb(255, 255, 255) : gfx_rgb(255, 255, 0), gs.assets.font[4]);
}
