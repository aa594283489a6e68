// The offence's panel on screen: the game window shows the three headings and the six play
// lists inside the play-label picture at any window size, a click on a play opens its box,
// and a click on a row makes the call.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "coaching/HumanOffenseFixture.h"
#include "coaching/HumanPlayCall.h"
#include "session/InternetLink.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "internet/InternetPlay.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "platform/qt/TextFit.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

class OffensePanelWindow : public test::HumanOffenseTest {
 protected:
  void SetUp() override {
    HumanOffenseTest::SetUp();
    RegisterGameForm();
    Engine.SetPlaybox = [this] { calls.push_back("SetPlaybox " + Game.PlayboxState); };
    PlayCalling.ProcessPlayCall = gv::ProcessPlayCall;
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
    HumanOffenseTest::TearDown();
  }

  // The window with a drawing area of `size`, showing the offence's panel at the 30.
  GAMEFORM& ShowPanel(QSize size) {
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    EXPECT_NE(window, nullptr);
    window->resize(window->size() + (size - window->Canvas()->size()));
    QApplication::processEvents();
    EXPECT_EQ(window->Canvas()->size(), size);
    Game.PlayboxState = "OFFENSE";
    Game.YardsToGoal = 30;
    SetFbPlayCallingBox();
    window->Repaint();
    QApplication::processEvents();
    return *window;
  }
  static QListWidget* List(GAMEFORM& w, const char* name, int index = 0) {
    return qobject_cast<QListWidget*>(w.Control(name, index));
  }
  static QString Caption(GAMEFORM& w, const char* name, int index = 0) {
    auto* label = qobject_cast<QLabel*>(w.Control(name, index));
    return label == nullptr ? QString() : label->text();
  }
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QApplication::processEvents();
  }
};

TEST_F(OffensePanelWindow, ThePanelShowsTheHeadingsAndThePlayLists) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  EXPECT_EQ(Caption(window, "OffLabel", 1), "Runs");
  EXPECT_EQ(Caption(window, "OffLabel", 2), "Passes");
  EXPECT_EQ(Caption(window, "OffLabel", 3), "Specials");
  QListWidget* runs = List(window, "PlayCallList", 1);
  ASSERT_NE(runs, nullptr);
  ASSERT_GE(runs->count(), 3);
  EXPECT_EQ(runs->item(0)->text(), "Inside");
  EXPECT_EQ(runs->item(1)->text(), "Dive");
  EXPECT_EQ(runs->item(2)->text(), "Draw");
  EXPECT_TRUE(runs->isVisibleTo(&window));
  EXPECT_FALSE(List(window, "PlayCallList", 7)->isVisibleTo(&window));
}

TEST_F(OffensePanelWindow, ListsAndHeadingsLieInsideThePictureAtTheirFractions) {
  for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
    GAMEFORM& window = ShowPanel(size);
    QWidget* picture = window.Control("OffLabelPicture");
    ASSERT_NE(picture, nullptr);
    const double W = picture->width(), H = picture->height();
    for (int k = 1; k <= 3; ++k) {
      QWidget* heading = window.Control("OffLabel", k);
      ASSERT_EQ(heading->parentWidget(), picture);
      // A pixel of rounding is allowed: place and size are converted from twips separately.
      EXPECT_TRUE(picture->rect().adjusted(0, 0, 1, 1).contains(heading->geometry())) << k << " at " << size.width();
    }
    for (int k = 1; k <= 6; ++k) {
      QWidget* list = window.Control("PlayCallList", k);
      ASSERT_EQ(list->parentWidget(), picture);
      EXPECT_TRUE(picture->rect().adjusted(0, 0, 1, 1).contains(list->geometry()))
          << k << " at " << size.width() << ": " << list->geometry().x() << "," << list->geometry().y();
    }
    // Within two pixels of the fractions (the model is in twips).
    EXPECT_NEAR(window.Control("OffLabel", 1)->width(), 0.485 * W, 2);
    EXPECT_NEAR(window.Control("OffLabel", 2)->x() + window.Control("OffLabel", 2)->width(), W, 2);
    EXPECT_NEAR(window.Control("OffLabel", 3)->y(), 0.693 * H, 2);
    EXPECT_NEAR(window.Control("OffLabel", 3)->width(), 0.73 * W, 2);
    // The lists above the "Specials" heading run down to it and stop there: at their 0.65 of the
    // picture they would run under it.
    const QWidget* specials = window.Control("OffLabel", 3);
    for (int k = 1; k <= 4; ++k) {
      const QWidget* list = window.Control("PlayCallList", k);
      if (list->geometry().left() > specials->geometry().right()) continue;  // beside the heading, not over it
      EXPECT_NEAR(list->geometry().bottom() + 1, window.Control("OffLabel", 3)->y(), 1) << k << " at " << size.width();
      EXPECT_LE(list->height(), 0.65 * H + 2) << k << " at " << size.width();
    }
    EXPECT_NEAR(window.Control("PlayCallList", 1)->width(), 0.49 * 0.485 * W, 2);
    EXPECT_NEAR(window.Control("PlayCallList", 5)->width(), 0.49 * 0.73 * W, 2);
    delete LoadedGameForm();
  }
}

