#pragma once
// Sound through Qt Multimedia: short wave sounds on one effect player (a new sound replaces the
// one playing), and named channels ("effect", "crowd", "background" ...) each with its own
// media player. Without an audio output device every call does nothing: no player is even made.
#include <map>
#include <memory>
#include <string>

#include "platform/Services.h"

class QSoundEffect;

namespace gv {

class QtSound final : public SoundService {
 public:
  QtSound();
  ~QtSound() override;
  void PlayWave(const std::string& hostPath, bool wait) override;
  void PlayOnChannel(const std::string& channel, const std::string& hostPath, int volume, bool loop) override;
  void StopChannel(const std::string& channel) override;
  bool Available() const override;
  void SetChannelVolume(const std::string& channel, int volume) override;
  void PlayChannelFile(const std::string& channel, const std::string& winPath) override;
  bool ChannelBusy(const std::string& channel) override;
  double ChannelPosition(const std::string& channel) override;
  double ChannelDuration(const std::string& channel) override;
  void Beep() override;

 private:
  struct Channel;
  Channel& MakeChannel(const std::string& channel);
  std::unique_ptr<QSoundEffect> wave_;
  std::map<std::string, std::unique_ptr<Channel>> channels_;
};

}  // namespace gv
