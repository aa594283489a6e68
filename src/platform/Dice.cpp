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
}  // namespace

GeneratorDice::GeneratorDice(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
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
// The active source as a plain pointer, so a draw needs no guarded static, and the program's
// generator again when it is that source (null otherwise: a scripted source, the display's
// dice through DrawFromPresentationScope, a private source). Refreshed after every change of
// the active source or of the generator; null before the first draw, when the slow path fills
// both in.
DiceSource* activeSource = nullptr;
}  // namespace

GeneratorDice* dice_detail::activeGenerator = nullptr;

namespace {
using dice_detail::activeGenerator;
void RefreshSources() {
  activeSource = Active().get();
  GeneratorDice* generator = Generator().get();
  activeGenerator = activeSource == generator ? generator : nullptr;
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

int32_t dice_detail::FloorRoll(double x) {
  if (x >= 0.0 && x < 2147483647.0) return static_cast<int32_t>(x);
  return static_cast<int32_t>(std::floor(x));
}

int32_t dice_detail::RollFromActiveSource(int32_t n) {
  DiceSource& d = ActiveSource();
  if (activeGenerator == nullptr) return d.Roll(n);
  const double x = activeGenerator->Next() * n + 1.0;
  if (static_cast<uint32_t>(n) <= static_cast<uint32_t>(PlainRollLimit)) return static_cast<int32_t>(x);
  return FloorRoll(x);
}

double dice_detail::UniformFromActiveSource() {
  DiceSource& d = ActiveSource();
  if (activeGenerator == nullptr) return d.Uniform();
  return activeGenerator->Next();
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

namespace {
// The forwarder holds nothing of its own, so every scope installs the same one instead of
// making (and freeing) one of its own each time.
const std::shared_ptr<DiceSource>& Forwarder() {
  static const std::shared_ptr<DiceSource> forwarder = std::make_shared<PresentationForwarder>();
  return forwarder;
}
}  // namespace

DrawFromPresentationScope::DrawFromPresentationScope() : saved_(Active()) {
  Active() = Forwarder();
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
