// The guide's words, a table per language. A line may name the player's
// buttons as {shot}, {bomb}, {slow}, {skip}, {pause}, {left} and {right}:
// they are shown as the player has set them.
#pragma once

#include <cstdint>

struct GameState;

inline constexpr int kGuideLines = 9;

struct GuidePageText {
  const char* title;
  const char* lines[kGuideLines];  // null after the last
};

enum class GuideText : int32_t {
  kHeading,   // "%d": the page
  kTurnHint,  // the foot of every page
  kNextPage,  // the controls page's pointer to the guide
  kCount
};

// Page 1..8 in `language` (any other page reads as page 1).
const GuidePageText& guide_page_text(int32_t language, int page);
const char* guide_text(const GameState& gs, GuideText id);

// `line` with its button names filled in.
const char* with_button_names(const GameState& gs, const char* line, char (&out)[192]);
