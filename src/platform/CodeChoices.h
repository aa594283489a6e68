#pragma once
// Tests of a short code of the game (a call, a route, a position, the play box's state) against
// a list of literal codes, asked many times a play by the narration and the play's labels.
#include <cstddef>
#include <string_view>

namespace gv {

// Whether `code` is one of the literal `choices`. Written out in place: each choice's length is
// known when compiled, so a choice of another length is passed over on a length check alone and
// the others compare a few bytes of known size, with no call and no loop. Each choice's test is
// a branch of its own, where one shared loop's branches see every caller's codes and lists.
template <std::size_t... N>
[[gnu::always_inline]] inline bool CodeIsAnyOf(std::string_view code, const char (&... choices)[N]) noexcept {
  static_assert(sizeof...(N) > 0, "a list of choices");
  return ((code == std::string_view(choices, N - 1)) || ...);
}

// Whether `head` followed by `tail` reads one of the literal `choices` ("SHORT" and "FLAT" read
// "SHORTFLAT"): a choice's own head and tail compared in place, without joining the two.
template <std::size_t... N>
[[gnu::always_inline]] inline bool JoinedCodeIsAnyOf(std::string_view head, std::string_view tail,
                                                     const char (&... choices)[N]) noexcept {
  static_assert(sizeof...(N) > 0, "a list of choices");
  const auto reads = [head, tail](std::string_view choice) {
    return choice.size() == head.size() + tail.size() && choice.starts_with(head) && choice.ends_with(tail);
  };
  return (reads(std::string_view(choices, N - 1)) || ...);
}

}  // namespace gv
