// The defence's frame on screen: in "DEFENSE" the game window shows the main calls and the
// panel's headers, the key and blitz lists in fixed-pitch type, several chosen blitzers at
// once, a new formation's blitz list after a click on the formation list, headers clear of
// their lists at two screen sizes, and the new-player alert as a message box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coaching/HumanDefenseFixture.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "windows/VisibleText.h"
#include "platform/WindowOpener.h"
#include "platform/qt/QtMessages.h"

namespace gv {
namespace {

// Acts on the next modal dialog once it is up; when none comes the test fails instead of
// hanging.
void WhenModalShown(std::function<void(QWidget*)> act) {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act, clock] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      act(w);
      return;
    }
    // Generous: a box that comes after the watch gave up waits for a click that never comes, and
    // a loaded machine can take many seconds to lay out the panel before the box.
    if (clock->elapsed() > 120000) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no dialog was shown";
    }
  });
  poll->start();
}

class DefenseFrameWindow : public test::HumanDefenseTest {
 protected:
  void SetUp() override {
    HumanDefenseTest::SetUp();
    RegisterGameForm();
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
    HumanDefenseTest::TearDown();
  }

  // The window with a drawing area of `size`, showing the defence's panel.
  GAMEFORM& ShowPanel(QSize size) {
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    EXPECT_NE(window, nullptr);
    window->resize(window->size() + (size - window->Canvas()->size()));
    QApplication::processEvents();
    Game.PlayboxState = "DEFENSE";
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

TEST_F(DefenseFrameWindow, TheFrameShowsTheMainCallsAndTheHeaders) {
  ProgramSettings.DefenseSmallFonts = 1;
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  QWidget* frame = window.Control("DefenseFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  const char* calls[] = {"Run", "Pass", "Prevent", "Goal Line"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Caption(window, "DefLabel", k), calls[k - 1]);
    EXPECT_TRUE(window.Control("DefLabel", k)->isVisibleTo(&window)) << k;
  }
  struct Header {
    int index;
    const char* caption;
  };
  for (const Header& h : {Header{20, "Coverage"}, Header{14, "Key"}, Header{21, "Blitzers"}}) {
    EXPECT_EQ(Caption(window, "MiscLabel", h.index), h.caption);
    EXPECT_TRUE(window.Control("MiscLabel", h.index)->isVisibleTo(&window)) << h.caption;
  }
  EXPECT_TRUE(Caption(window, "MiscLabel", 16).startsWith("Doubled ("));
  EXPECT_EQ(Caption(window, "DefPlayCallTeamLabel"), "Lakeport");
  EXPECT_EQ(window.Control("DefLabel", 1)->toolTip(), " Anticipate a Run. ");

  // The lists: columns in fixed-pitch type, small with the setting, the key list's rows.
  QListWidget* keys = List(window, "KeyList");
  ASSERT_NE(keys, nullptr);
  ASSERT_EQ(keys->count(), 7);
  EXPECT_TRUE(keys->item(0)->text().startsWith("None"));
  EXPECT_TRUE(keys->item(3)->text().startsWith("WR Smith      "));
  const QString fixedFamily = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  for (const char* name : {"KeyList", "DoubledList", "BlitzList", "QBspyList"}) {
    QListWidget* list = List(window, name);
    ASSERT_NE(list, nullptr) << name;
    EXPECT_EQ(list->font().family(), fixedFamily) << name;
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 7.0) << name;
  }
  EXPECT_EQ(List(window, "QBspyList")->item(0)->text(), "None");
}

TEST_F(DefenseFrameWindow, SeveralBlitzersAreShownChosenAtOnce) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  QListWidget* blitz = List(window, "BlitzList");
  ASSERT_NE(blitz, nullptr);
  ASSERT_EQ(blitz->count(), 7);
  ClickRow(blitz, 0);
  ClickRow(blitz, 2);
  EXPECT_EQ(Game.BlitzerCount, 2);
  EXPECT_EQ(Game.BlitzFlags[test::Defender(5)], 1);
  EXPECT_EQ(Game.BlitzFlags[test::Defender(7)], 1);
  EXPECT_TRUE(blitz->item(0)->isSelected());
  EXPECT_FALSE(blitz->item(1)->isSelected());
  EXPECT_TRUE(blitz->item(2)->isSelected());
  // A second press takes the blitzer back.
  ClickRow(blitz, 0);
  EXPECT_EQ(Game.BlitzerCount, 1);
  EXPECT_FALSE(blitz->item(0)->isSelected());
  EXPECT_TRUE(blitz->item(2)->isSelected());
}