// At the drawing areas of the game window on a 1280 x 800 laptop, a 1600 x 1000 screen and a
// 1024 x 768 one, every play of the six lists shows whole ("Quick Pitch", not "Quick Pitc").
TEST_F(OffensePanelWindow, EveryPlayOfTheListsShowsWholeAtTheCommonSizes) {
  for (const QSize size : {QSize(1024, 640), QSize(1100, 700), QSize(1400, 900)}) {
    GAMEFORM& window = ShowPanel(size);
    int plays = 0;
    for (int k = 1; k <= 6; ++k) {
      QListWidget* list = List(window, "PlayCallList", k);
      ASSERT_NE(list, nullptr);
      if (!list->isVisibleTo(&window)) continue;
      plays += list->count();
      for (const std::string& c : test::CutListTexts(*list)) ADD_FAILURE() << size.width() << ": " << c;
    }
    EXPECT_GT(plays, 20);
    delete LoadedGameForm();
  }
}

TEST_F(OffensePanelWindow, ClickingAPlayOpensItsBoxAndARowMakesTheCall) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  QListWidget* passes = List(window, "PlayCallList", 4);
  ASSERT_NE(passes, nullptr);
  const auto found = passes->findItems("Long", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  ClickRow(passes, passes->row(found.front()));
  EXPECT_EQ(Caption(window, "PlayHEADER"), "Long Pass");
  QListWidget* rows = List(window, "PlayList");
  ASSERT_NE(rows, nullptr);
  EXPECT_TRUE(rows->isVisibleTo(&window));
  ASSERT_EQ(rows->count(), 7);
  EXPECT_EQ(rows->item(6)->text(), "7 COMPUTER");

  // A human defence calls next.
  ClickRow(rows, 3);
  EXPECT_EQ(Game.BallCarrier, test::SkillPlayer(4));
  EXPECT_EQ(Game.OffensePlayCall, "LONG");
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  EXPECT_FALSE(window.Control("PlayListBox")->isVisible());
}

TEST_F(OffensePanelWindow, WithDoubleClickPickingASingleClickOnlyChoosesTheRow) {
  ProgramSettings.SelectOffensivePlayFromList = 1;
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  QListWidget* runs = List(window, "PlayCallList", 1);
  ClickRow(runs, 1);  // "Dive"
  QListWidget* rows = List(window, "PlayList");
  ClickRow(rows, 0);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  QListWidgetItem* item = rows->item(0);
  QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(item).center());
  QApplication::processEvents();
  EXPECT_EQ(Game.OffensePlayCall, "DIVE");
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
}

