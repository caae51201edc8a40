/*
 * Saves the picture just presented as a PNG when the screenshot key goes down.
 * keep_picture_for_screenshot must run before the pass presents, so the picture is kept, and
 * screenshot_key must run after it to write that kept picture. Both test the same one-pass key
 * condition, so they agree within a pass. A failure is logged, and every outcome is shown to the
 * player through show_file_note.
 */
#include "app/screenshot_key.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/file_note.h"
#include "app/game_state.h"
#include "platform/platform.h"
#include "save/save_folder.h"

std::string free_screenshot_path(const std::string &folder, const std::tm &when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "yose-%Y%m%d-%H%M%S", &when);
  std::error_code ignored;
  std::string path = folder + "/" + stamp + ".png";
  // With a file of that stamp already there, the second name tried is stamp-2.png and the next
  // stamp-3.png. An error from exists counts as no file.
  for (int n = 2; std::filesystem::exists(path, ignored); ++n)
    path = folder + "/" + stamp + "-" + std::to_string(n) + ".png";
  return path;
}

namespace {

// Only a hold count of exactly 1 counts as the key going down.
bool screenshot_key_went_down(const GameState &gs) { return gs.input.key_button_hold[kKeyScreenshot] == 1; }

}  // namespace

void keep_picture_for_screenshot(const GameState &gs) {
  if (screenshot_key_went_down(gs)) gfx_keep_picture();
}

void screenshot_key(GameState &gs) {
  if (!screenshot_key_went_down(gs)) return;
  std::error_code error;
  const std::string folder = beside_saves(kScreenshotFolder);
  std::filesystem::create_directories(folder, error);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string path = free_screenshot_path(folder, local);
  if (error || !std::filesystem::is_directory(folder, error)) {
    sys_log_error(("could not make the folder for the screenshot " + path).c_str());
    return show_file_note(gs, UiText::kScreenshotNoFolder, path);
  }
  // A positive result is an errno value for strerror. Any other nonzero result means no picture
  // had been kept to save.
  if (const int failed = gfx_save_screenshot(path.c_str())) {
    sys_log_error(
        ("could not save the screenshot " + path + ": " + (failed > 0 ? std::strerror(failed) : "no picture to save"))
            .c_str());
    return show_file_note(gs, UiText::kScreenshotNotWritten, path);
  }
  snd_play(gs.assets.se[se_choose], kPlayBackground, 1);
  show_file_note(gs, UiText::kScreenshotSaved, path);
}
