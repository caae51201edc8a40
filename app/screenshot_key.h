// The screenshot key: the picture just presented is kept as a PNG in
// screenshots/ beside the save files, named by the date and time. It only
// reads what is on screen, so it never changes the game.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct GameState;

inline constexpr const char *kScreenshotFolder = "screenshots";

// "folder/yose-YYYYMMDD-HHMMSS.png" for `when`, with "-2", "-3", ... added
// while a file of that name is already there, so none is overwritten.
std::string free_screenshot_path(const std::string &folder, const std::tm &when);

// Before a pass presents its picture: has it kept (gfx_keep_picture) when
// the screenshot key went down this pass, for screenshot_key to save.
void keep_picture_for_screenshot(const GameState &gs);

// After a pass has presented its picture: saves it when the screenshot key
// went down this pass, with a short sound. A failure leaves no file behind,
// is logged and the game goes on; either way the player is told in a line.
void screenshot_key(GameState &gs);
