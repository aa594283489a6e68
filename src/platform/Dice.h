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
  double Uniform() override;

 private:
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

// A whole number from 1 to n, each equally likely.
int32_t RandomRoll(int32_t n);
// The program's uniform real in [0, 1).
double Rnd();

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
