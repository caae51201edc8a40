// Whether the pictures are drawn by the processor. Apart from the backend's
// other files: OpenGL's header brings the Windows headers, whose names
// (DrawState among them) would clash with the backend's own.
#pragma once

#include <string>

struct SDL_Renderer;

namespace sdlbk {

// SDL's own software renderer, or an OpenGL driver that rasterises on the
// processor (Mesa's llvmpipe and kin, where no usable graphics chip is
// found), by name; "" for a graphics chip.
std::string software_drawing(SDL_Renderer* renderer);

}  // namespace sdlbk
