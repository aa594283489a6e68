// The players' markers as a person watching a game reads them: at sampled snaps of a seeded
// game, in each field view and at a laptop's and a desktop's screen, every marker on the field
// shows its caption (the player's name and rating on the upright and close-up fields), whole in
// its box, at a readable size, apart from every other marker's and statistics line's letters;
// the down and ball-spot markers stand over no caption, and the statistics lines stand out from
// the grass they are drawn on.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "display/video/PlayVideo.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/ProgramSettings.h"
#include "league/LeagueRules.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/qt/TextFit.h"
#include "support/LeagueFixture.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

struct FieldCase {
  int width;
  int height;
  int view;      // 0 wide, 1 upright, 2 close-up
  bool wholeGame;  // watched to Game Over; else the first plays
  // The play video on: the upright field gives way to the expanded video field for each play's
  // video, and the markers are judged there, as the video starts.
  bool expandedVideo = false;
};

std::string FieldCaseName(const ::testing::TestParamInfo<FieldCase>& info) {
  static const char* const views[] = {"Wide", "Upright", "CloseUp"};
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
         (info.param.expandedVideo ? "ExpandedVideo" : views[info.param.view]) +
         (info.param.wholeGame ? "WholeGame" : "FirstPlays");
}

// The program's waits, passed on as they are; at each wait `atPause` runs first.
class PausesWatched final : public EventService {
 public:
  PausesWatched(std::shared_ptr<EventService> inner, std::function<void()> atPause)
      : inner_(std::move(inner)), atPause_(std::move(atPause)) {}
  void Pause(int ms) override {
    if (atPause_) atPause_();
    inner_->Pause(ms);
  }
  void RunPendingEvents() override { inner_->RunPendingEvents(); }

 private:
  std::shared_ptr<EventService> inner_;
  std::function<void()> atPause_;
};

std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Where a label's letters stand on the canvas: its text as its font lays it out in its box
// (running past the box where it is too narrow), less the pixel above and below no letter
// reaches.
QRect LettersOnCanvas(const QLabel& label) {
  const QString text = label.text().trimmed();
  if (text.isEmpty()) return {};
  const QFontMetrics metrics(label.font());
  const QRect box = label.contentsRect();
  QRect letters = metrics.boundingRect(box, static_cast<int>(label.alignment()) | Qt::TextDontClip, text)
                      .adjusted(0, 1, 0, -1);
  return letters.translated(label.pos());
}

