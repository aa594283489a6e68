#pragma once
// The services the program asks of its platform: message boxes, waits that let events run,
// sound, speech, zip archives, opening documents and mailing files. The core calls these
// interfaces; the program installs the Qt / libzip implementations at start-up, and until
// then (and in tests) the headless defaults answer: messages are logged and answered by a
// script or the default button, waits are instant, sound and speech are silent, zip is
// unavailable.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/PagePrinter.h"
#include "platform/Sockets.h"

namespace gv {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
// The answers keep the numbers the program stores and compares (6 yes, 7 no ...).
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) = 0;
  // A one-line question with a text answer (empty when cancelled).
  virtual std::string Ask(const std::string& prompt, const std::string& title, const std::string& initial) = 0;
  // A message with an OK button that does not wait for it: the caller goes on at once (what
  // the internet session tells the user while a game runs or a message is being read). A
  // service without such boxes shows it as a box with OK.
  virtual void Note(const std::string& text, const std::string& title) { Show(text, title, MsgButtons::Ok, MsgIcon::Information); }
};

// The headless message service: every message is logged; answers come from the script,
// else the first button (OK, Yes, Retry, Abort) answers.
class HeadlessMessages final : public MessageService {
 public:
  struct Shown {
    std::string text;
    std::string title;
    MsgButtons buttons;
    MsgIcon icon;
  };
  MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
  std::string Ask(const std::string& prompt, const std::string& title, const std::string& initial) override;

  std::vector<Shown> log;
  std::deque<MsgAnswer> answers;
  std::deque<std::string> textAnswers;
};

class EventService {
 public:
  virtual ~EventService() = default;
  // Waits `ms` milliseconds while letting pending events run (instant when headless).
  virtual void Pause(int ms) = 0;
  virtual void RunPendingEvents() = 0;
};

class SoundService {
 public:
  virtual ~SoundService() = default;
  // A short wave sound; `wait` plays it to its end before returning.
  virtual void PlayWave(const std::string& hostPath, bool wait) = 0;
  // A sound on a named channel ("effect", "crowd", "background" ...), volume 0..100.
  virtual void PlayOnChannel(const std::string& channel, const std::string& hostPath, int volume, bool loop) = 0;
  virtual void StopChannel(const std::string& channel) = 0;
  virtual bool Available() const = 0;

  // ---- The game's media players ("effect", "crowd", "background0", "background1") ----
  // A player keeps its volume (0..100, 100 for a new player) between sounds. Giving it a file
  // (a program path, "C:\...") starts that file at the player's volume, replacing what it
  // played; a missing file or a folder is silent. Busy: the player is opening or playing.
  virtual void SetChannelVolume(const std::string& channel, int volume) = 0;
  virtual void PlayChannelFile(const std::string& channel, const std::string& winPath) = 0;
  virtual bool ChannelBusy(const std::string& channel) = 0;
  // Where the player stands in its sound, and that sound's length, in seconds (0 when it has
  // none or the length is not known yet).
  virtual double ChannelPosition(const std::string& /*channel*/) { return 0; }
  virtual double ChannelDuration(const std::string& /*channel*/) { return 0; }

  // ---- The warning beep ----
  // The system's short warning sound (a refused click or menu choice). Default: silent.
  virtual void Beep() {}
};

// Speaking flags: queue the text and return at once, or purge what is still being spoken,
// speak and return when the speech has ended.
inline constexpr int SpeakAsync = 1;
inline constexpr int SpeakPurgeAndWait = 2;

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  virtual std::vector<std::string> Voices() = 0;
  // rate -10..10, volume 0..100.
  virtual void Speak(const std::string& text, const std::string& voice, int rate, int volume) = 0;
  // Speaks with the flags above: SpeakPurgeAndWait stops what is still being spoken first and
  // returns when this text has been spoken (letting events run meanwhile).
  virtual void SpeakWithFlags(const std::string& text, const std::string& voice, int rate, int volume, int flags) {
    if (flags & SpeakPurgeAndWait) Stop();
    Speak(text, voice, rate, volume);
  }
  virtual void Stop() = 0;
  virtual bool Speaking() = 0;
  virtual bool Available() const = 0;
};

