/*
 * Replays a traced list of texture copies with plain SDL calls, and counts what the same list asks
 * of the renderer.
 */
#include "bare_replay.h"

void replay_copies(SDL_Renderer* renderer, const std::vector<sdlbk::TracedCopy>& copies) {
  for (const sdlbk::TracedCopy& c : copies) {
    // Each state call is made only where the trace recorded one, so a texture keeps whatever state
    // an earlier copy set on it.
    if (c.set_blend) SDL_SetTextureBlendMode(c.tex, c.blend);
    if (c.set_alpha) SDL_SetTextureAlphaMod(c.tex, c.alpha);
    if (c.set_colour) SDL_SetTextureColorMod(c.tex, c.r, c.g, c.b);
    if (c.set_scale) SDL_SetTextureScaleMode(c.tex, c.scale);
    if (c.rotated) {
      SDL_RenderCopyExF(renderer, c.tex, &c.src, &c.dst, c.angle, c.has_centre ? &c.centre : nullptr, c.flip);
    } else {
      SDL_RenderCopyF(renderer, c.tex, &c.src, &c.dst);
    }
  }
}

TraceCounts count_trace(const std::vector<sdlbk::TracedCopy>& copies) {
  TraceCounts n;
  const SDL_Texture* last = nullptr;
  for (const sdlbk::TracedCopy& c : copies) {
    n.copies++;
    // Counts a switch whenever the texture differs from the previous copy's; the first copy counts
    // unless its texture is null.
    n.texture_switches += c.tex != last;
    n.state_calls += c.set_blend + c.set_alpha + c.set_colour + c.set_scale;
    last = c.tex;
  }
  return n;
}
