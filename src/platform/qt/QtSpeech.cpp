/*
 * Speaks text through one QTextToSpeech that Engine() makes on first use and hands to the other
 * methods, or nullptr when none works. Text and voice names are in code page 1252 on the program's
 * side and are converted at the calls to Qt.
 */
#include "platform/qt/QtSpeech.h"

#include <QEventLoop>
#include <QTimer>

#include <QCoreApplication>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>

#include "platform/Texts.h"

namespace gv {

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

QTextToSpeech* QtSpeech::Engine() const {
  if (!looked_) {
    // Set before the search, so it runs once only: the first call must come after the application
    // object exists, or speech stays off.
    looked_ = true;
    if (QCoreApplication::instance() && !QTextToSpeech::availableEngines().isEmpty()) {
      engine_ = std::make_unique<QTextToSpeech>();
    }
  }
  // Checked on each call, because an engine can fail after it was made.
  if (engine_ && engine_->state() == QTextToSpeech::Error) return nullptr;
  return engine_.get();
}

bool QtSpeech::Available() const { return Engine() != nullptr; }

std::vector<std::string> QtSpeech::Voices() {
  std::vector<std::string> names;
  if (QTextToSpeech* tts = Engine()) {
    for (const QVoice& v : tts->availableVoices()) names.push_back(Utf8ToCp1252(v.name().toStdString()));
  }
  return names;
}

void QtSpeech::Speak(const std::string& text, const std::string& voice, int rate, int volume) {
  QTextToSpeech* tts = Engine();
  if (!tts) return;
  if (!voice.empty()) {
    for (const QVoice& v : tts->availableVoices()) {
      // Compared in the code page that Voices() returns, so its names match here. A name that
      // matches nothing leaves the current voice.
      if (EqualNoCase(Utf8ToCp1252(v.name().toStdString()), voice)) {
        if (tts->voice().name() != v.name()) tts->setVoice(v);
        break;
      }
    }
  }
  // Qt takes a rate of -1..1 and a volume of 0..1: rate 5 becomes 0.5, and 15 is clamped to 10 and
  // becomes 1.
  tts->setRate(std::clamp(rate, -10, 10) / 10.0);
  tts->setVolume(std::clamp(volume, 0, 100) / 100.0);
  tts->say(QString::fromStdString(Cp1252ToUtf8(text)));
}

void QtSpeech::SpeakWithFlags(const std::string& text, const std::string& voice, int rate, int volume, int flags) {
  QTextToSpeech* tts = Engine();
  if (!tts) return;
  if (flags & SpeakPurgeAndWait) tts->stop();
  Speak(text, voice, rate, volume);
  if (!(flags & SpeakPurgeAndWait)) return;
  // Waits for the end of this text while events run; an engine that stops reporting cannot
  // hold the program longer than a generous limit for the text's length.
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  bool started = tts->state() == QTextToSpeech::Speaking;
  // Leaving the speaking state ends the wait only once speech has begun, so a state left over from
  // the stop() above is not taken for the end. An error ends it at once.
  QObject::connect(tts, &QTextToSpeech::stateChanged, &loop, [&](QTextToSpeech::State s) {
    if (s == QTextToSpeech::Speaking) {
      started = true;
    } else if (s == QTextToSpeech::Error || started) {
      loop.quit();
    }
  });
  QTimer notStarted;  // an engine that never begins does not hold the program
  notStarted.setSingleShot(true);
  QObject::connect(&notStarted, &QTimer::timeout, &loop, [&] {
    if (!started) loop.quit();
  });
  notStarted.start(1500);
  // Five seconds plus 200 ms for each byte of text: 50 bytes allow 15 seconds.
  limit.start(5000 + 200 * static_cast<int>(text.size()));
  loop.exec();
}

void QtSpeech::Stop() {
  if (QTextToSpeech* tts = Engine()) tts->stop();
}

bool QtSpeech::Speaking() {
  QTextToSpeech* tts = Engine();
  return tts && tts->state() == QTextToSpeech::Speaking;
}

}  // namespace gv
