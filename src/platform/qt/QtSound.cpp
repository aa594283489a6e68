/*
 * Plays waves on one shared QSoundEffect and other sounds on named channels, each a media player
 * with its own output, kept in a map. The play methods stop the earlier sound first, then check
 * the file and the audio device, and only then make or reuse a player. A channel is made on first
 * use and stays in the map, so its volume outlasts a stop; the queries look a name up without
 * creating it.
 */
#include "platform/qt/QtSound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/HostPaths.h"
#include "platform/Paths.h"

namespace gv {

struct QtSound::Channel {
  int volume = 100;
  QAudioOutput output;
  QMediaPlayer player;  // after the output it plays into, so it goes first
};

namespace {

QString HostFile(const std::string& hostPath) { return QString::fromStdString(hostPath); }

bool IsFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The longest a wave of this size can take: 8 000 bytes a second is the slowest wave there is.
// A wait never outlasts it, even when the device stops reporting.
int LongestPlayMs(const QString& path) {
  const qint64 bytes = QFileInfo(path).size();
  // Bytes / 8 is milliseconds at 8 000 bytes a second, plus two seconds for loading: 80 000 bytes
  // give 12 000 ms. The cap of two minutes is reached at 944 000 bytes.
  const qint64 ms = bytes / 8 + 2000;
  return static_cast<int>(std::min<qint64>(ms, 120000));
}

}  // namespace

QtSound::QtSound() = default;
// Defined here, where QSoundEffect and Channel are complete types; the header only declares them,
// and unique_ptr needs the full type to delete.
QtSound::~QtSound() = default;

bool QtSound::Available() const {
  if (!QCoreApplication::instance()) return false;
  return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSound::PlayWave(const std::string& hostPath, bool wait) {
  // Comes before the checks, so a missing file still silences the wave that was playing.
  if (wave_) wave_->stop();
  const QString path = HostFile(hostPath);
  if (!IsFile(path) || !Available()) return;
  if (!wave_) wave_ = std::make_unique<QSoundEffect>();
  wave_->setSource(QUrl::fromLocalFile(path));
  wave_->setLoopCount(1);
  wave_->play();  // a sound still loading starts as soon as it is loaded
  if (!wait) return;

  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QSoundEffect* effect = wave_.get();
  // The sound may already be playing before the handler below is connected, and then no further
  // start would be signalled.
  bool started = effect->isPlaying();
  // The loop is the context object: the connection ends with it, so the effect, which lives on,
  // cannot call a lambda whose captured locals are gone.
  QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (effect->isPlaying()) {
      started = true;
    } else if (started) {
      loop.quit();
    }
  });
  QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect->status() == QSoundEffect::Error) loop.quit();
  });
  // An error already present must be caught here, since it raises no new signal and a quit before
  // exec() has no effect.
  if (effect->status() == QSoundEffect::Error) return;
  limit.start(LongestPlayMs(path));
  loop.exec();
  effect->stop();
}

void QtSound::PlayOnChannel(const std::string& channel, const std::string& hostPath, int volume, bool loop) {
  StopChannel(channel);
  const QString path = HostFile(hostPath);
  if (!IsFile(path) || !Available()) return;
  Channel& c = MakeChannel(channel);
  // Finds or makes the same channel as the line above and sets its volume before playback begins.
  SetChannelVolume(channel, volume);
  c.player.setLoops(loop ? QMediaPlayer::Infinite : 1);
  c.player.setSource(QUrl::fromLocalFile(path));
  c.player.play();
}

QtSound::Channel& QtSound::MakeChannel(const std::string& channel) {
  // A new name gets a null entry that is filled at once, so the lookups elsewhere can use a found
  // entry without a null test.
  std::unique_ptr<Channel>& c = channels_[channel];
  if (!c) {
    c = std::make_unique<Channel>();
    c->player.setAudioOutput(&c->output);
  }
  return *c;
}

// May come before the first play on a channel, which it then creates. Volumes outside 0..100 are
// clamped: 150 becomes 100, a factor of 1.
void QtSound::SetChannelVolume(const std::string& channel, int volume) {
  if (!Available()) return;
  Channel& c = MakeChannel(channel);
  c.volume = std::clamp(volume, 0, 100);
  const float linear = static_cast<float>(c.volume) / 100.0f;
  // The program's volumes are as heard; the output wants a linear factor.
  c.output.setVolume(QAudio::convertVolume(linear, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
}

// Takes a program path, which MapPath turns into a host path, and leaves the channel at the volume
// it last had.
void QtSound::PlayChannelFile(const std::string& channel, const std::string& winPath) {
  StopChannel(channel);
  const std::optional<std::filesystem::path> host = MapPath(winPath);
  if (!host) return;
  const QString path = HostFile(host->string());
  if (!IsFile(path) || !Available()) return;
  Channel& c = MakeChannel(channel);
  // Resets the endless loop that an earlier PlayOnChannel may have left on this player.
  c.player.setLoops(1);
  c.player.setSource(QUrl::fromLocalFile(path));
  c.player.play();
}

bool QtSound::ChannelBusy(const std::string& channel) {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return false;
  const QMediaPlayer& p = it->second->player;
  // Loading counts as busy, so a caller polling just after a start does not take the sound for
  // finished.
  return p.playbackState() == QMediaPlayer::PlayingState || p.mediaStatus() == QMediaPlayer::LoadingMedia;
}

double QtSound::ChannelPosition(const std::string& channel) {
  auto it = channels_.find(channel);
  // The player counts in milliseconds and the caller gets seconds: 2500 gives 2.5.
  return it == channels_.end() ? 0 : it->second->player.position() / 1000.0;
}

double QtSound::ChannelDuration(const std::string& channel) {
  auto it = channels_.find(channel);
  return it == channels_.end() ? 0 : it->second->player.duration() / 1000.0;
}

void QtSound::StopChannel(const std::string& channel) {
  auto it = channels_.find(channel);
  if (it != channels_.end()) it->second->player.stop();
}

}  // namespace gv

namespace gv {

// The desktop's own warning sound; it needs no audio player of ours.
void QtSound::Beep() { QApplication::beep(); }

}  // namespace gv
