// The short line along the top of the screen that tells the player what
// became of a file the game keeps: a screenshot saved, or a change that
// could not be kept (the log then says which file and why).
#pragma once

#include <cstdint>
#include <string>

#include "app/ui_texts.h"

struct GameState;

struct FileNoteLine {
  int32_t frames_left = 0;  // shown while above 0
  UiText note = UiText::kScreenshotSaved;  // one of the file texts
  char file[96] = {};  // the saved picture's name
};

// Shows `note` for two seconds; `path` names the file a saved note names.
void show_file_note(GameState& gs, UiText note, const std::string& path);
// Over the picture of the coming frames while it lasts: the line.
void draw_file_note(GameState& gs);
