// The game's key codes: the classic PC keyboard scan codes (set 1, with the
// extended keys at 0x80 + code). The SDL backend maps its scancodes onto these.
#pragma once

namespace key {
constexpr int kEscape = 1;
constexpr int kReturn = 28;
constexpr int kLeftCtrl = 29;
constexpr int kLeftShift = 42;
constexpr int kZ = 44;
constexpr int kX = 45;
constexpr int kC = 46;
constexpr int kRightShift = 54;
constexpr int kSpace = 57;
constexpr int kF1 = 59;
constexpr int kF12 = 88;
constexpr int kRightCtrl = 157;
constexpr int kPrintScreen = 183;
constexpr int kUp = 200;
constexpr int kLeft = 203;
constexpr int kRight = 205;
constexpr int kDown = 208;
}  // namespace key
