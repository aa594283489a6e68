#pragma once
// Speech through Qt TextToSpeech. The engine is made on first use; when the machine has no
// speech engine, or the engine reports an error, there are no voices and speaking is silent.
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

class QTextToSpeech;

namespace gv {

class QtSpeech final : public SpeechService {
 public:
  QtSpeech();
  ~QtSpeech() override;
  // Voice names in the program's code page.
  std::vector<std::string> Voices() override;
  // `voice` is one of Voices() (any case), or empty for the engine's own; rate -10..10,
  // volume 0..100.
  void Speak(const std::string& text, const std::string& voice, int rate, int volume) override;
  void SpeakWithFlags(const std::string& text, const std::string& voice, int rate, int volume, int flags) override;
  void Stop() override;
  bool Speaking() override;
  bool Available() const override;

 private:
  QTextToSpeech* Engine() const;  // nullptr when there is no working engine

  mutable std::unique_ptr<QTextToSpeech> engine_;
  mutable bool looked_ = false;
};

}  // namespace gv