// The headless sound: silent, and every call on the game's players is recorded, so tests can
// read what would have been played. A test may mark a player busy.
class RecordingSound final : public SoundService {
 public:
  struct Call {
    std::string what;     // "volume", "play", "stop", "wave", "channel"
    std::string channel;
    std::string path;
    int volume = 0;
  };
  void PlayWave(const std::string& hostPath, bool wait) override;
  void PlayOnChannel(const std::string& channel, const std::string& hostPath, int volume, bool loop) override;
  void StopChannel(const std::string& channel) override;
  bool Available() const override { return false; }
  void SetChannelVolume(const std::string& channel, int volume) override;
  void PlayChannelFile(const std::string& channel, const std::string& winPath) override;
  bool ChannelBusy(const std::string& channel) override;
  // A player's position and its sound's length, as a test set them (0 unset).
  double ChannelPosition(const std::string& channel) override;
  double ChannelDuration(const std::string& channel) override;
  int ChannelVolume(const std::string& channel) const;
  // ---- The warning beep ----
  // Recorded as a "beep" call and counted.
  void Beep() override;
  int beeps = 0;

  std::vector<Call> calls;
  std::vector<std::string> busy;  // players that answer busy
  std::map<std::string, double> positions, durations;  // seconds, by player
 private:
  std::vector<std::pair<std::string, int>> volumes_;
};

// The headless speech: silent, with the voices a test gives it; every spoken text is
// recorded with its voice, rate, volume and flags.
class RecordingSpeech final : public SpeechService {
 public:
  struct Spoken {
    std::string text;
    std::string voice;
    int rate = 0;
    int volume = 0;
    int flags = 0;
  };
  std::vector<std::string> Voices() override { return voices; }
  void Speak(const std::string& text, const std::string& voice, int rate, int volume) override {
    SpeakWithFlags(text, voice, rate, volume, SpeakAsync);
  }
  void SpeakWithFlags(const std::string& text, const std::string& voice, int rate, int volume, int flags) override {
    if (spoken.size() >= 20000) spoken.erase(spoken.begin(), spoken.begin() + 10000);
    spoken.push_back({text, voice, rate, volume, flags});
  }
  void Stop() override { ++stops; }
  bool Speaking() override { return false; }
  bool Available() const override { return !voices.empty(); }

  std::vector<std::string> voices;
  std::vector<Spoken> spoken;
  int stops = 0;
};

struct ZipResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> files;  // host paths written or entries added
};

class ZipService {
 public:
  virtual ~ZipService() = default;
  // Packs host files into a new archive, each stored under its name relative to baseFolder.
  virtual ZipResult Pack(const std::string& zipHostPath, const std::vector<std::string>& hostFiles,
                         const std::string& baseFolder) = 0;
  // Unpacks every entry under destFolder. Entries that would land outside it, and links,
  // are refused and the archive is not unpacked.
  virtual ZipResult Unpack(const std::string& zipHostPath, const std::string& destFolder) = 0;
  // The same checks, but every file entry lands directly in destFolder under its bare name
  // (the last part of its entry name); folder entries make nothing. Two entries of one bare
  // name leave the later. Implementations without this mode refuse.
  virtual ZipResult UnpackFlat(const std::string& zipHostPath, const std::string& destFolder) {
    (void)zipHostPath;
    (void)destFolder;
    return {false, "Zip archives cannot be unpacked into one folder here.", {}};
  }
  // The one entry of that name (matched without regard to case) into destFolder under its
  // bare name, replacing a file of that name; the entry gets the same checks. An archive
  // without the entry is refused. Implementations without this mode refuse.
  virtual ZipResult UnpackEntry(const std::string& zipHostPath, const std::string& entryName,
                                const std::string& destFolder) {
    (void)zipHostPath;
    (void)entryName;
    (void)destFolder;
    return {false, "Single zip entries cannot be unpacked here.", {}};
  }
  virtual std::vector<std::string> List(const std::string& zipHostPath) = 0;
  virtual bool Available() const = 0;
};

