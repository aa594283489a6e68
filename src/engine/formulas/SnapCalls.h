#pragma once
// Tests of the snap's codes that the formulas and the call set-up make at many of their steps.
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/GameState.h"
#include "platform/CodeChoices.h"

namespace gv {

// Whether the offence's call of the snap is one of `calls`.
[[gnu::always_inline]] inline bool CallIs(std::initializer_list<std::string_view> calls) { return CodeIsOneOf(Game.OffensePlayCall, calls); }

// Whether the pass route of the snap is one of `routes`.
[[gnu::always_inline]] inline bool RouteIs(std::initializer_list<std::string_view> routes) { return CodeIsOneOf(Game.PassRoute, routes); }

// The same tests with the literals given one by one (a braced list picks the ones above).
template <std::size_t... N>
[[gnu::always_inline]] inline bool CallIsAnyOf(const char (&... calls)[N]) { return CodeIsAnyOf(Game.OffensePlayCall, calls...); }
template <std::size_t... N>
[[gnu::always_inline]] inline bool RouteIsAnyOf(const char (&... routes)[N]) { return CodeIsAnyOf(Game.PassRoute, routes...); }

}  // namespace gv
