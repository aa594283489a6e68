#include "platform/Services.h"

namespace gv {

MsgAnswer HeadlessMessages::Show(const std::string& text, const std::string& title, MsgButtons buttons,
                                 MsgIcon icon) {
  log.push_back({text, title, buttons, icon});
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
  log.push_back({prompt, title, MsgButtons::OkCancel, MsgIcon::None});
  if (!textAnswers.empty()) {
    std::string a = textAnswers.front();
    textAnswers.pop_front();
    return a;
  }
  return initial;
}

namespace {

class InstantEvents final : public EventService {
 public:
  void Pause(int) override {}
  void RunPendingEvents() override {}
};

class SilentSound final : public SoundService {
 public:
  void PlayWave(const std::string&, bool) override {}
  void PlayOnChannel(const std::string&, const std::string&, int, bool) override {}
  void StopChannel(const std::string&) override {}
  bool Available() const override { return false; }
};

class SilentSpeech final : public SpeechService {
 public:
  std::vector<std::string> Voices() override { return {}; }
  void Speak(const std::string&, const std::string&, int, int) override {}
  void Stop() override {}
  bool Speaking() override { return false; }
  bool Available() const override { return false; }
};

class NoZip final : public ZipService {
 public:
  ZipResult Pack(const std::string&, const std::vector<std::string>&, const std::string&) override {
    return {false, "Zip archives are not available.", {}};
  }
  ZipResult Unpack(const std::string&, const std::string&) override {
    return {false, "Zip archives are not available.", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return false; }
};

class NoDesktop final : public DesktopService {
 public:
  bool Open(const std::string&) override { return false; }
  bool Mail(const std::string&, const std::string&, const std::string&) override { return false; }
};

class NoBusyPointer final : public BusyPointerService {
 public:
  void Show(bool) override {}
};

std::shared_ptr<HeadlessMessages> InstallHeadless(Platform& p) {
  auto messages = std::make_shared<HeadlessMessages>();
  p.messages = messages;
  p.events = std::make_shared<InstantEvents>();
  p.sound = std::make_shared<SilentSound>();
  p.speech = std::make_shared<SilentSpeech>();
  p.zip = std::make_shared<NoZip>();
  p.desktop = std::make_shared<NoDesktop>();
  p.busy = std::make_shared<NoBusyPointer>();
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
  auto messages = InstallHeadless(Services());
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

// ---- Busy pointer ----
BusyPointerScope::BusyPointerScope() {
  if (Services().busy) Services().busy->Show(true);
}
BusyPointerScope::~BusyPointerScope() {
  if (Services().busy) Services().busy->Show(false);
}

}  // namespace gv
