// The guide's demos: each page of the guide shows the real game playing a
// short script beside its text, over and over. A demo plays on a game state
// of its own, with its own random generator and no sound, and writes no save
// file, so it touches neither the player's files nor a run under way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"

struct GameState;

inline constexpr int kGuidePages = 8;

// A demo file (GameData/guide/pageN.txt), one entry a line, '#' a comment:
//   run practice:A:D:C | story:D:C:N   the run it plays
//   seed N                             the run's random seed
//   length N                           frames played before it starts over
//   lives N, bombs N, power N          what the run holds at its start
//                                      (power in hundredths)
//   invincible 1                       nothing hits the player
//   items KIND COUNT                   items of a kind (ItemKind) laid in a
//                                      row across the field, a row a line
//   hp FRAME N                         the boss's hit points set at FRAME
//   FRAME [BUTTON ...]                 the buttons held from FRAME on
struct GuideDemoScript {
  StartChoice run;
  int64_t seed = 1;
  int64_t length = 600;
  int64_t lives = -1, bombs = -1, power = -1;  // -1: as the run starts
  int64_t invincible = 0;
  struct ItemRow {
    int64_t kind, count;
  };
  std::vector<ItemRow> items;
  int64_t hp_frame = -1, hp = 0;
  InputScript buttons;
};

bool parse_guide_demo(const std::string& text, const std::string& file, GuideDemoScript& out, std::string& error);
std::string guide_demo_path(int page);

// Plays the next frame of the demo of `gs.controls.guide_page`, starting it
// afresh on a new page or once it has played its length.
void guide_demo_step(GameState& gs);
// Draws the demo's whole frame into the picture being drawn and keeps its
// playfield for draw_guide_demo_view; the page then draws over it.
void draw_guide_demo_frame();
// The demo's playfield, scaled into the rectangle.
void draw_guide_demo_view(int x, int y, int w, int h);
// The demo's game, null while none plays (for the readouts and tests).
const GameState* guide_demo_state();
