#pragma once
// Game codes set from fixed words at every snap, made once.
//
// Assigning a word to a GameCode measures it, copies it and pads the rest of the room with
// zeros at each assignment. The coaches and the snap sequencer set the same few words snap
// after snap, so each word is made into a code once, before the program starts, and the
// assignment copies the made code: the same bytes, a few moves.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/GameCode.h"

namespace gv {

template <std::size_t N>
struct CodeWord {
  char text[N] = {};
  constexpr CodeWord(const char (&word)[N]) { std::copy_n(word, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// MadeCode<"ZONE"> holds the code GameCode("ZONE") would make.
template <CodeWord Word>
inline const GameCode MadeCode{Word.view()};

}  // namespace gv
