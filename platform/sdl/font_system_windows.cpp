// Windows: the game's Japanese faces ship in the fonts folder beside the
// program (Noto Serif and Sans CJK, under their licence), the same files
// fontconfig picks on Linux; Windows' own fonts are not looked up.
#include <windows.h>

#include <cctype>
#include <filesystem>

#include "platform/os_folders.h"
#include "platform/sdl/font_system.h"

namespace sdlbk {

std::shared_ptr<FontBytes> map_file(const std::string& path) {
  const std::filesystem::path native(std::u8string(path.begin(), path.end()));
  const HANDLE file = CreateFileW(native.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER size{};
  const HANDLE mapping = GetFileSizeEx(file, &size) && size.QuadPart > 0
                             ? CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr)
                             : nullptr;
  const void* at = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
  // The view keeps the file mapped after both handles are closed.
  if (mapping) CloseHandle(mapping);
  CloseHandle(file);
  if (!at) return nullptr;
  auto bytes = std::make_shared<FontBytes>();
  bytes->data = static_cast<const uint8_t*>(at);
  bytes->size = static_cast<size_t>(size.QuadPart);
  return bytes;
}

void unmap_file(const uint8_t* data, size_t) { UnmapViewOfFile(data); }

bool same_family(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && !b[i];
}

FaceSource system_face(const std::string& face, bool* exact) {
  FaceSource src;
  const char* file = face == "serif:lang=ja"        ? "NotoSerifCJK-Regular.ttc"
                     : face == "sans-serif:lang=ja" ? "NotoSansCJK-Regular.ttc"
                                                    : nullptr;
  const std::string program = os_program_file();
  *exact = file && !program.empty();
  if (!*exact) return src;
  const std::u8string path =
      (std::filesystem::path(std::u8string(program.begin(), program.end())).parent_path() / "fonts" / file).u8string();
  src.file.assign(path.begin(), path.end());  // the Japanese face is the first of each collection
  return src;
}

void system_faces_shutdown() {}

}  // namespace sdlbk
