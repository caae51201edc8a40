#include "app/screenshot_key.h"

#include <cstdio>
#include <filesystem>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/platform.h"
#include "save/save_folder.h"

namespace {

constexpr int32_t kNoteFrames = 120;

void note(GameState &gs, ScreenshotOutcome outcome, const std::string &path) {
  ScreenshotNote &n = gs.screenshot_note;
  n.frames_left = kNoteFrames;
  n.outcome = outcome;
  std::snprintf(n.file, sizeof n.file, "%s", std::filesystem::path(path).filename().string().c_str());
}

}  // namespace

std::string free_screenshot_path(const std::string &folder, const std::tm &when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "yose-%Y%m%d-%H%M%S", &when);
  std::error_code ignored;
  std::string path = folder + "/" + stamp + ".png";
  for (int n = 2; std::filesystem::exists(path, ignored); ++n)
    path = folder + "/" + stamp + "-" + std::to_string(n) + ".png";
  return path;
}

void screenshot_key(GameState &gs) {
  if (gs.input.key_button_hold[kKeyScreenshot] != 1) return;
  std::error_code error;
  const std::string folder = beside_saves(kScreenshotFolder);
  std::filesystem::create_directories(folder, error);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string path = free_screenshot_path(folder, local);
  if (error || !std::filesystem::is_directory(folder, error)) {
    sys_log_error(("could not make the folder for the screenshot " + path).c_str());
    return note(gs, ScreenshotOutcome::kNoFolder, path);
  }
  if (gfx_save_screenshot(path.c_str()) != 0) {
    // The name was free: whatever a failed write left there is its own.
    std::filesystem::remove(path, error);
    sys_log_error(("could not save the screenshot " + path).c_str());
    return note(gs, ScreenshotOutcome::kNotWritten, path);
  }
  snd_play(gs.assets.se[se_choose], kPlayBackground, 1);
  note(gs, ScreenshotOutcome::kSaved, path);
}

void draw_screenshot_note(GameState &gs) {
  ScreenshotNote &n = gs.screenshot_note;
  if (n.frames_left <= 0) return;
  --n.frames_left;
  static constexpr UiText kTexts[] = {UiText::kScreenshotSaved, UiText::kScreenshotNoFolder,
                                      UiText::kScreenshotNotWritten};
  char line[256];
  std::snprintf(line, sizeof line, "%s%s", ui_text(gs, kTexts[static_cast<int>(n.outcome)]),
                n.outcome == ScreenshotOutcome::kSaved ? n.file : "");
  gfx_set_blend(kBlendAlpha, 170);
  gfx_box(0, 0, kScreenW, 24, gfx_rgb(0, 0, 0), 1);
  gfx_set_blend(kBlendNone, 255);
  font_draw_text(8, 2, line, n.outcome == ScreenshotOutcome::kSaved ? gfx_rgb(255, 255, 255) : gfx_rgb(255, 255, 0),
                 gs.assets.font[4]);
}
