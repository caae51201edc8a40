// Keyboard and pad. Keys are reported by the game's key codes (PC scan
// codes). Pad 1 is the first joystick present: one SDL knows the layout of
// (its game-controller mapping database) is read by where its buttons sit;
// any other raw (axes, hat and buttons as the device numbers them), so any
// pad works without a mapping. A pad plugged in while none is in use is
// taken at once.
#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

// One SDL scancode paired with the game's code for that key.
struct KeyPair {
  SDL_Scancode sdl;
  uint8_t code;
};

// Searched front to back by key_code_for and inp_key_states. Each code is below 256, so it indexes
// pressed_since_read directly. None is 0, which stands for a key with no code.
constexpr KeyPair kKeyPairs[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},
    {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},
};

// At most one pad is open at a time. When controller is set, joystick is the controller's own
// joystick and is closed through the controller.
struct Pad {
  SDL_Joystick* joystick = nullptr;
  SDL_GameController* controller = nullptr;  // set when the layout is known
  SDL_JoystickID id = -1;
  // Fraction of full stick travel an axis must pass before it counts. inp_pad_dead_zone changes
  // it.
  double dead_zone = 0.6;
  // Cleared only by inp_take_pad_removed.
  bool removed = false;  // the pad in use was unplugged since the last look
};
Pad pad;

// inp_pad_named_state uses SDL's button index directly as the bit number, so the game's PadButton
// values must keep SDL's order.
static_assert(int{kPadA} == int{SDL_CONTROLLER_BUTTON_A} && int{kPadStart} == int{SDL_CONTROLLER_BUTTON_START} &&
                  int{kPadButtonCount} == int{SDL_CONTROLLER_BUTTON_DPAD_RIGHT} + 1,
              "PadButton follows SDL's button order");

// Keys pressed since the last read. A tap shorter than a frame is pressed and
// released between two reads, so the keyboard state never shows it; the
// latch still reads it as held once.
uint8_t pressed_since_read[256] = {};

// Walks the devices in SDL's order and stops at the first one that opens. A device with a known
// mapping is opened as a controller first. If that open fails, it falls back to a raw joystick.
// The instance id is kept so later add and remove events can be matched to this pad.
void open_first_pad() {
  for (int i = 0; i < SDL_NumJoysticks() && !pad.joystick; ++i) {
    if (SDL_IsGameController(i) && (pad.controller = SDL_GameControllerOpen(i))) {
      pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
    } else {
      pad.joystick = SDL_JoystickOpen(i);
    }
    if (pad.joystick) pad.id = SDL_JoystickInstanceID(pad.joystick);
  }
}

// A controller owns its joystick, so only one of the two is closed. Resetting id to -1 stops later
// device events from matching a closed pad.
void close_pad() {
  if (pad.controller) {
    SDL_GameControllerClose(pad.controller);
  } else if (pad.joystick) {
    SDL_JoystickClose(pad.joystick);
  }
  pad.controller = nullptr;
  pad.joystick = nullptr;
  pad.id = -1;
}

// sign picks the direction being tested. With the default 0.6, an axis at -32767 tested with sign
// -1 gives 1.0 and counts. An axis at 16000 with sign 1 gives about 0.49 and does not.
bool beyond_dead_zone(Sint16 value, int sign) {
  return double(value) * sign / 32767.0 > pad.dead_zone;
}

}  // namespace

// Returns 0 for a scancode missing from the table.
int key_code_for(SDL_Scancode sc) {
  for (const KeyPair& k : kKeyPairs)
    if (k.sdl == sc) return k.code;
  return 0;
}

void input_init() {
  // If the subsystem cannot start, no pad is opened, and the pad queries report nothing.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  open_first_pad();
}

void input_shutdown() {
  close_pad();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void input_handle_event(const SDL_Event& e) {
  // Only a fresh press latches. Unmapped keys land in slot 0, which inp_key_states clears.
  if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
    pressed_since_read[key_code_for(e.key.keysym.scancode)] = 1;  // code 0: a key the game has no code for
  } else if ((e.type == SDL_JOYDEVICEADDED || e.type == SDL_CONTROLLERDEVICEADDED) && !pad.joystick) {
    open_first_pad();
  } else if (e.type == SDL_CONTROLLERDEVICEADDED && !pad.controller &&
             SDL_JoystickGetDeviceInstanceID(e.cdevice.which) == pad.id) {
    // The pad in use became known by a mapping added since it was opened.
    close_pad();
    // The search starts again from the first device, as at startup.
    open_first_pad();
  } else if (e.type == SDL_JOYDEVICEREMOVED && e.jdevice.which == pad.id) {
    // The flag lets the game learn of the unplug even if another pad is taken at once.
    close_pad();
    pad.removed = true;
    open_first_pad();
  }
}

}  // namespace sdlbk

