#pragma once
// The program's one source of chance. Every draw goes through the active DiceSource, so a
// test can script the exact draws a formula path makes and fail on any other.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gv {

class DiceSource {
 public:
  virtual ~DiceSource() = default;
  // A uniform real in [0, 1).
  virtual double Uniform() = 0;
  // RandomRoll(n): Int(u * n + 1). A scripted source answers it directly.
  virtual int32_t Roll(int32_t n);
};

// The clock-seeded generator of the program (or seeded by SeedRandom for repeatable runs).
class GeneratorDice final : public DiceSource {
 public:
  explicit GeneratorDice(uint64_t seed);
  double Uniform() override { return Next(); }
  // The same draw as Uniform, without the virtual call.
  double Next() {
    // xoshiro256**: fast, and good enough for every draw of a game.
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t state_[4];
};

// A queue of expected draws. A draw of the wrong kind, a roll asked with another n, or a
// draw past the end of the script is a fault reported through OnFault; draws left over
// when the test ends are reported by Finish().
class ScriptedDice final : public DiceSource {
 public:
  using FaultHandler = std::function<void(const std::string&)>;
  explicit ScriptedDice(FaultHandler onFault);

  ScriptedDice& ExpectRoll(int32_t n, int32_t value);
  ScriptedDice& ExpectUniform(double u);

  double Uniform() override;
  int32_t Roll(int32_t n) override;
  // Once the script is used up, further draws are answered by `tail` instead of being
  // faults (a test that scripts only the first part of a long sequence).
  void AnswerPastTheEndFrom(std::shared_ptr<DiceSource> tail) { tail_ = std::move(tail); }
  // Reports every draw left in the script; true when none was.
  bool Finish();
  std::size_t Remaining() const { return script_.size(); }

 private:
  struct Draw {
    bool isRoll;
    int32_t n;
    int32_t value;
    double u;
  };
  std::deque<Draw> script_;
  FaultHandler onFault_;
  std::shared_ptr<DiceSource> tail_;
};

// The active source; the program's generator unless a test installs another.
DiceSource& Dice();
// Installs `source` as the active source (nullptr restores the program's generator).
void SetDiceSource(std::shared_ptr<DiceSource> source);
// Seeds the program's generator (and makes it active again).
void SeedRandom(uint64_t seed);
// Seeds the program's generator from the clock, once at start-up.
void SeedRandomFromClock();

namespace dice_detail {
// The program's generator while it is the active source; null while any other source is
// (a scripted source, the display's dice through DrawFromPresentationScope, a private
// source) and before the first draw, when the slow path fills it in.
extern GeneratorDice* activeGenerator;
// The largest n whose roll Int(u * n + 1) the plain conversion truncates to the same whole
// number as the floor: u * n + 1 stays in [1, 2^30 + 1].
inline constexpr int32_t PlainRollLimit = int32_t{1} << 30;
// Any source but the program's generator, and the very first draw.
[[gnu::noinline]] int32_t RollFromActiveSource(int32_t n);
[[gnu::noinline]] double UniformFromActiveSource();
// A roll with an n the plain conversion may not serve (a negative or huge n): the formula's floor.
[[gnu::noinline]] int32_t FloorRoll(double x);
}  // namespace dice_detail

// A whole number from 1 to n, each equally likely. The program's own generator is drawn from
// in place, without a call: a game makes some 160,000 draws, most with a constant n. The value
// is the one DiceSource::Roll gives, in the same arithmetic.
inline int32_t RandomRoll(int32_t n) {
  GeneratorDice* g = dice_detail::activeGenerator;
  if (g == nullptr) [[unlikely]] return dice_detail::RollFromActiveSource(n);
  const double x = g->Next() * n + 1.0;
  if (static_cast<uint32_t>(n) <= static_cast<uint32_t>(dice_detail::PlainRollLimit)) [[likely]]
    return static_cast<int32_t>(x);
  return dice_detail::FloorRoll(x);
}
// The program's uniform real in [0, 1).
inline double Rnd() {
  GeneratorDice* g = dice_detail::activeGenerator;
  if (g == nullptr) [[unlikely]] return dice_detail::UniformFromActiveSource();
  return g->Next();
}

// The display's own dice. A draw whose code runs only when a game is shown (or only at some
// speeds, or only for a snapshot) takes these, never RandomRoll, so that a game played
// instantly and the same game shown make the same plays from the same seed.
DiceSource& PresentationDice();
// Installs `source` as the display's source (nullptr restores its own generator).
void SetPresentationDiceSource(std::shared_ptr<DiceSource> source);
// Seeds the display's generator (and makes it active again).
void SeedPresentation(uint64_t seed);
// A whole number from 1 to n, each equally likely, from the display's dice.
int32_t PresentationRoll(int32_t n);
// A uniform real in [0, 1) from the display's dice.
double PresentationRnd();

// While it lives, every game draw (RandomRoll, Rnd) is taken from the display's dice: for a
// routine of the game that is also run for display figures only, whose draws must not shift
// the game's. Scopes nest; the game's source is back when the scope ends.
class DrawFromPresentationScope {
 public:
  DrawFromPresentationScope();
  ~DrawFromPresentationScope();
  DrawFromPresentationScope(const DrawFromPresentationScope&) = delete;
  DrawFromPresentationScope& operator=(const DrawFromPresentationScope&) = delete;

 private:
  std::shared_ptr<DiceSource> saved_;
};

// ---- Draws from a private source ----
// While it lives, every game draw (RandomRoll, Rnd) is taken from `source`: for work outside
// any game that runs the program's own routines but must not depend on, or move, the
// program's dice (the demo league's writer). The source before is back when the scope ends.
class DrawFromSourceScope {
 public:
  explicit DrawFromSourceScope(std::shared_ptr<DiceSource> source);
  ~DrawFromSourceScope();
  DrawFromSourceScope(const DrawFromSourceScope&) = delete;
  DrawFromSourceScope& operator=(const DrawFromSourceScope&) = delete;

 private:
  std::shared_ptr<DiceSource> saved_;
};

}  // namespace gv
