#include "save/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// Our files are a handful of lines; anything larger is not ours.
constexpr size_t kMaxFileBytes = 64 * 1024;

// "path" itself, or the file a symbolic link there leads to (through a few
// links at most), so that writing keeps the link and changes what it points to.
std::string written_path(const char* file) {
  namespace fs = std::filesystem;
  fs::path path(file);
  std::error_code ec;
  for (int hop = 0; hop < 8 && fs::is_symlink(path, ec); ++hop) {
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path.string();
}

}  // namespace

std::optional<std::string> read_own_text_file(const char* file) {
  const int fd = ::open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::optional<std::string> text;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= kMaxFileBytes) {
    text.emplace(static_cast<size_t>(st.st_size), '\0');
    const ssize_t got = pread(fd, text->data(), text->size(), 0);
    if (got < 0 || static_cast<size_t>(got) != text->size()) text.reset();
  }
  ::close(fd);
  return text;
}

bool replace_own_text_file(const char* file, const std::string& text) {
  const std::string path = written_path(file);
  const std::string temporary = path + ".new";
  std::FILE* out = std::fopen(temporary.c_str(), "w");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool split_option_line(std::string_view line, std::string_view& name, std::string_view& value) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos || trim_blanks(line).starts_with('#')) return false;
  name = trim_blanks(line.substr(0, eq));
  value = trim_blanks(line.substr(eq + 1));
  return true;
}