// WCAG's relative luminance and contrast of two colours.
double Luminance(QColor c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class FieldMarkers : public test::LeagueFixture, public ::testing::WithParamInterface<FieldCase> {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(test::PrepareWatchedLeague());
    ProgramSettings.FieldOrientation = GetParam().view;
    if (GetParam().expandedVideo) {
      ProgramSettings.VideoChalkboardVertical = 1;
      ProgramSettings.ExpandedVideoPause = 0;
    }
    SaveProgramSettings();
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    InstallGameDoneWindows();
    SeedRandom(20261229);
  }
  void TearDown() override {
    Services().events = savedEvents_;
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
  std::shared_ptr<EventService> savedEvents_ = Services().events;
};

INSTANTIATE_TEST_SUITE_P(
    Views, FieldMarkers,
    ::testing::Values(FieldCase{1280, 800, 0, true}, FieldCase{1280, 800, 1, true}, FieldCase{1280, 800, 2, true},
                      FieldCase{1920, 1080, 0, false}, FieldCase{1920, 1080, 1, false}, FieldCase{1920, 1080, 2, false},
                      FieldCase{1280, 800, 1, true, true}, FieldCase{1920, 1080, 1, false, true}),
    FieldCaseName);

// Judges every marker of the field as it is drawn now; the faults found go into `wrong` (each
// kind of fault once per marker name, so that a long game does not list the same one a
// hundred times).
struct MarkerJudge {
  std::set<std::string> wrong;
  int snaps = 0, markersJudged = 0, named = 0;
  std::map<std::string, int> kinds;
  QString pictures;

  void Note(const std::string& kind, const std::string& what) {
    if (++kinds[kind] <= 6) wrong.insert(kind + ": " + what);
  }

  void Judge(GAMEFORM& form, int view) {
    QWidget* canvas = form.Canvas();
    ++snaps;
    const double floor = ReadableTextPixels();
    struct Seen {
      QLabel* label;
      QRect letters;
      bool marker;
    };
    std::vector<Seen> seen;
    const QRect field = form.Control("FieldImage") != nullptr ? form.Control("FieldImage")->geometry() : canvas->rect();
    const std::string at = Game.PlayboxState + " play " + std::to_string(Game.PlayLogCount);
    for (const char* unit : {"OLab", "DLab"}) {
      for (int i = 1; i <= 11; ++i) {
        auto* label = qobject_cast<QLabel*>(form.Control(unit, i));
        QWidget* shape = form.Control(std::string(unit[0] == 'O' ? "OShape" : "DShape"), i);
        if (label == nullptr || shape == nullptr) continue;
        // A marker the user sees: its shape on the field.
        if (!shape->isVisible() || !field.intersects(shape->geometry())) continue;
        ++markersJudged;
        const std::string name = label->objectName().toStdString();
        const QString text = label->text().trimmed();
        if (!label->isVisible() || text.isEmpty()) {
          Note("blank marker", name + " at " + at);
          continue;
        }
        const QFontInfo info(label->font());
        if (info.pixelSize() < floor)
          Note("marker text too small", name + " \"" + text.toStdString() + "\" " + std::to_string(info.pixelSize()) +
                                            " px (floor " + std::to_string(static_cast<int>(floor)) + ") at " + at);
        const QRect letters = LettersOnCanvas(*label);
        const QRect box = label->geometry();
        if (letters.left() < box.left() - 1 || letters.right() > box.right() + 1 || letters.top() < box.top() - 1 ||
            letters.bottom() > box.bottom() + 1)
          Note("marker text cut by its box",
               name + " \"" + text.toStdString() + "\" needs " + RectText(letters) + ", box " + RectText(box) + " at " + at);
        if (!canvas->rect().contains(letters))
          Note("marker text off the window", name + " \"" + text.toStdString() + "\" at " + at);
        // On the upright and close-up fields a player's caption names him (kick states name
        // the roles of the blockers and the coverage instead).
        if (view != 0 && text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) ++named;
        seen.push_back({label, letters, true});
      }
    }
    for (const char* unit : {"Ostat", "Dstat"}) {
      for (int i = 1; i <= 11; ++i) {
        auto* label = qobject_cast<QLabel*>(form.Control(unit, i));
        if (label == nullptr || !label->isVisible() || label->text().trimmed().isEmpty()) continue;
        const QRect letters = LettersOnCanvas(*label);
        if (!field.intersects(letters)) continue;
        seen.push_back({label, letters, false});
        const QFontInfo info(label->font());
        if (info.pixelSize() < floor)
          Note("stat line too small", label->objectName().toStdString() + " \"" + label->text().toStdString() + "\" at " + at);
        // The line is drawn straight on the grass (the fields' green, whatever picture the
        // park has): its colour stands out from it.
        const QColor ink = label->palette().color(QPalette::WindowText);
        const QColor grass(54, 118, 46);
        if (Contrast(grass, ink) < 3.0)
          Note("stat line does not stand out", label->objectName().toStdString() + " \"" +
                                                   label->text().toStdString() + "\" " + ink.name().toStdString() +
                                                   " on the grass at " + at);
      }
    }
    for (std::size_t a = 0; a < seen.size(); ++a)
      for (std::size_t b = a + 1; b < seen.size(); ++b) {
        const QRect common = seen[a].letters.intersected(seen[b].letters);
        if (common.width() > 1 && common.height() > 1)
          Note("texts drawn over each other", seen[a].label->objectName().toStdString() + " \"" +
                                                  seen[a].label->text().toStdString() + "\" and " +
                                                  seen[b].label->objectName().toStdString() + " \"" +
                                                  seen[b].label->text().toStdString() + "\" at " + at);
      }
    // The down and ball-spot markers stand over no caption.
    for (const auto& [marker, index] : std::vector<std::pair<std::string, int>>{
             {"DownMarker", 0}, {"DownMarker", 1}, {"BallLocatorShape", 0}, {"AccentShape", 21}}) {
      QWidget* w = form.Control(marker, index);
      if (w == nullptr || !w->isVisible() || w->parentWidget() != canvas) continue;
      for (const Seen& s : seen) {
        if (!s.marker) continue;
        if (w->geometry().intersected(s.letters).width() > 1 && w->geometry().intersected(s.letters).height() > 1 &&
            canvas->children().indexOf(w) > canvas->children().indexOf(s.label))
          Note("a field marker over a caption", w->objectName().toStdString() + " over " +
                                                    s.label->objectName().toStdString() + " \"" +
                                                    s.label->text().toStdString() + "\" at " + at);
      }
    }
    if (!pictures.isEmpty()) form.grab().save(pictures + QStringLiteral("/snap-%1.png").arg(snaps, 3, 10, QChar('0')));
  }
};

// Every tenth snap of a game (and each kick), from the kickoff on.
TEST_P(FieldMarkers, EveryMarkerIsNamedWholeReadableAndApart) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  MarkerJudge judge;
  if (const char* folder = std::getenv("GRIDVANE_FIELD_PICTURES")) {
    judge.pictures = QString::fromLocal8Bit(folder) + QStringLiteral("/") +
                     QString::fromStdString(FieldCaseName({GetParam(), 0}));
    std::filesystem::create_directories(judge.pictures.toStdString());
  }
  int lastPlay = -1, plays = 0;
  std::string lastState;
  const int every = GetParam().wholeGame ? 5 : 1;
  if (GetParam().expandedVideo) {
    // Each play's expanded field, judged at its first wait: the field drawn across the window
    // with the players lined up for the snap, the video about to start. Every fifth play of a
    // whole game, every play of the first ones.
    int judgedPlay = -1, expandedPlays = 0;
    Services().events = std::make_shared<PausesWatched>(savedEvents_, [&] {
      if (Game.FieldExpandedForVideo != 1 || Video.CurrentFrame != 0 || Game.PlayLogCount == judgedPlay) return;
      judgedPlay = Game.PlayLogCount;
      if (expandedPlays++ % every != 0) return;
      GAMEFORM* form = LoadedGameForm();
      form->Repaint();
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      judge.Judge(*form, 0);
    });
    const test::WatchedGame w = test::WatchShownGame([&] { return !GetParam().wholeGame && expandedPlays >= 14; });
    Services().events = savedEvents_;
    EXPECT_TRUE(w.faults.empty()) << w.faults.front();
    if (GetParam().wholeGame) EXPECT_EQ(Game.GameFinished, "Y") << "the game was not watched to its end";
    EXPECT_GE(judge.snaps, 8) << "the expanded video field was judged at few plays";
    EXPECT_GE(judge.markersJudged, 8 * 20);
    for (const auto& [kind, n] : judge.kinds) ADD_FAILURE() << kind << ": " << n << " times";
    for (const std::string& s : judge.wrong) ADD_FAILURE() << s;
    return;
  }
  const test::WatchedGame w = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay && Game.PlayboxState == lastState) return false;
    const bool kick = Game.PlayboxState.rfind("KICK", 0) == 0 && Game.PlayboxState != lastState;
    lastState = Game.PlayboxState;
    if (!kick && (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0)) return false;
    if (Game.PlayLogCount != lastPlay) ++plays;
    lastPlay = Game.PlayLogCount;
    if (!kick && plays % every != 0) return false;
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    QApplication::processEvents();
    judge.Judge(*form, GetParam().view);
    return !GetParam().wholeGame && plays >= 14;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  if (GetParam().wholeGame) EXPECT_EQ(Game.GameFinished, "Y") << "the game was not watched to its end";
  EXPECT_GE(judge.snaps, 8);
  EXPECT_GE(judge.markersJudged, 8 * 20);
  if (GetParam().view != 0) EXPECT_GE(judge.named, judge.markersJudged / 2) << "few markers name their players";
  for (const auto& [kind, n] : judge.kinds) ADD_FAILURE() << kind << ": " << n << " times";
  for (const std::string& s : judge.wrong) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace gv
