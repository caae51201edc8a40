/*
 * Builds one pass's player input from the keyboard and pad 1, adding the pad layout's buttons and
 * any pause press from focus loss.
 */
#include "app/player_input.h"

#include "app/game_state.h"
#include "app/pad_layout.h"
#include "platform/platform.h"

PassInput player_pass_input(GameState &gs, FocusPause &focus, bool went_away, uint8_t (&keys)[256]) {
  inp_key_states(keys);
  PassInput input{keys, inp_pad_state(1)};
  const uint32_t named = inp_pad_named_state(1);
  follow_pad(gs.pad_in_use, keys, input.pad_bits, named);
  input.buttons = pad_layout_buttons(gs.pad_in_use.layout, named) | focus_pause_buttons(focus, gs, went_away);
  return input;
}