// "No Play", pressed with the mouse while the clock runs out the quarter: an offence that
// trails is asked first and "No" leaves its panel waiting for a call; otherwise the call is
// made and the (human) defence's panel tells that no play is coming. With the clock stopped
// the button does not answer.
TEST_F(OffensePanelWindow, NoPlayPressedAsksATrailingOffenceAndTellsTheDefenceNoPlayIsComing) {
  const struct {
    const char* what;
    int offence, defence;
    bool clockRunning;
    MsgAnswer answer;
    bool asked, called;
  } cases[] = {{"trailing, No", 7, 10, true, MsgAnswer::No, true, false},
               {"trailing, Yes", 7, 10, true, MsgAnswer::Yes, true, true},
               {"level", 10, 10, true, MsgAnswer::No, false, true},
               {"clock stopped", 7, 10, false, MsgAnswer::Yes, false, false}};
  // The snap's sequencer hands a human side's call to its panel, shown in the window.
  struct KeptHooks {
    EngineHooks kept = Engine;
    ~KeptHooks() { Engine = kept; }
  } keptHooks;
  Engine.SetPlaybox = [] {
    SetFbPlayCallingBox();
    LoadedGameForm()->Repaint();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    delete LoadedGameForm();
    Game.GameQuarter = 4;
    Game.QuarterSecondsLeft = 30;
    Game.PreSnapRunoff[3] = 30;  // a slow snap runs the quarter out
    Game.ClockStopped = c.clockRunning ? "N" : "Y";
    Game.TeamScore[1] = c.offence;
    Game.TeamScore[2] = c.defence;
    Game.OffensePlayCall = "";
    GAMEFORM& window = ShowPanel(QSize(1024, 768));
    auto* button = qobject_cast<QAbstractButton*>(window.Control("NoPlayCommand"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "No Play");
    EXPECT_EQ(button->isEnabled(), c.clockRunning);
    messages->log.clear();
    messages->answers = {c.answer};
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(messages->log.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(messages->log[0].text, "Do not call a play? Please confirm.");
      EXPECT_EQ(messages->log[0].title, "No Play Call?");
    }
    QWidget* notRunning = window.Control("OffenseNotRunningPlayLabel");
    ASSERT_NE(notRunning, nullptr);
    EXPECT_EQ(window.Control("OffenseFrame")->isVisible(), !c.called);
    EXPECT_EQ(notRunning->isVisible(), c.called);
    if (c.called) {
      EXPECT_EQ(Game.PlayboxState, "DEFENSE");
      EXPECT_TRUE(window.Control("DefenseFrame")->isVisible());
      auto* label = qobject_cast<QLabel*>(notRunning);
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->text().startsWith("The Offense Is Not Running A Play")) << label->text().toStdString();
    } else {
      EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    }
  }
}

// This computer is the internet client; `ownTurn` gives it the offence that calls now,
// otherwise the host's side has the ball and the client waits.
void OffensePanelClientTurn(bool ownTurn) {
  Game.InternetHostActive = "N";
  Game.InternetClientActive = "Y";
  Game.InternetSetupDone = "Y";
  Game.InternetClientTeamSide = ownTurn ? 1 : 2;
  Game.InternetHostTeamSide = ownTurn ? 2 : 1;
}