TEST_F(DefenseFrameWindow, ChoosingThe34RedrawsTheBlitzListWithEightEntries) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  QListWidget* formations = List(window, "DefensePlatoonList");
  ASSERT_NE(formations, nullptr);
  const auto found = formations->findItems("3-4 Basic", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(List(window, "BlitzList")->count(), 7);
  ClickRow(formations, formations->row(found.front()));
  EXPECT_EQ(Game.DefenseFormation, 2);
  QListWidget* blitz = List(window, "BlitzList");
  ASSERT_EQ(blitz->count(), 8);
  EXPECT_TRUE(blitz->item(0)->text().startsWith("OLB Nose"));
}

// The three labels that show a fake coverage depth before the snap ("S" tight or short, "N"
// normal, "L" loose or deep), at each depth of the coverage list: a depth can only be shown as
// another one, so a normal coverage offers "S" and "L" and any other offers "N" (a custom man
// coverage is a normal one until a receiver is given a depth of his own in the match-up box).
// A press on one offered lights it alone; then every label answers, and a second press on it,
// or a press on one not offered, puts all three out and the offer back as it was.
TEST_F(DefenseFrameWindow, TheShowCoverLabelsOfferOnlyADepthOtherThanTheCoverages) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  QListWidget* coverage = List(window, "CoverageList");
  ASSERT_NE(coverage, nullptr);
  ASSERT_EQ(coverage->count(), 7);
  QWidget* labels[4] = {nullptr};
  const char* captions[] = {"", "S", "N", "L"};
  for (int k = 1; k <= 3; ++k) {
    labels[k] = window.Control("ShowCoverLabel", k);
    ASSERT_NE(labels[k], nullptr) << k;
    EXPECT_EQ(Caption(window, "ShowCoverLabel", k), captions[k]);
  }
  const auto drawn = [&](int k) { return labels[k]->grab().toImage().pixelColor(2, 2); };
  const auto press = [&](QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
  };
  // Which label is lit (0: none) and which answer a press.
  const auto expectShown = [&](int lit, const bool answers[4], const std::string& when) {
    const QColor unlit = drawn(lit == 1 ? 2 : 1);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(labels[k]->isVisible()) << when << ", " << captions[k];
      EXPECT_EQ(labels[k]->isEnabled(), answers[k]) << when << ", " << captions[k];
      if (k == lit) EXPECT_NE(drawn(k), unlit) << when << ", " << captions[k] << " is not lit";
      else EXPECT_EQ(drawn(k), unlit) << when << ", " << captions[k] << " is lit";
    }
  };
  const bool all[4] = {false, true, true, true};
  for (int row = 0; row < coverage->count(); ++row) {
    const std::string depth = coverage->item(row)->text().toStdString();
    SCOPED_TRACE(depth);
    ClickRow(coverage, row);
    bool normal = depth == "Man" || depth == "Zone" || depth == "Custom Man";
    bool offered[4] = {false, normal, !normal, normal};
    expectShown(0, offered, "chosen");
    if (depth == "Custom Man") {
      // The first receiver played tight: the match-up box opened, his depth chosen with the
      // keys, the box closed.
      QWidget* match = window.Control("MatchCommandLabel");
      ASSERT_NE(match, nullptr);
      press(match);
      ASSERT_TRUE(window.Control("MatchupPicture")->isVisible());
      auto* receiverDepth = qobject_cast<QComboBox*>(window.Control("CustomDepthList", 1));
      ASSERT_NE(receiverDepth, nullptr);
      ASSERT_TRUE(receiverDepth->isVisible());
      while (receiverDepth->currentText() != "Tight" && receiverDepth->currentIndex() < receiverDepth->count() - 1) {
        QTest::keyClick(receiverDepth, Qt::Key_Down);
        QApplication::processEvents();
      }
      EXPECT_EQ(receiverDepth->currentText(), "Tight");
      press(match);
      EXPECT_FALSE(window.Control("MatchupPicture")->isVisible());
      normal = false;
      offered[1] = offered[3] = false;
      offered[2] = true;
      expectShown(0, offered, "a receiver played tight");
    }
    for (int k = 1; k <= 3; ++k) {
      if (!offered[k]) continue;
      press(labels[k]);
      expectShown(k, all, std::string(captions[k]) + " pressed");
      press(labels[k]);
      expectShown(0, offered, std::string(captions[k]) + " pressed again");
    }
    // A label not offered, pressed while another is lit, puts it out.
    const int lit = normal ? 1 : 2;
    const int other = normal ? 2 : 1;
    press(labels[lit]);
    press(labels[other]);
    expectShown(0, offered, std::string(captions[other]) + " pressed while " + captions[lit] + " is lit");
  }
}

