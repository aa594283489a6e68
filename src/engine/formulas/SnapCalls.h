#pragma once
// Tests of the snap's codes that the formulas and the call set-up make at many of their steps.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/GameState.h"

namespace gv {

// Whether two codes are the same text. Codes of the same length mostly differ at their first
// letter, so that one is looked at before the rest are compared.
[[gnu::always_inline]] inline bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return a[0] == b[0] && std::char_traits<char>::compare(a.data() + 1, b.data() + 1, a.size() - 1) == 0;
}

// Whether `code` is one of `choices`. The choices are views of literals, their lengths known when
// compiled, so a choice of another length is passed over without reading its letters. Always
// inlined: each test then compares a few bytes of known length in place, and its branches are
// its own, where one shared copy's branches see every call site's codes and list lengths.
[[gnu::always_inline]] inline bool CodeIsOneOf(std::string_view code, std::initializer_list<std::string_view> choices) {
  for (const std::string_view c : choices) {
    if (SameCode(code, c)) return true;
  }
  return false;
}

// A code held as text, read for tests against literals: each == is a length check and a
// compare of known size in place, where the plain comparison of texts calls out to compare
// bytes of a length it learns only when it runs.
struct CodeText {
  std::string_view text;
  [[gnu::always_inline]] friend bool operator==(CodeText a, std::string_view b) { return SameCode(a.text, b); }
};

// Whether the offence's call of the snap is one of `calls`.
[[gnu::always_inline]] inline bool CallIs(std::initializer_list<std::string_view> calls) { return CodeIsOneOf(Game.OffensePlayCall, calls); }

// Whether the pass route of the snap is one of `routes`.
[[gnu::always_inline]] inline bool RouteIs(std::initializer_list<std::string_view> routes) { return CodeIsOneOf(Game.PassRoute, routes); }

}  // namespace gv
