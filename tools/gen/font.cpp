// The brush face the game registers at start-up, taken from Debian's
// fonts-kouzan-mouhitsu (public domain) under the name the game asks for.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tools/gen/canvas.h"
#include "tools/gen/parts.h"

namespace gen {

void copy_font(const std::string& brush_font_file) {
  std::ifstream in(brush_font_file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read the brush font %s\n", brush_font_file.c_str());
    std::exit(1);
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  write_bytes("font/墨流毛筆フォント.ttf", bytes);
}

}  // namespace gen