class DesktopService {
 public:
  virtual ~DesktopService() = default;
  // Opens a document, folder or web address with the desktop's handler.
  virtual bool Open(const std::string& target) = 0;
  // Hands a message to the desktop's mail client, addressed to the recipients (e-mail
  // addresses; none lets the user choose), with the host file attached (none when empty);
  // false when there is no mail client (the caller then tells the user).
  virtual bool Mail(const std::vector<std::string>& recipients, const std::string& hostFile,
                    const std::string& subject, const std::string& body) = 0;
};

// ---- Busy pointer ----
// The pointer that tells the user a long operation is under way. Calls nest: the pointer is
// busy while more Show(true) than Show(false) calls were made.
class BusyPointerService {
 public:
  virtual ~BusyPointerService() = default;
  virtual void Show(bool busy) = 0;
};

// ---- Printer ----
// One printed line: its text, size in points and emphasis.
struct PrintedLine {
  std::string text;
  int points = 10;
  bool bold = false;
  bool underline = false;
  bool operator==(const PrintedLine&) const = default;
};

// Prints a document of lines in one fixed-pitch face, top to bottom; the printer itself
// starts a new page when one is full. False when nothing was printed (no printer chosen,
// the user cancelled, or the printer failed).
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  virtual bool Print(const std::string& documentName, const std::string& face,
                     const std::vector<PrintedLine>& lines) = 0;
  // The same printer for pages of positioned text and pictures (the printed player cards).
  virtual PagePrinter& Pages() = 0;
};

// The headless printer: every document is recorded, none reaches paper.
class RecordingPrinter final : public PrinterService {
 public:
  struct Document {
    std::string name;
    std::string face;
    std::vector<PrintedLine> lines;
  };
  bool Print(const std::string& documentName, const std::string& face,
             const std::vector<PrintedLine>& lines) override {
    if (documents.size() >= 100) documents.erase(documents.begin());
    documents.push_back({documentName, face, lines});
    return true;
  }
  PagePrinter& Pages() override { return pages; }
  std::vector<Document> documents;
  RecordingPagePrinter pages;
};

struct Platform {
  std::shared_ptr<MessageService> messages;
  std::shared_ptr<EventService> events;
  std::shared_ptr<SoundService> sound;
  std::shared_ptr<SpeechService> speech;
  std::shared_ptr<ZipService> zip;
  std::shared_ptr<DesktopService> desktop;
  // ---- Busy pointer ----
  std::shared_ptr<BusyPointerService> busy;
  // ---- Printer ----
  std::shared_ptr<PrinterService> printer;
  // ---- Internet play ----
  // The sockets of internet play and the firewall's port rule.
  std::shared_ptr<PeerService> peer;
  std::shared_ptr<FirewallService> firewall;
};

// The services in use.
Platform& Services();
// Puts every service back to its headless default; returns the message service so a
// test can script answers and read the log.
HeadlessMessages& UseHeadlessServices();
// The headless sound and speech in use (nullptr when another implementation is installed).
RecordingSound* HeadlessSound();
RecordingSpeech* HeadlessSpeech();
// The headless printer in use (nullptr when another implementation is installed).
RecordingPrinter* HeadlessPrinter();
// The headless sockets and firewall in use (nullptr when another implementation is installed).
FakePeerService* HeadlessPeers();
PlainFirewall* HeadlessFirewall();

// Shortcuts used throughout the program.
MsgAnswer ShowMessage(const std::string& text, const std::string& title = "",
                      MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& initial = "");
void Pause(int ms);
void RunPendingEvents();
// ---- The warning beep ----
// The system's warning beep, through the sound service.
void Beep();

// ---- Busy pointer ----
// Shows the busy pointer for the scope's life (headless: nothing shown).
class BusyPointerScope {
 public:
  BusyPointerScope();
  ~BusyPointerScope();
  BusyPointerScope(const BusyPointerScope&) = delete;
  BusyPointerScope& operator=(const BusyPointerScope&) = delete;
};


}  // namespace gv
