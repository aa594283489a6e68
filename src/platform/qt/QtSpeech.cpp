#include "platform/qt/QtSpeech.h"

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
    looked_ = true;
    if (QCoreApplication::instance() && !QTextToSpeech::availableEngines().isEmpty()) {
      engine_ = std::make_unique<QTextToSpeech>();
    }
  }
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
      if (EqualNoCase(Utf8ToCp1252(v.name().toStdString()), voice)) {
        if (tts->voice().name() != v.name()) tts->setVoice(v);
        break;
      }
    }
  }
  tts->setRate(std::clamp(rate, -10, 10) / 10.0);
  tts->setVolume(std::clamp(volume, 0, 100) / 100.0);
  tts->say(QString::fromStdString(Cp1252ToUtf8(text)));
}

void QtSpeech::Stop() {
  if (QTextToSpeech* tts = Engine()) tts->stop();
}

bool QtSpeech::Speaking() {
  QTextToSpeech* tts = Engine();
  return tts && tts->state() == QTextToSpeech::Speaking;
}

}  // namespace gv
