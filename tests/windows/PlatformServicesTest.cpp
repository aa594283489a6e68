/*
 * Exercises the Qt message, event, sound, speech, zip and desktop services against live widgets,
 * real files and child processes. A call that blocks on a modal dialog is answered from inside:
 * the test arms WhenModalShown first, then makes the call, and a timer running in the dialog's own
 * event loop finds the dialog and acts on it. Sound and speech checks allow for machines without a
 * device or engine by branching on Available(). Desktop checks swap PATH so that a small script
 * stands in for the mail tool and records what it was given. The services test at the end fills
 * the global Platform and leaves it filled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Services.h"
#include "platform/qt/LibZip.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEvents.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/QtSpeech.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Acts on the next modal dialog once it is up. When none comes, or the action leaves it open,
// the dialog is closed anyway and the test fails instead of hanging.
void WhenModalShown(std::function<void(QWidget*)> act) {
  // Shared because the timer's lambda outlives this function, which returns at once. The waiting
  // happens later, in the event loop of whatever the caller runs next, so arm this before the
  // blocking call.
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  // Has no parent, so each ending branch below must stop it and delete it. deleteLater is needed
  // since the timer is still emitting its own signal at that point.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act, clock] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      // The action may close and destroy the dialog well before the two-second check, so the check
      // holds a pointer that turns null by itself.
      QPointer<QWidget> dialog(w);
      act(w);
      QTimer::singleShot(2000, [dialog] {
        if (dialog && dialog->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          // Ends the dialog's exec loop, so the blocked call returns and the test can go on to
          // report.
          if (auto* d = qobject_cast<QDialog*>(dialog.data())) d->done(QDialog::Rejected);
        }
      });
      return;
    }
    // Measured from the arming, not from the blocking call: slow work of more than five seconds
    // between the two would count as no dialog.
    if (clock->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no dialog was shown";
    }
  });
  poll->start();
}

// Returns void because the ASSERT macros need it. A failed assert leaves just this function with
// the box still up, and the two-second check in WhenModalShown then closes it.
void ClickButton(QWidget* w, QMessageBox::StandardButton which) {
  auto* box = qobject_cast<QMessageBox*>(w);
  ASSERT_NE(box, nullptr);
  QAbstractButton* button = box->button(which);
  ASSERT_NE(button, nullptr) << "the box has no such button";
  QTest::mouseClick(button, Qt::LeftButton);
}

// One run of the test below: the buttons asked for, the one clicked, and the answer Show must
// return.
struct ClickCase {
  MsgButtons buttons;
  QMessageBox::StandardButton click;
  MsgAnswer expected;
};

class MessageAnswers : public ::testing::TestWithParam<ClickCase> {};

TEST_P(MessageAnswers, TheClickedButtonIsTheAnswer) {
  QtMessages messages;
  const ClickCase c = GetParam();
  // Capturing by reference works because Show blocks while the handler runs, so the locals are
  // still alive.
  WhenModalShown([&](QWidget* w) { ClickButton(w, c.click); });
  EXPECT_EQ(messages.Show("Save the changes?", "Roster", c.buttons, MsgIcon::Question), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageAnswers,
    ::testing::Values(ClickCase{MsgButtons::YesNo, QMessageBox::Yes, MsgAnswer::Yes},
                      ClickCase{MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No},
                      ClickCase{MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
                      ClickCase{MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok},
                      ClickCase{MsgButtons::OkCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
                      ClickCase{MsgButtons::RetryCancel, QMessageBox::Retry, MsgAnswer::Retry},
                      ClickCase{MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgAnswer::Ignore}));

TEST(QtMessagesTest, ShowsTheTextAndTitleConvertedFromTheProgramsCodePage) {
  QtMessages messages;
  QString text, title;
  // Starts at a value the final check rejects, so a handler that never ran cannot pass.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenModalShown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    ClickButton(w, QMessageBox::No);
  });
  // The bytes are Windows-1252: 0xE9 is é and 0x96 is an en dash. The dash tells that code page
  // from Latin-1, where 0x96 is a control character. The CR LF pair must arrive as a single line
  // feed, and the angle brackets unchanged.
  EXPECT_EQ(messages.Show("Jos\xe9 is hurt.\r\nPlay him <anyway>?", "Roster \x96 Injuries", MsgButtons::YesNo,
                          MsgIcon::Exclamation),
            MsgAnswer::No);
  EXPECT_EQ(text, QString::fromUtf8("Jos\u00e9 is hurt.\nPlay him <anyway>?"));
  EXPECT_EQ(title, QString::fromUtf8("Roster \u2013 Injuries"));
  EXPECT_EQ(icon, QMessageBox::Warning);
}

// A note of the session (a message turned away, an ending) can come while a window holds the
// program, the coin toss's or a question: it stands on that window, in front where the user
// sees it, and he can answer it while the window waits.
TEST(QtMessagesTest, ANoteShownWhileAWindowHoldsTheProgramStandsInFrontOfItAndIsAnswered) {
  QtMessages messages;
  QDialog holder;
  holder.setObjectName(QStringLiteral("Holder"));
  holder.setModal(true);
  QPointer<QMessageBox> note;
  bool answered = false, holderUp = false, standsOnIt = false;
  // Queued before exec, so it runs once the holder's modal loop is turning, which is the situation
  // under test.
  QTimer::singleShot(0, &holder, [&] {
    // Note has to return without waiting for an answer, since the lines after it look for the box
    // while it is still open.
    messages.Note("A message from your opponent was ignored: CLIENTCOIN-KICK", "Internet Game");
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) note = box;
    // With no note there is nothing to click. Closing the holder ends exec, and answered stays
    // false for the assert below.
    if (note.isNull()) return holder.done(QDialog::Rejected);
    // The window manager keeps a window in front of the one it stands on.
    standsOnIt = note->windowHandle() != nullptr && note->windowHandle()->transientParent() == holder.windowHandle();
    // The steps are spaced by 100 ms so that showing the note, and later its closing, can be
    // processed by the holder's loop before the next look.
    QTimer::singleShot(100, &holder, [&] {
      if (!note.isNull()) QTest::mouseClick(note->button(QMessageBox::Ok), Qt::LeftButton);
      QTimer::singleShot(100, &holder, [&] {
        // Either outcome counts: the note may delete itself when answered or merely hide.
        answered = note.isNull() || !note->isVisible();
        holderUp = holder.isVisible();
        holder.done(QDialog::Accepted);
      });
    });
  });
  holder.exec();
  // A null note alone is no failure, as an answered one may be gone. Null with answered still
  // false happens when no note was found in the first place.
  ASSERT_FALSE(note.isNull() && !answered) << "no note was shown, or it could not be answered";
  EXPECT_TRUE(standsOnIt) << "the note can go behind the window that holds the program";
  EXPECT_TRUE(answered) << "the note behind the window that holds the program took no click";
  EXPECT_TRUE(holderUp);
  if (!note.isNull()) note->close();
}

TEST(QtMessagesTest, EnterTakesTheFirstButtonAndEscapeCancels) {
  QtMessages messages;
  // The key goes to the box, not to a button, so the box's own default decides the answer.
  WhenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  EXPECT_EQ(messages.Show("Play the game?", "", MsgButtons::YesNoCancel, MsgIcon::Question), MsgAnswer::Yes);
  WhenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  EXPECT_EQ(messages.Show("The disk is not ready.", "", MsgButtons::RetryCancel, MsgIcon::Critical), MsgAnswer::Retry);
  WhenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_EQ(messages.Show("Play the game?", "", MsgButtons::YesNoCancel, MsgIcon::Question), MsgAnswer::Cancel);
}

// Every kind of box answers Return, Escape and the close box: Return takes the default (the
// first button), Escape and the close box the answer that changes nothing, and a message closes
// with any of them. A question never carries the error icon.
TEST(QtMessagesTest, EachKindAnswersReturnEscapeAndTheCloseBox) {
  struct KeyCase {
    MsgButtons buttons;
    MsgAnswer onReturn, onEscape;
  };
  // Where there is no Cancel, Escape falls to the answer that does least: No for YesNo, the lone
  // Ok for Ok, and Abort for AbortRetryIgnore, which is thus the answer to both keys.
  const KeyCase cases[] = {{MsgButtons::Ok, MsgAnswer::Ok, MsgAnswer::Ok},
                           {MsgButtons::OkCancel, MsgAnswer::Ok, MsgAnswer::Cancel},
                           {MsgButtons::YesNo, MsgAnswer::Yes, MsgAnswer::No},
                           {MsgButtons::YesNoCancel, MsgAnswer::Yes, MsgAnswer::Cancel},
                           {MsgButtons::RetryCancel, MsgAnswer::Retry, MsgAnswer::Cancel},
                           {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort, MsgAnswer::Abort}};
  QtMessages messages;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalShown([&](QWidget* w) {
      // Read before the key press, which closes the box.
      icon = qobject_cast<QMessageBox*>(w)->icon();
      QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(messages.Show("Delete the team?", "", c.buttons, MsgIcon::Critical), c.onReturn);
    const bool question = c.buttons == MsgButtons::YesNo || c.buttons == MsgButtons::YesNoCancel ||
                          c.buttons == MsgButtons::OkCancel;
    // Critical is requested throughout, but the three question kinds must show Warning instead.
    // For example, YesNo gives Warning, while RetryCancel is not counted as a question and keeps
    // Critical.
    EXPECT_EQ(icon, question ? QMessageBox::Warning : QMessageBox::Critical);
    WhenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(messages.Show("Delete the team?", "", c.buttons, MsgIcon::Critical), c.onEscape);
    // Closing the widget sends the same close event as the button in the title bar, and must
    // answer as Escape does.
    WhenModalShown([](QWidget* w) { w->close(); });
    EXPECT_EQ(messages.Show("Delete the team?", "", c.buttons, MsgIcon::Critical), c.onEscape);
  }
}

// A box or a question asked without a title ("List Cleared!", OK, no title) carries the
// program's name, not the name the process was started under.
TEST(QtMessagesTest, ABoxWithoutATitleCarriesTheProgramsName) {
  QtMessages messages;
  QString boxTitle, askTitle;
  WhenModalShown([&](QWidget* w) {
    boxTitle = w->windowTitle();
    QTest::keyClick(w, Qt::Key_Return);
  });
  EXPECT_EQ(messages.Show("List Cleared!", "", MsgButtons::Ok, MsgIcon::None), MsgAnswer::Ok);
  EXPECT_EQ(boxTitle, QStringLiteral("Gridvane! ZO Daredizo"));
  WhenModalShown([&](QWidget* w) {
    askTitle = w->windowTitle();
    // Ask puts up an input dialog, not a message box, so the cast is to the common base QDialog.
    qobject_cast<QDialog*>(w)->reject();
  });
  messages.Ask("Coach's name?", "", "");
  EXPECT_EQ(askTitle, QStringLiteral("Gridvane! ZO Daredizo"));
}

// A short text under a long caption: the box is wide enough for its whole caption in the title
// bar, and its text can be selected (an address or a folder to copy).
TEST(QtMessagesTest, TheBoxIsWideEnoughForItsCaptionAndItsTextCanBeCopied) {
  QtMessages messages;
  const std::string title = "Computer choice for Cedar Falls of the Northern Conference";
  int width = 0;
  Qt::TextInteractionFlags flags;
  WhenModalShown([&](QWidget* w) {
    width = w->width();
    flags = qobject_cast<QMessageBox*>(w)->textInteractionFlags();
    QTest::keyClick(w, Qt::Key_Return);
  });
  messages.Show("Yes?", title, MsgButtons::YesNo, MsgIcon::None);
  // The caption in the title bar's font made bold, as window managers draw it, with the room
  // for the window's icon and buttons.
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  // The text "Yes?" is far narrower than the caption, so a box sized by its text alone would fall
  // short of this width.
  const int needs = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title)) + TitleBarButtonsRoom;
  EXPECT_GE(width, needs);
  EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
}

TEST(QtMessagesTest, AskReturnsTheTypedTextInTheProgramsCodePageOrNothingWhenCancelled) {
  QtMessages messages;
  QString label, shownInitial;
  WhenModalShown([&](QWidget* w) {
    auto* dialog = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    label = dialog->labelText();
    shownInitial = dialog->textValue();
    dialog->setTextValue(QString::fromUtf8("Ren\u00e9e"));
    dialog->accept();
  });
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
  // last e would be read as part of the escape.
  EXPECT_EQ(messages.Ask("Coach's name?", "New coach", "Zo\xeb"), "Ren\xe9" "e");
  EXPECT_EQ(label, QString::fromUtf8("Coach's name?"));
  EXPECT_EQ(shownInitial, QString::fromUtf8("Zo\u00eb"));

  WhenModalShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  // Cancelling gives an empty string, not the initial "Zoe".
  EXPECT_EQ(messages.Ask("Coach's name?", "New coach", "Zoe"), "");
}

TEST(QtEventsTest, PauseLetsQueuedEventsRunAndLastsItsWholeLength) {
  QtEvents events;
  bool ran = false;
  // A zero timer fires only from an event loop, so ran proves that Pause processes events; the
  // elapsed time proves that an event does not cut the pause short.
  QTimer::singleShot(0, [&] { ran = true; });
  QElapsedTimer clock;
  clock.start();
  events.Pause(50);
  EXPECT_TRUE(ran);
  EXPECT_GE(clock.elapsed(), 50);
}

TEST(QtEventsTest, RunPendingEventsRunsWhatIsQueuedWithoutWaiting) {
  QtEvents events;
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  QElapsedTimer clock;
  clock.start();
  events.RunPendingEvents();
  EXPECT_TRUE(ran);
  EXPECT_LT(clock.elapsed(), 1000);
}

// A tenth of a second of silence, 8 kHz, 8-bit mono.
void WriteSilentWave(const fs::path& p) {
  const uint32_t samples = 800;
  std::string w;
  // Writes the low byte first, as RIFF requires, whatever the host's byte order: 836 (0x344)
  // becomes 44 03 00 00.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    w.push_back(static_cast<char>(v));
    w.push_back(static_cast<char>(v >> 8));
  };
  w += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus 800 samples.
  u32(36 + samples);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  // Bytes per second: 8000 samples of one channel at one byte each. It must change along with the
  // rate, channels or sample width.
  u32(8000);
  u16(1);
  u16(8);
  w += "data";
  u32(samples);
  // 8-bit samples are unsigned, so silence is the midpoint 0x80; zeros would be the lowest
  // extreme.
  w.append(samples, static_cast<char>(0x80));
  std::ofstream(p, std::ios::binary) << w;
}

TEST(QtSoundTest, PlayingNeverCrashesOrHangsWhetherOrNotThereIsAnAudioDevice) {
  QtSound sound;
  const fs::path wave = test::DriveC() / "whistle.wav";
  WriteSilentWave(wave);
  const std::string missing = (test::DriveC() / "none.wav").string();
  QElapsedTimer clock;
  clock.start();
  sound.PlayWave(missing, true);
  sound.PlayWave(wave.string(), true);
  sound.PlayWave(wave.string(), false);
  sound.PlayOnChannel("crowd", wave.string(), 60, true);
  sound.PlayOnChannel("effect", missing, 100, false);
  sound.StopChannel("crowd");
  // Stopping a channel that never played must be harmless.
  sound.StopChannel("never used");
  EXPECT_LT(clock.elapsed(), 5000);
  if (!sound.Available()) {
    EXPECT_LT(clock.elapsed(), 1000) << "silent sound must not wait";
  }
}

TEST(QtSoundTest, TheGamePlayersTakeProgramPathsAndAreNeverBusyWithAMissingFile) {
  QtSound sound;
  WriteSilentWave(test::DriveC() / "Cheer.wav");
  sound.SetChannelVolume("crowd", 40);
  sound.PlayChannelFile("crowd", "C:\\Cheer.wav");
  sound.PlayChannelFile("effect", "C:\\none.wav");
  sound.PlayChannelFile("effect", "C:\\");  // the bare folder: silence
  sound.PlayChannelFile("background0", "Q:\\not ready\\x.mp3");
  EXPECT_FALSE(sound.ChannelBusy("effect"));
  EXPECT_FALSE(sound.ChannelBusy("never used"));
  // With a device the crowd sound may still be playing here, so its state can be checked only
  // without one.
  if (!sound.Available()) {
    EXPECT_FALSE(sound.ChannelBusy("crowd"));
  }
  sound.StopChannel("crowd");
}

TEST(QtSpeechTest, SpeakingWithoutAnEngineIsSilent) {
  QtSpeech speech;
  speech.Speak("Touchdown, Jos\xe9!", "No such voice", 3, 80);
  // No result is checked for these calls: an unknown voice and out-of-range numbers just have to
  // be tolerated.
  speech.Speak("Out of range", "", 99, -5);
  speech.Stop();
  if (!speech.Available()) {
    EXPECT_TRUE(speech.Voices().empty());
    EXPECT_FALSE(speech.Speaking());
  }
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer getenv returned. An empty optional
    // means the variable was not set, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Keeps the pointer, not a copy, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A stand-in for a desktop tool that writes its arguments, one a line, to `record`.
void WriteRecordingTool(const fs::path& tool, const fs::path& record) {
  fs::create_directories(tool.parent_path());
  // The script writes to a .tmp file and then renames it, so WaitForFile, which looks only for
  // existence, cannot read a half-written record.
  std::ofstream(tool) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record.string() << ".tmp'\nmv '"
                      << record.string() << ".tmp' '" << record.string() << "'\n";
  fs::permissions(tool, fs::perms::owner_all);
}

std::string WaitForFile(const fs::path& p) {
  // Waits up to five seconds while events keep running. If the file never comes the result is an
  // empty string, and the caller's comparison fails.
  QElapsedTimer clock;
  clock.start();
  while (!fs::exists(p) && clock.elapsed() < 5000) QTest::qWait(10);
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(QtDesktopTest, MailIsFalseWithoutXdgEmail) {
  const fs::path empty = test::DriveC() / "empty-bin";
  fs::create_directories(empty);
  // A PATH of one empty folder hides any mail tool installed on the machine.
  ScopedEnv path("PATH", empty.string());
  QtDesktop desktop;
  EXPECT_FALSE(desktop.Mail({"a@b.example"}, (test::DriveC() / "box.txt").string(), "Box score", "Attached."));
}

TEST(QtDesktopTest, MailHandsSubjectBodyAndFileToXdgEmail) {
  const fs::path bin = test::DriveC() / "bin";
  const fs::path record = test::DriveC() / "mail-args";
  WriteRecordingTool(bin / "xdg-email", record);
  const fs::path file = test::DriveC() / "Box Score.txt";
  std::ofstream(file) << "final";
  // The system folders stay on PATH because the script itself needs mv; its own folder comes first
  // so that it wins over an installed tool.
  ScopedEnv path("PATH", bin.string() + ":/usr/bin:/bin");
  QtDesktop desktop;
  ASSERT_TRUE(desktop.Mail({}, file.string(), "Week 1 \x96 box score", "Jos\xe9 ran for 120 yards."));
  // Text reaches the tool as UTF-8, so byte 0x96 arrives as U+2013. The file name contains a space
  // and still fills one line, which shows it was passed as a single argument.
  EXPECT_EQ(WaitForFile(record), "--subject\nWeek 1 \u2013 box score\n--body\nJos\u00e9 ran for 120 yards.\n"
                                 "--attach\n" + file.string() + "\n");
}

TEST(QtDesktopTest, MailNamesEachRecipientAndAttachesNothingWithoutAFile) {
  const fs::path bin = test::DriveC() / "bin";
  const fs::path record = test::DriveC() / "mail-args";
  WriteRecordingTool(bin / "xdg-email", record);
  ScopedEnv path("PATH", bin.string() + ":/usr/bin:/bin");
  QtDesktop desktop;
  ASSERT_TRUE(desktop.Mail({" ann@elm.example ", "-x@bad.example", "bo@brx.example"}, "", "Box", "Final."));
  // The padded address arrives trimmed, the one starting with a dash is dropped, where the tool
  // could take it for an option, and an empty file path adds no --attach.
  EXPECT_EQ(WaitForFile(record), "--subject\nBox\n--body\nFinal.\nann@elm.example\nbo@brx.example\n");
}

TEST(QtDesktopTest, OpeningSomethingThatIsNotThereIsFalse) {
  QtDesktop desktop;
  EXPECT_FALSE(desktop.Open(""));
  // A missing file is tried both as a host path and, below, as a program path with a drive letter.
  EXPECT_FALSE(desktop.Open((test::DriveC() / "no-such-report.html").string()));
  EXPECT_FALSE(desktop.Open("C:\\tolvenmark-data\\football\\no-such-manual.pdf"));
}

TEST(QtServicesTest, InstallPutsEveryQtServiceInPlace) {
  InstallQtServices();
  Platform& p = Services();
  EXPECT_NE(dynamic_cast<QtMessages*>(p.messages.get()), nullptr);
  EXPECT_NE(dynamic_cast<QtEvents*>(p.events.get()), nullptr);
  EXPECT_NE(dynamic_cast<QtSound*>(p.sound.get()), nullptr);
  EXPECT_NE(dynamic_cast<QtSpeech*>(p.speech.get()), nullptr);
  EXPECT_NE(dynamic_cast<LibZip*>(p.zip.get()), nullptr);
  EXPECT_NE(dynamic_cast<QtDesktop*>(p.desktop.get()), nullptr);
  EXPECT_TRUE(p.zip->Available());

  WhenModalShown([](QWidget* w) { ClickButton(w, QMessageBox::Yes); });
  // The free function must reach the messages service installed above, which shows that callers
  // use what is in Services().
  EXPECT_EQ(ShowMessage("Start the season?", "", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::Yes);
  // Left installed: when this test runs last, the services go away with the application object.
}

}  // namespace
}  // namespace gv