using namespace sdlbk;

// Reports a key as down if it is held now or was pressed since the last call. The latch is then
// cleared, so a short tap is seen exactly once.
void inp_key_states(uint8_t out[256]) {
  std::copy_n(pressed_since_read, 256, out);
  std::fill_n(pressed_since_read, 256, 0);
  out[0] = 0;
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  if (!keys) return;
  // The count check keeps the index within SDL's state array.
  for (const KeyPair& k : kKeyPairs)
    if (k.sdl < count && keys[k.sdl]) out[k.code] = 1;
}

// Raw pads only; a mapped pad reads 0 here and uses inp_pad_named_state. Bit 0 is down, 1 left, 2
// right, 3 up, each from the first axis pair or the first hat. Bits 4 and up are buttons in device
// order. SDL's positive y points down.
uint32_t inp_pad_state(int which) {
  if (which != 1 || !pad.joystick || pad.controller) return 0;
  SDL_Joystick* j = pad.joystick;
  const Sint16 x = SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
  const Sint16 y = SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
  const Uint8 hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : SDL_HAT_CENTERED;
  uint32_t bits = 0;
  if (beyond_dead_zone(y, 1) || (hat & SDL_HAT_DOWN)) bits |= 1u << 0;
  if (beyond_dead_zone(x, -1) || (hat & SDL_HAT_LEFT)) bits |= 1u << 1;
  if (beyond_dead_zone(x, 1) || (hat & SDL_HAT_RIGHT)) bits |= 1u << 2;
  if (beyond_dead_zone(y, -1) || (hat & SDL_HAT_UP)) bits |= 1u << 3;
  // Capped at 12 so the highest button bit is 15.
  const int buttons = std::min(SDL_JoystickNumButtons(j), 12);
  for (int b = 0; b < buttons; ++b)
    if (SDL_JoystickGetButton(j, b)) bits |= 1u << (4 + b);
  return bits;
}

int inp_pad_named(int which) { return which == 1 && pad.controller ? 1 : 0; }

// The left stick sets the same direction bits as the d-pad buttons, so either one moves. Negative
// y is up.
uint32_t inp_pad_named_state(int which) {
  if (which != 1 || !pad.controller) return 0;
  SDL_GameController* c = pad.controller;
  uint32_t bits = 0;
  for (int b = 0; b < kPadButtonCount; ++b)
    if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) bits |= 1u << b;
  const Sint16 x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
  const Sint16 y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
  if (beyond_dead_zone(y, -1)) bits |= 1u << kPadUp;
  if (beyond_dead_zone(y, 1)) bits |= 1u << kPadDown;
  if (beyond_dead_zone(x, -1)) bits |= 1u << kPadLeft;
  if (beyond_dead_zone(x, 1)) bits |= 1u << kPadRight;
  return bits;
}

// The static buffer holds 32 hex digits plus the terminator. Each call overwrites it.
const char* inp_pad_guid(int which) {
  static char guid[33];
  if (which != 1 || !pad.controller) return "";
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad.joystick), guid, sizeof guid);
  return guid;
}

// SDL may have no name for the controller; that case gives "".
const char* inp_pad_name(int which) {
  const char* name = which == 1 && pad.controller ? SDL_GameControllerName(pad.controller) : nullptr;
  return name ? name : "";
}

// Read-and-clear, so one unplug is reported once.
int inp_take_pad_removed() {
  const bool removed = pad.removed;
  pad.removed = false;
  return removed ? 1 : 0;
}

// Values outside 0 to 1 are clamped; 1.5 becomes 1.0. Pads other than 1 are ignored.
void inp_pad_dead_zone(int which, double zone) {
  if (which == 1) pad.dead_zone = std::clamp(zone, 0.0, 1.0);
}
