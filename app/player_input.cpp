#include "app/player_input.h"

#include "app/pad_layout.h"
#include "platform/platform.h"

PassInput player_pass_input(const GameState &gs, FocusPause &focus, bool went_away, uint8_t (&keys)[256]) {
  inp_key_states(keys);
  PassInput input{keys, inp_pad_state(1)};
  input.buttons = pad_layout_buttons(inp_pad_named_state(1)) | focus_pause_buttons(focus, gs, went_away);
  return input;
}