// A receiver the user leaves uncovered in the match-up box, his preference chosen with the
// keys: the box names him uncovered.
TEST_F(DefenseFrameWindow, AReceiverLeftUncoveredInTheMatchUpBoxIsShownUncovered) {
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  ClickRow(List(window, "CoverageList"), 0);  // "Man"
  QWidget* match = window.Control("MatchCommandLabel");
  ASSERT_NE(match, nullptr);
  QTest::mouseClick(match, Qt::LeftButton, {}, match->rect().center());
  QApplication::processEvents();
  ASSERT_TRUE(window.Control("MatchupPicture")->isVisible());
  EXPECT_EQ(Caption(window, "MatchUpLabel", 3).left(8).toStdString(), "WR   Al ");
  EXPECT_FALSE(Caption(window, "MatchUpLabel", 13).contains("UNCOVERED")) << Caption(window, "MatchUpLabel", 13).toStdString();
  auto* preference = qobject_cast<QComboBox*>(window.Control("CoverPrefList", 3));
  ASSERT_NE(preference, nullptr);
  ASSERT_TRUE(preference->isVisible());
  QTest::keyClick(preference, Qt::Key_End);
  QApplication::processEvents();
  EXPECT_EQ(preference->currentText(), "Don't Cover");
  EXPECT_EQ(Caption(window, "MatchUpLabel", 13).toStdString(), "*** UNCOVERED ***");
}

// At the drawing areas of the game window on a 1280 x 800 laptop, a 1600 x 1000 screen and a
// 1024 x 768 one, the defence's lists and check boxes show their texts whole ("Tight Man",
// "Run Support").
TEST_F(DefenseFrameWindow, TheCallsListsAndChecksShowTheirTextsWhole) {
  for (const QSize size : {QSize(1024, 640), QSize(1100, 700), QSize(1400, 900)}) {
    GAMEFORM& window = ShowPanel(size);
    int items = 0;
    for (const char* name :
         {"CoverageList", "KeyList", "KeyedOffenseList", "DoubledList", "DoubledPassList", "BlitzList"}) {
      QListWidget* list = List(window, name);
      ASSERT_NE(list, nullptr) << name;
      if (!list->isVisibleTo(&window)) continue;
      items += list->count();
      for (const std::string& c : test::CutListTexts(*list)) ADD_FAILURE() << size.width() << ": " << c;
    }
    EXPECT_GT(items, 10);
    for (QCheckBox* check : window.findChildren<QCheckBox*>()) {
      if (!check->isVisibleTo(&window) || check->text().isEmpty()) continue;
      const QRect room = test::VisibleRoom(*check, check->rect());
      // A check its panel does not show at all is no text the user reads.
      if (room.isEmpty()) continue;
      if (room.width() + 1 < test::CaptionNeeds(*check).width())
        ADD_FAILURE() << size.width() << ": " << check->objectName().toStdString() << " \"" << check->text().toStdString()
                      << "\" needs " << test::CaptionNeeds(*check).width() << ", has " << room.width();
    }
    delete LoadedGameForm();
  }
}

