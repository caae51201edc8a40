/*
 * Names the processor-side drawing behind an SDL renderer: SDL's own software renderer by its
 * flag, or an OpenGL renderer whose driver string contains a known software rasteriser's name;
 * otherwise an empty string.
 */
#include "platform/sdl/software_drawing.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace sdlbk {

std::string software_drawing(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return "";
  if (info.flags & SDL_RENDERER_SOFTWARE) return "SDL's software renderer";
  // rfind at position 0 is a prefix test, so only renderers whose name starts with "opengl" go on
  // to the driver query.
  if (std::string(info.name).rfind("opengl", 0) != 0) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // A missing glGetString or a null result leaves the name empty, which matches none of the names
  // below.
  const GLubyte* name = get_string ? get_string(GL_RENDERER) : nullptr;
  const std::string renderer_name = name ? reinterpret_cast<const char*>(name) : "";
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (renderer_name.find(soft) != std::string::npos) return "OpenGL on " + renderer_name;
  return "";
}

}  // namespace sdlbk
