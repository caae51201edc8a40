/*
 * Reads and replaces the small option text files and supplies the line helpers the loaders share.
 * read_own_text_file tells an absent file, which gives empty text, from one that cannot be used,
 * which gives nothing plus a reason in *why. replace_own_text_file first follows symbolic links
 * with written_path, then passes the whole text to fs_write_file. trim_blanks and
 * split_option_line turn each line into a trimmed name and value on either side of the first '='.
 */
#include "save/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"

namespace {

// Our files are a handful of lines; anything larger is not ours.
constexpr size_t kMaxFileBytes = 64 * 1024;

std::string why_not_ours(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  return "it is larger than 64 KiB, too large to be ours";
}

// Always false, so callers can return it directly or place it after ||.
bool unusable(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

// "path" itself, or the file a symbolic link there leads to (through a few
// links at most), so that writing keeps the link and changes what it points
// to; false for a link that leads nowhere or round in a loop.
bool written_path(const char* file, std::string& out, std::string* why) {
  namespace fs = std::filesystem;
  fs::path path(file);
  std::error_code ec;
  int hop = 0;
  // At most eight hops; a path that is still a link after them is reported as a loop.
  for (; hop < 8 && fs::is_symlink(path, ec); ++hop) {
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return unusable(why, "its link cannot be read");
    // A relative target is taken from the link's own folder, not from the working directory.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  if (fs::is_symlink(path, ec)) return unusable(why, "its links go round in a loop");
  // Only a followed link must lead somewhere; a plain missing file is simply created.
  if (hop > 0 && !fs::exists(path, ec)) return unusable(why, "it is a link that leads to nothing");
  out = path.string();
  return true;
}

}  // namespace

std::optional<std::string> read_own_text_file(const char* file, std::string* why) {
  const int fd = ::open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    struct stat link;
    const bool dangling = errno == ENOENT && ::lstat(file, &link) == 0;
    // A missing file gives empty text, which the loaders read as no lines.
    if (errno == ENOENT && !dangling) return "";
    unusable(why, dangling ? "it is a link that leads to nothing" : std::strerror(errno));
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    unusable(why, std::strerror(errno));
  } else if (!S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) > kMaxFileBytes) {
    unusable(why, why_not_ours(st));
  } else {
    text.emplace(static_cast<size_t>(st.st_size), '\0');
    const ssize_t got = pread(fd, text->data(), text->size(), 0);
    // A short read means the file shrank after fstat.
    if (got < 0 || static_cast<size_t>(got) != text->size()) {
      unusable(why, got < 0 ? std::strerror(errno) : "it changed while it was read");
      text.reset();
    }
  }
  ::close(fd);
  return text;
}

bool replace_own_text_file(const char* file, const std::string& text, std::string* why) {
  std::string path;
  if (!written_path(file, path, why)) return false;
  const int error = fs_write_file(path.c_str(), text.data(), text.size(), 1);
  // Zero means written; otherwise the error text goes to *why and the result is false.
  return error == 0 || unusable(why, std::strerror(error));
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool split_option_line(std::string_view line, std::string_view& name, std::string_view& value) {
  const size_t eq = line.find('=');
  // The comment test runs on the trimmed line, so an indented "# a = b" is still skipped; the name
  // ends at the first '=', so a value may itself contain '='.
  if (eq == std::string_view::npos || trim_blanks(line).starts_with('#')) return false;
  name = trim_blanks(line.substr(0, eq));
  value = trim_blanks(line.substr(eq + 1));
  return true;
}