TEST_F(DefenseFrameWindow, HeadersStayClearOfTheListsAtBothScreenSizes) {
  for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
    GAMEFORM& window = ShowPanel(size);
    std::vector<QWidget*> headers, lists;
    for (int index : {14, 16, 20, 21}) headers.push_back(window.Control("MiscLabel", index));
    for (const char* name :
         {"CoverageList", "KeyList", "KeyedOffenseList", "DoubledList", "DoubledPassList", "BlitzList"})
      lists.push_back(window.Control(name));
    for (QWidget* h : headers) {
      ASSERT_NE(h, nullptr);
      EXPECT_TRUE(h->isVisibleTo(&window)) << h->objectName().toStdString();
      EXPECT_GT(h->width(), 0);
      EXPECT_GT(h->height(), 0);
      // Inside its frame (a pixel of rounding allowed).
      EXPECT_TRUE(h->parentWidget()->rect().adjusted(-1, -1, 1, 1).contains(h->geometry()))
          << h->objectName().toStdString() << " at " << size.width();
      for (QWidget* other : headers)
        if (other != h && other->parentWidget() == h->parentWidget()) {
          EXPECT_FALSE(h->geometry().intersects(other->geometry())) << size.width();
        }
      for (QWidget* l : lists) {
        ASSERT_NE(l, nullptr);
        if (l->parentWidget() != h->parentWidget() || !l->isVisibleTo(&window)) continue;
        EXPECT_FALSE(h->geometry().intersects(l->geometry()))
            << h->objectName().toStdString() << " and " << l->objectName().toStdString() << " at "
            << size.width();
      }
    }
    delete LoadedGameForm();
  }
}

TEST_F(DefenseFrameWindow, AQuarterbackChangeIsAnnouncedInAMessageBox) {
  Services().messages = std::make_shared<QtMessages>();
  ProgramSettings.QbAlert = 1;
  Game.DefenseScoutedQuarterback[1] = test::SkillPlayer(1);
  QString title, text;
  WhenModalShown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  ShowPanel(QSize(1024, 768));
  EXPECT_EQ(title, "New Player Alert!");
  EXPECT_TRUE(text.startsWith("New Quarterback: Al Quinn")) << text.toStdString();
  EXPECT_EQ(Game.DefenseScoutedQuarterback[1], test::SkillPlayer(6));
}

TEST_F(DefenseFrameWindow, ANewReceiverFromTheChosenQuarterIsAnnouncedOnce) {
  ProgramSettings.QbAlert = 1;
  ProgramSettings.AlertSkillPlayer = 3;
  Game.SidePlayCount[1] = 5;
  // Quarter 2: the five on the field are seen, nobody is reported.
  GAMEFORM& window = ShowPanel(QSize(1024, 768));
  EXPECT_TRUE(messages->log.empty());
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(Game.DefenseScoutedPlayer[1][test::SkillPlayer(s)], 1) << s;
  // Quarter 3: a receiver lining up for the first time; one of the quarter-2 five stays quiet.
  Player(19, "Al", "Newman", "WR");
  Real(19).Receptions = 40;
  Real(19).ReceivingYards = 500;
  Real(19).ReceivingLong = 61;
  Real(19).ReceivingTouchdowns = 3;
  League.OffenseLineups[1][test::Formation][4] = 19;
  Game.GameQuarter = 3;
  Services().messages = std::make_shared<QtMessages>();
  QString title, text;
  WhenModalShown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  SetFbPlayCallingBox();
  window.Repaint();
  EXPECT_EQ(title, "New Player Alert!");
  EXPECT_TRUE(text.startsWith("WR Al Newman")) << text.toStdString();
  EXPECT_TRUE(text.contains("Receiving: 40-500  12.5   Lg: 61  TD: 3")) << text.toStdString();
  EXPECT_FALSE(text.contains("Smith")) << text.toStdString();
  // Seen now: the next snap says nothing.
  messages = &UseHeadlessServices();
  SetFbPlayCallingBox();
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
}  // namespace gv
