#pragma once
// Tests of a short code of the game (a call, a route, a position, the play box's state) against
// a list of literal codes, asked many times a play by the narration and the play's labels.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gv {

// Whether two codes are the same text. Codes of the same length mostly differ at their first
// letter, so that one is looked at before the rest are compared.
[[gnu::always_inline]] inline bool SameCode(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return a[0] == b[0] && std::char_traits<char>::compare(a.data() + 1, b.data() + 1, a.size() - 1) == 0;
}

// Whether `code` is one of `choices`. The choices are views of literals, their lengths known when
// compiled, so a choice of another length is passed over without reading its letters. Always
// inlined: each test then compares a few bytes of known length in place, and its branches are
// its own, where one shared copy's branches see every call site's codes and list lengths.
[[gnu::always_inline]] inline bool CodeIsOneOf(std::string_view code, std::initializer_list<std::string_view> choices) noexcept {
  for (const std::string_view c : choices) {
    if (SameCode(code, c)) return true;
  }
  return false;
}

// The same test with the literals given one by one, for forwarders that pass on their own
// list of literals.
template <std::size_t... N>
[[gnu::always_inline]] inline bool CodeIsAnyOf(std::string_view code, const char (&... choices)[N]) noexcept {
  static_assert(sizeof...(N) > 0, "a list of choices");
  return CodeIsOneOf(code, {std::string_view(choices, N - 1)...});
}

// A code held as text, read for tests against literals: each == is a length check and a
// compare of known size in place, where the plain comparison of texts calls out to compare
// bytes of a length it learns only when it runs.
struct CodeText {
  std::string_view text;
  [[gnu::always_inline]] friend bool operator==(CodeText a, std::string_view b) noexcept { return SameCode(a.text, b); }
};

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
