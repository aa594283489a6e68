#include "platform/Dice.h"

#include <chrono>
#include <cmath>

namespace gv {

int32_t DiceSource::Roll(int32_t n) {
  const double x = Uniform() * n + 1.0;
  // Truncation is the floor for every non-negative roll, and much cheaper.
  if (x >= 0.0 && x < 2147483647.0) return static_cast<int32_t>(x);
  return static_cast<int32_t>(std::floor(x));
}

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

GeneratorDice::GeneratorDice(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

double GeneratorDice::Uniform() {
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

ScriptedDice::ScriptedDice(FaultHandler onFault) : onFault_(std::move(onFault)) {}

ScriptedDice& ScriptedDice::ExpectRoll(int32_t n, int32_t value) {
  script_.push_back({true, n, value, 0.0});
  return *this;
}

ScriptedDice& ScriptedDice::ExpectUniform(double u) {
  script_.push_back({false, 0, 0, u});
  return *this;
}

double ScriptedDice::Uniform() {
  if (script_.empty() && tail_) return tail_->Uniform();
  if (script_.empty()) {
    onFault_("unexpected uniform draw past the end of the script");
    return 0.0;
  }
  const Draw d = script_.front();
  script_.pop_front();
  if (d.isRoll) {
    onFault_("expected RandomRoll(" + std::to_string(d.n) + ") but a uniform real was drawn");
    return 0.0;
  }
  return d.u;
}

int32_t ScriptedDice::Roll(int32_t n) {
  if (script_.empty() && tail_) return tail_->Roll(n);
  if (script_.empty()) {
    onFault_("unexpected RandomRoll(" + std::to_string(n) + ") past the end of the script");
    return 1;
  }
  const Draw d = script_.front();
  script_.pop_front();
  if (!d.isRoll) {
    // A scripted uniform answers a roll through the roll formula.
    return static_cast<int32_t>(std::floor(d.u * n + 1.0));
  }
  if (d.n != n) {
    onFault_("expected RandomRoll(" + std::to_string(d.n) + ") but RandomRoll(" + std::to_string(n) +
             ") was drawn");
  }
  return d.value;
}

bool ScriptedDice::Finish() {
  if (script_.empty()) return true;
  std::string left;
  for (const Draw& d : script_) {
    left += d.isRoll ? " RandomRoll(" + std::to_string(d.n) + ")" : " uniform";
  }
  onFault_(std::to_string(script_.size()) + " scripted draw(s) left over:" + left);
  script_.clear();
  return false;
}

namespace {
std::shared_ptr<GeneratorDice>& Generator() {
  static auto generator = std::make_shared<GeneratorDice>(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}
std::shared_ptr<DiceSource>& Active() {
  static std::shared_ptr<DiceSource> active = Generator();
  return active;
}
std::shared_ptr<GeneratorDice>& PresentationGenerator() {
  static auto generator = std::make_shared<GeneratorDice>(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ 0x9E3779B97F4A7C15ULL);
  return generator;
}
std::shared_ptr<DiceSource>& PresentationActive() {
  static std::shared_ptr<DiceSource> active = PresentationGenerator();
  return active;
}
// The active source and the program's generator as plain pointers, so a draw needs no
// guarded static; refreshed after every change of either.
DiceSource* activeSource = nullptr;
GeneratorDice* programGenerator = nullptr;
void RefreshSources() {
  activeSource = Active().get();
  programGenerator = Generator().get();
}
DiceSource& ActiveSource() {
  if (activeSource == nullptr) RefreshSources();
  return *activeSource;
}
}  // namespace

DiceSource& Dice() { return ActiveSource(); }

void SetDiceSource(std::shared_ptr<DiceSource> source) {
  Active() = source ? std::move(source) : std::shared_ptr<DiceSource>(Generator());
  RefreshSources();
}

void SeedRandom(uint64_t seed) {
  Generator() = std::make_shared<GeneratorDice>(seed);
  Active() = Generator();
  RefreshSources();
}

void SeedRandomFromClock() {
  const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  SeedRandom(now);
  // The display's dice are seeded apart, so that its draws never follow the game's.
  SeedPresentation(now ^ 0x9E3779B97F4A7C15ULL);
}

namespace {
// The roll formula's floor for a value the plain conversion would not round down (a negative
// n). Kept out of line: the optimiser would otherwise call floor on every draw and choose
// between the two results afterwards.
[[gnu::noinline]] int32_t DiceFloorRoll(double x) { return static_cast<int32_t>(std::floor(x)); }
}  // namespace

// The program's own generator is drawn from directly: a game makes some 200,000 draws.
int32_t RandomRoll(int32_t n) {
  DiceSource& d = ActiveSource();
  if (&d != programGenerator) return d.Roll(n);
  const double x = static_cast<GeneratorDice&>(d).GeneratorDice::Uniform() * n + 1.0;
  if (x >= 0.0 && x < 2147483647.0) return static_cast<int32_t>(x);
  return DiceFloorRoll(x);
}
double Rnd() {
  DiceSource& d = ActiveSource();
  if (&d != programGenerator) return d.Uniform();
  return static_cast<GeneratorDice&>(d).GeneratorDice::Uniform();
}

DiceSource& PresentationDice() { return *PresentationActive(); }

void SetPresentationDiceSource(std::shared_ptr<DiceSource> source) {
  PresentationActive() = source ? std::move(source) : std::shared_ptr<DiceSource>(PresentationGenerator());
}

void SeedPresentation(uint64_t seed) {
  PresentationGenerator() = std::make_shared<GeneratorDice>(seed);
  PresentationActive() = PresentationGenerator();
}

int32_t PresentationRoll(int32_t n) { return PresentationDice().Roll(n); }
double PresentationRnd() { return PresentationDice().Uniform(); }

namespace {
// Hands each draw to whatever the display's dice are at the moment of the draw.
class PresentationForwarder final : public DiceSource {
 public:
  double Uniform() override { return PresentationDice().Uniform(); }
  int32_t Roll(int32_t n) override { return PresentationDice().Roll(n); }
};
}  // namespace

DrawFromPresentationScope::DrawFromPresentationScope() : saved_(Active()) {
  Active() = std::make_shared<PresentationForwarder>();
  RefreshSources();
}

DrawFromPresentationScope::~DrawFromPresentationScope() {
  Active() = std::move(saved_);
  RefreshSources();
}

DrawFromSourceScope::DrawFromSourceScope(std::shared_ptr<DiceSource> source) : saved_(Active()) {
  if (source) Active() = std::move(source);
  RefreshSources();
}

DrawFromSourceScope::~DrawFromSourceScope() {
  Active() = std::move(saved_);
  RefreshSources();
}

}  // namespace gv
