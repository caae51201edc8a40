/*
 * Turns key codes and pad button indices into the names the hints show. key_name searches a fixed
 * table of scan codes from the start, returning null for a code it lacks, while pad_button_name
 * indexes a list in PadButton order. button_key_name walks a button's bound keys and takes the
 * first one with a known name, and keys_hint fills a UI text's two %s with the current names of
 * the shot and bomb buttons.
 */
#include "frontend/key_names.h"

#include <cstdio>

#include "app/game_state.h"
#include "frontend/controls_page.h"
#include "platform/platform.h"
#include "save/player_options.h"

namespace {

// One code with its on-screen name.
struct KeyName {
  int32_t code;
  const char* name;
};

// Scan codes, the extended keys at 0x80 + code.
constexpr KeyName kKeyNames[] = {
    {0x01, "Esc"},      {0x02, "1"},         {0x03, "2"},        {0x04, "3"},       {0x05, "4"},
    {0x06, "5"},        {0x07, "6"},         {0x08, "7"},        {0x09, "8"},       {0x0A, "9"},
    {0x0B, "0"},        {0x0C, "-"},         {0x0D, "="},        {0x0E, "BackSpace"}, {0x0F, "Tab"},
    {0x10, "Q"},        {0x11, "W"},         {0x12, "E"},        {0x13, "R"},       {0x14, "T"},
    {0x15, "Y"},        {0x16, "U"},         {0x17, "I"},        {0x18, "O"},       {0x19, "P"},
    {0x1A, "["},        {0x1B, "]"},         {0x1C, "Enter"},    {0x1D, "L-Ctrl"},  {0x1E, "A"},
    {0x1F, "S"},        {0x20, "D"},         {0x21, "F"},        {0x22, "G"},       {0x23, "H"},
    {0x24, "J"},        {0x25, "K"},         {0x26, "L"},        {0x27, ";"},       {0x28, "'"},
    {0x29, "`"},        {0x2A, "L-Shift"},   {0x2B, "\\"},       {0x2C, "Z"},       {0x2D, "X"},
    {0x2E, "C"},        {0x2F, "V"},         {0x30, "B"},        {0x31, "N"},       {0x32, "M"},
    {0x33, ","},        {0x34, "."},         {0x35, "/"},        {0x36, "R-Shift"}, {0x37, "Num *"},
    {0x38, "L-Alt"},    {0x39, "Space"},     {0x3A, "CapsLock"}, {0x3B, "F1"},      {0x3C, "F2"},
    {0x3D, "F3"},       {0x3E, "F4"},        {0x3F, "F5"},       {0x40, "F6"},      {0x41, "F7"},
    {0x42, "F8"},       {0x43, "F9"},        {0x44, "F10"},      {0x45, "NumLock"}, {0x46, "ScrollLock"},
    {0x47, "Num 7"},    {0x48, "Num 8"},     {0x49, "Num 9"},    {0x4A, "Num -"},   {0x4B, "Num 4"},
    {0x4C, "Num 5"},    {0x4D, "Num 6"},     {0x4E, "Num +"},    {0x4F, "Num 1"},   {0x50, "Num 2"},
    {0x51, "Num 3"},    {0x52, "Num 0"},     {0x53, "Num ."},    {0x57, "F11"},     {0x58, "F12"},
    {0x9C, "Num Enter"}, {0x9D, "R-Ctrl"},   {0xB5, "Num /"},    {0xB7, "PrintScreen"}, {0xB8, "R-Alt"},
    {0xC5, "Pause"},    {0xC7, "Home"},      {0xC8, "↑"},        {0xC9, "PageUp"},  {0xCB, "←"},
    {0xCD, "→"},        {0xCF, "End"},       {0xD0, "↓"},        {0xD1, "PageDown"}, {0xD2, "Insert"},
    {0xD3, "Delete"},   {0xDB, "L-Super"},   {0xDC, "R-Super"},  {0xDD, "Menu"},
};

}  // namespace

// The first entry with the code wins; a code with no entry gives null.
const char* key_name(int32_t code) {
  for (const KeyName& k : kKeyNames)
    if (k.code == code) return k.name;
  return nullptr;
}

const char* pad_button_name(int button) {
  // In PadButton order.
  static constexpr const char* kPadNames[kPadButtonCount] = {
      "A", "B", "X", "Y", "Back", "Guide", "Start", "L3", "R3", "LB", "RB", "D-pad ↑", "D-pad ↓", "D-pad ←", "D-pad →",
  };
  // A negative index or one at or past kPadButtonCount gives null instead of reading off the list.
  return button >= 0 && button < kPadButtonCount ? kPadNames[button] : nullptr;
}

// button indexes options.keys unchecked, so it must be a valid button; bound codes with no name
// are skipped, and when none has one the hint shows "-".
const char* button_key_name(const PlayerOptions& options, int button) {
  for (int32_t code : options.keys[button])
    if (const char* name = key_name(code)) return name;
  return "-";
}

// Formats into a 192-byte buffer, where snprintf cuts a longer result, then returns it as a
// string.
std::string keys_hint(const GameState& gs, UiText hint) {
  char line[192];
  // The pad's buttons while a pad was used last, the keys otherwise.
  std::snprintf(line, sizeof line, ui_text(gs, hint), player_button_name(gs, kKeyShot),
                player_button_name(gs, kKeyBomb));
  return line;
}
