/*
 * Reads, checks, writes and keeps per-controller pad layouts in a text file. A value is five
 * blank-separated words in kLaidOutButtons order, each one pad name or two joined by '/', and each
 * name is its index in kFileNames. Loading lets the last usable line for the GUID win. Storing
 * rebuilds the text without that GUID's line and the name comment right above it, then appends a
 * fresh pair unless the layout is the default.
 */
#include "save/pad_layouts.h"

#include <optional>

#include "save/text_file.h"

namespace {

// The file's names of the buttons a player may lay out, in PadButton order;
// the d-pad moves and is not laid out.
constexpr const char* kFileNames[] = {"a",     "b",         "x",          "y",           "back", "guide",
                                      "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder"};
constexpr int kLaidOutPads = static_cast<int>(std::size(kFileNames));
static_assert(kLaidOutPads == kPadUp, "every pad button before the d-pad can be laid out");

int pad_of_name(std::string_view name) {
  for (int p = 0; p < kLaidOutPads; ++p)
    if (name == kFileNames[p]) return p;
  return kNoPadButton;
}

bool read_button(std::string_view word, int32_t (&pads)[kPadsPerButton]) {
  const size_t slash = word.find('/');
  pads[0] = pad_of_name(word.substr(0, slash));
  pads[1] = slash == std::string_view::npos ? kNoPadButton : pad_of_name(word.substr(slash + 1));
  // A word with a slash needs both names known; "a/" or "/a" fails because an empty name matches
  // none.
  return pads[0] != kNoPadButton && (slash == std::string_view::npos || pads[1] != kNoPadButton);
}

// The comment naming a controller sits right above its line.
bool is_name_comment(std::string_view line) { return trim_blanks(line).starts_with('#'); }

}  // namespace

bool pad_layout_usable(const PadLayout& layout) {
  // The directions and the screenshot must stay as the defaults give them, because the file never
  // names them.
  static constexpr PadLayout kDefaults;
  for (int b : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyScreenshot})
    if (layout.pads[b][0] != kDefaults.pads[b][0] || layout.pads[b][1] != kDefaults.pads[b][1]) return false;
  // One bit per pad button. A pad button seen twice, even within one button, makes the layout
  // unusable; the range check keeps each shift inside 32 bits.
  uint32_t taken = 0;
  for (int b : kLaidOutButtons) {
    if (layout.pads[b][0] == kNoPadButton) return false;
    for (int32_t p : layout.pads[b]) {
      if (p == kNoPadButton) continue;
      if (p < 0 || p >= kLaidOutPads || (taken & (1u << p))) return false;
      taken |= 1u << p;
    }
  }
  return true;
}

bool read_pad_layout(std::string_view value, PadLayout& out) {
  PadLayout layout;
  for (int b : kLaidOutButtons) {
    value = trim_blanks(value);
    const size_t blank = value.find_first_of(" \t");
    // A missing word, such as four words for five buttons, fails the whole value.
    if (value.empty() || !read_button(value.substr(0, blank), layout.pads[b])) return false;
    value = blank == std::string_view::npos ? std::string_view{} : value.substr(blank);
  }
  // Words left after the fifth also fail.
  if (!trim_blanks(value).empty() || !pad_layout_usable(layout)) return false;
  out = layout;
  return true;
}

std::string pad_layout_value(const PadLayout& layout) {
  std::string value;
  for (int b : kLaidOutButtons) {
    if (!value.empty()) value += ' ';
    value += kFileNames[layout.pads[b][0]];
    if (layout.pads[b][1] != kNoPadButton) value.append("/").append(kFileNames[layout.pads[b][1]]);
  }
  return value;
}

PadLayout load_pad_layout(const char* file, const char* guid) {
  PadLayout layout;
  for_each_line(read_own_text_file(file).value_or(""), [&](std::string_view line) {
    std::string_view name, value;
    // A GUID with no characters never matches, so the default stands.
    if (*guid && split_option_line(line, name, value) && name == guid) read_pad_layout(value, layout);
  });
  return layout;
}

bool store_pad_layout(const char* file, const char* guid, const char* name, const PadLayout& layout,
                      std::string* why) {
  const std::optional<std::string> current = read_own_text_file(file, why);
  if (!current || !*guid) return false;
  std::string text, comment;
  for_each_line(*current, [&](std::string_view line) {
    std::string_view key, value;
    // A comment is held back until the next line shows whether it names the dropped controller; a
    // second comment in a row flushes the first.
    if (is_name_comment(line)) {
      text += comment;
      comment.assign(line).append("\n");
      return;
    }
    if (!(split_option_line(line, key, value) && key == guid)) text.append(comment).append(line).append("\n");
    comment.clear();
  });
  text += comment;
  if (!(layout == PadLayout{})) {
    std::string shown = name;
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';  // a name must not break the line
    text.append("# ").append(shown).append("\n").append(guid).append(" = ").append(pad_layout_value(layout)) += '\n';
  }
  // Unchanged text skips the write.
  return text == *current || replace_own_text_file(file, text, why);
}