TEST_F(OffensePanelWindow, OnTheInternetThePlayListsAnswerOnlyOnTheUsersTurn) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  InternetLink.Sent.clear();
  QListWidget* passes = List(window, "PlayCallList", 4);
  ASSERT_NE(passes, nullptr);
  const auto found = passes->findItems("Long", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  const int longRow = passes->row(found.front());

  // The opponent calls: a click on a play opens no box, and the field is covered.
  OffensePanelClientTurn(false);
  ClickRow(passes, longRow);
  EXPECT_EQ(Game.LocalTurnToAct, "N");
  EXPECT_NE(Caption(window, "PlayHEADER"), "Long Pass");
  EXPECT_FALSE(GameForm.At("PlayListBox").Visible);
  EXPECT_TRUE(GameForm.At("HidePicture").Visible);

  // The user's own turn: the same click opens the play's box.
  OffensePanelClientTurn(true);
  ClickRow(passes, longRow);
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  EXPECT_EQ(Caption(window, "PlayHEADER"), "Long Pass");
  QListWidget* rows = List(window, "PlayList");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->count(), 7);

  // The turn passes before a row is picked: neither a click nor (when rows are picked by a
  // double click) a double click calls it.
  OffensePanelClientTurn(false);
  const int carrierBefore = Game.BallCarrier;
  ASSERT_NE(carrierBefore, test::SkillPlayer(4));
  ClickRow(rows, 3);
  ProgramSettings.SelectOffensivePlayFromList = 1;
  QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(3)).center());
  QApplication::processEvents();
  ProgramSettings.SelectOffensivePlayFromList = 0;
  EXPECT_TRUE(InternetLink.Sent.empty());
  EXPECT_EQ(Game.BallCarrier, carrierBefore);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_TRUE(GameForm.At("PlayListBox").Visible);
  EXPECT_EQ(rows->count(), 7);

  // Back on the user's turn the row makes the call, which goes to the host.
  OffensePanelClientTurn(true);
  ClickRow(rows, 3);
  EXPECT_EQ(Game.OffensePlayCall, "LONG");
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  const std::string& sent = InternetLink.Sent.front().second;
  EXPECT_EQ(InternetLink.Sent.front().first, ClientSocketRoute);
  EXPECT_EQ(RTrim(sent.substr(0, 20)), "OFFENSE");
  EXPECT_EQ(RTrim(sent.substr(22, 15)), "LONG");
  EXPECT_EQ(static_cast<uint8_t>(sent[48]), test::SkillPlayer(4));
  EXPECT_TRUE(Game.PlayboxState.empty());
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The backfield-set list under the formation list, in the game window as it opens on a
// laptop's and a desktop's screen: its chosen set ("Split Backs") shows whole in its box at a
// readable size, above the kick buttons and below the formation list.
TEST_F(OffensePanelWindow, TheBackfieldSetUnderTheFormationListShowsWholeOnBothScreens) {
  for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
    test::SetScreen(screen.width(), screen.height());
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    Game.PlayboxState = "OFFENSE";
    Game.YardsToGoal = 30;
    SetFbPlayCallingBox();
    window->Repaint();
    QApplication::processEvents();
    QListWidget* sets = List(*window, "SpecialFormationsList");
    QListWidget* formations = List(*window, "OffensePlatoonList");
    QWidget* fg = window->Control("FgCommand");
    ASSERT_TRUE(sets != nullptr && formations != nullptr && fg != nullptr);
    ASSERT_TRUE(sets->isVisibleTo(window)) << screen.width();
    QListWidgetItem* chosen = sets->currentItem();
    ASSERT_NE(chosen, nullptr) << screen.width();
    EXPECT_EQ(chosen->text().trimmed(), QStringLiteral("Split Backs"));
    sets->scrollToItem(chosen);
    const QRect row = sets->visualItemRect(chosen);
    const QFontMetrics metrics(sets->font());
    // The row holds the letters' height, and the list's box shows the whole row.
    EXPECT_GE(row.height(), metrics.height()) << screen.width();
    EXPECT_TRUE(sets->viewport()->rect().contains(row))
        << screen.width() << ": row " << row.y() << "+" << row.height() << " in a box " << sets->viewport()->height()
        << " high";
    EXPECT_GE(QFontInfo(sets->font()).pixelSize(), ReadableTextPixels()) << screen.width();
    const QRect setsBox(sets->mapTo(window, QPoint(0, 0)), sets->size());
    const QRect fgBox(fg->mapTo(window, QPoint(0, 0)), fg->size());
    const QRect formationsBox(formations->mapTo(window, QPoint(0, 0)), formations->size());
    EXPECT_LE(setsBox.bottom(), fgBox.top()) << screen.width();
    EXPECT_GE(setsBox.top(), formationsBox.bottom()) << screen.width();
    delete LoadedGameForm();
  }
}

}  // namespace
}  // namespace gv
