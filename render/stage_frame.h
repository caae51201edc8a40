// The picture framing the playfield, and the two places it leaves open.
#pragma once

struct GameState;

struct ScreenRect {
  int x, y, w, h;
};
// The playfield, fully see-through in the frame picture.
inline constexpr ScreenRect kPlayfield{32, 16, 384, 448};
// The mark in the side panel, whose soft edges let what lies behind show.
// Everything else of the frame is opaque: what is drawn beneath it is lost.
inline constexpr ScreenRect kFrameMark{453, 418, 152, 22};

void set_clip(const ScreenRect& r);

// The frame as opaque pieces around the playfield and the mark, and the mark
// blended: the same picture as drawing it whole, without blending the
// screen-wide picture.
void draw_stage_frame(const GameState& gs);
