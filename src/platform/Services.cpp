/*
 * Holds the one set of platform services and the silent implementations it starts with. The free
 * functions forward to whichever service is installed at the moment of the call, so replacing a
 * member of the Platform object redirects later calls. The headless services answer at once from
 * scripted queues or fixed defaults and record what they were asked, which a test reads back
 * through the Headless accessors. Message and event services must be installed before their
 * shortcuts are called, whereas the beep and the busy pointer do nothing without one.
 */
#include "platform/Services.h"

#include "platform/Progress.h"

namespace gv {

MsgAnswer HeadlessMessages::Show(const std::string& text, const std::string& title, MsgButtons buttons,
                                 MsgIcon icon) {
  log.push_back({text, title, buttons, icon});
  // Scripted answers are used up in order, one per box, and are not checked against the buttons
  // shown. Once the queue is empty, the first button answers.
  if (!answers.empty()) {
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    default: return MsgAnswer::Ok;
  }
}

std::string HeadlessMessages::Ask(const std::string& prompt, const std::string& title, const std::string& initial) {
  // Questions share the log with message boxes and are marked by their OkCancel buttons, but take
  // their answers from a separate queue.
  log.push_back({prompt, title, MsgButtons::OkCancel, MsgIcon::None});
  if (!textAnswers.empty()) {
    std::string a = textAnswers.front();
    textAnswers.pop_front();
    return a;
  }
  return initial;
}

namespace {
// The record is for tests; a long headless run (a season of shown games) keeps only the newest.
template <class T>
void Bounded(std::vector<T>& log) {
  // At 20000 entries the oldest 10000 go at once, so the costly shift happens once per 10000
  // calls. Positions in the log are therefore not stable over a long run.
  if (log.size() >= 20000) log.erase(log.begin(), log.begin() + 10000);
}
}  // namespace

void RecordingSound::PlayWave(const std::string& hostPath, bool) { Bounded(calls), calls.push_back({"wave", "", hostPath, 0}); }

void RecordingSound::PlayOnChannel(const std::string& channel, const std::string& hostPath, int volume, bool) {
  // The volume given here is only recorded; the player's remembered volume, which ChannelVolume
  // returns, stays as it was.
  Bounded(calls), calls.push_back({"channel", channel, hostPath, volume});
}

void RecordingSound::StopChannel(const std::string& channel) { Bounded(calls), calls.push_back({"stop", channel, "", 0}); }

void RecordingSound::SetChannelVolume(const std::string& channel, int volume) {
  Bounded(calls), calls.push_back({"volume", channel, "", volume});
  // Each channel has at most one entry: the first change adds it, later ones overwrite it.
  for (auto& v : volumes_) {
    if (v.first == channel) {
      v.second = volume;
      return;
    }
  }
  volumes_.emplace_back(channel, volume);
}

int RecordingSound::ChannelVolume(const std::string& channel) const {
  for (const auto& v : volumes_) {
    if (v.first == channel) return v.second;
  }
  return 100;
}

void RecordingSound::PlayChannelFile(const std::string& channel, const std::string& winPath) {
  // The volume is copied into the record now, so a later SetChannelVolume does not alter what this
  // call shows.
  Bounded(calls), calls.push_back({"play", channel, winPath, ChannelVolume(channel)});
}

bool RecordingSound::ChannelBusy(const std::string& channel) {
  for (const auto& b : busy) {
    if (b == channel) return true;
  }
  return false;
}

double RecordingSound::ChannelPosition(const std::string& channel) {
  const auto found = positions.find(channel);
  return found == positions.end() ? 0 : found->second;
}

double RecordingSound::ChannelDuration(const std::string& channel) {
  const auto found = durations.find(channel);
  return found == durations.end() ? 0 : found->second;
}

void RecordingSound::Beep() {
  // The counter keeps the full total even after old beep entries have been trimmed from the calls.
  ++beeps;
  Bounded(calls), calls.push_back({"beep", "", "", 0});
}

// The cast yields nullptr for another implementation as well as for an empty service. The pointer
// does not own the service, so fetch it again after services are replaced.
RecordingSound* HeadlessSound() { return dynamic_cast<RecordingSound*>(Services().sound.get()); }
RecordingSpeech* HeadlessSpeech() { return dynamic_cast<RecordingSpeech*>(Services().speech.get()); }
FakePeerService* HeadlessPeers() { return dynamic_cast<FakePeerService*>(Services().peer.get()); }
PlainFirewall* HeadlessFirewall() { return dynamic_cast<PlainFirewall*>(Services().firewall.get()); }
RecordingPrinter* HeadlessPrinter() { return dynamic_cast<RecordingPrinter*>(Services().printer.get()); }

namespace {

class InstantEvents final : public EventService {
 public:
  void Pause(int) override {}
  void RunPendingEvents() override {}
};

// UnpackEntry is not overridden, so the refusal of the base class answers it, with its own error
// text.
class NoZip final : public ZipService {
 public:
  ZipResult Pack(const std::string&, const std::vector<std::string>&, const std::string&) override {
    return {false, "Zip archives are not available.", {}};
  }
  ZipResult Unpack(const std::string&, const std::string&) override {
    return {false, "Zip archives are not available.", {}};
  }
  ZipResult UnpackFlat(const std::string&, const std::string&) override {
    return {false, "Zip archives are not available.", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return false; }
};

class NoDesktop final : public DesktopService {
 public:
  bool Open(const std::string&) override { return false; }
  bool Mail(const std::vector<std::string>&, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
};

class NoBusyPointer final : public BusyPointerService {
 public:
  void Show(bool) override {}
};

// Works on the platform it is given instead of calling Services(), because it also runs while the
// static inside Services() is being initialised, where a nested call would re-enter that
// initialisation. It returns the concrete message type, which spares the caller a cast.
std::shared_ptr<HeadlessMessages> InstallHeadless(Platform& p) {
  auto messages = std::make_shared<HeadlessMessages>();
  p.messages = messages;
  p.events = std::make_shared<InstantEvents>();
  p.sound = std::make_shared<RecordingSound>();
  p.speech = std::make_shared<RecordingSpeech>();
  p.zip = std::make_shared<NoZip>();
  p.desktop = std::make_shared<NoDesktop>();
  p.busy = std::make_shared<NoBusyPointer>();
  p.printer = std::make_shared<RecordingPrinter>();
  p.peer = std::make_shared<FakePeerService>();
  p.firewall = std::make_shared<PlainFirewall>();
  return messages;
}

}  // namespace

Platform& Services() {
  static Platform platform = [] {
    Platform p;
    InstallHeadless(p);
    return p;
  }();
  return platform;
}

HeadlessMessages& UseHeadlessServices() {
  // Fresh objects replace the old ones, so logs, scripted answers, channel volumes and recorded
  // documents all start empty.
  auto messages = InstallHeadless(Services());
  // The progress service is not a member of Platform, so it needs its own reset.
  SetProgressService(nullptr);
  // The platform keeps the service alive; the reference stays valid until the next reset.
  return *messages;
}

MsgAnswer ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
  return Services().messages->Show(text, title, buttons, icon);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& initial) {
  return Services().messages->Ask(prompt, title, initial);
}

void Pause(int ms) { Services().events->Pause(ms); }
void RunPendingEvents() { Services().events->RunPendingEvents(); }

// ---- The warning beep ----
void Beep() {
  if (Services().sound) Services().sound->Beep();
}

// ---- Busy pointer ----
BusyPointerScope::BusyPointerScope() {
  // Paired with Show(false) in the destructor, which also runs on an early return or an exception,
  // so the nesting count stays balanced.
  if (Services().busy) Services().busy->Show(true);
}
BusyPointerScope::~BusyPointerScope() {
  if (Services().busy) Services().busy->Show(false);
}

}  // namespace gv
