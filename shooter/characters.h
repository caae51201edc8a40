// What sets the two player characters apart in play (their radii are set
// with the character on the selection screens).
#pragma once

#include <cstdint>

struct CharacterTraits {
  double speed;  // pixels per frame
  int32_t bomb_length;  // frames
};

// Index 0 = character A, 1 = character B.
inline constexpr CharacterTraits kCharacters[2] = {{4.0, 180}, {5.0, 250}};

inline const CharacterTraits& traits_of(int32_t character) { return kCharacters[character == 1 ? 1 : 0]; }
