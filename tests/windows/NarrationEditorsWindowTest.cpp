// The three narration editor windows, opened from the main window's menu entries as the user
// opens them: what they show, what a click does and how they are fitted to the screen.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "narration/PhraseTable.h"
#include "narration/SoundEditor.h"
#include "narration/Speech.h"
#include "narration/windows/DESCRIP.h"
#include "narration/windows/FbCustomSound.h"
#include "narration/windows/FbTranslationEditor.h"
#include "narration/windows/NarrationEditors.h"
#include "ListChoices.h"
#include "ModalWindowTesting.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Null when no child has both this name and this type.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

// Opens the window through the menu entry `control` and runs `act` while it is shown.
template <class Window>
bool OpenFromMenu(const char* control, const std::function<void(Window&)>& act) {
  bool acted = false;
  // Queued before the command runs, because a modal command returns only after its window has
  // closed. The zero timer fires once that window's event loop is running.
  QTimer::singleShot(0, [&] {
    Window* window = test::Shown<Window>();
    if (window == nullptr) return;
    acted = true;
    act(*window);
    // Closes a window that `act` left open; otherwise RunMenuCommand would not return.
    if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
  });
  RunMenuCommand(control);
  return acted;
}

// The width expected on a 1920x1080 screen. The design's proportions are divided by the screen's,
// multiplied by the factor and capped at 95% of the screen width. A 1200x900 design with factor
// 0.9 gives 1.333 / 1.778 * 0.9 = 0.675, so 1296 pixels; a 2:1 design would give 1.0125 and is
// held at 1824.
double FittedWidth(double designWidth, double designHeight, double factor) {
  return 1920.0 * std::min(0.95, factor * (designWidth / designHeight) / (1920.0 / 1080.0));
}

class NarrationEditorsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Screen sizes are held in twips, 15 to the pixel. These values must agree with the 1920 and
    // 1080 in FittedWidth, or the width checks compare different screens.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    WindowLook.ScreenAspectRatio = 1920.0 / 1080.0;
    Folders.DataDrive = "C:";
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\sounds\\";
    MakeFolder("C:\\.gridvane");
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder(Folders.SoundFolder);
    DefaultSounds();
    RegisterNarrationEditors();
  }
  // Window registrations are global, so they are dropped before another test registers its own.
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(NarrationEditorsWindow, CustomSoundsListsTheCaptionsAndKeepsTheSlotOfAnUnboundCaption) {
  // Must exist before the window opens, as it is the file the sound list is expected to offer.
  test::WriteHostFile("tolvenmark-data/football/sounds/Loud Boo.WAV", "x");
  const bool shown = OpenFromMenu<FbCustomSound>("SetupSubMenu(6)", [](FbCustomSound& form) {
    EXPECT_EQ(form.windowTitle(), "Custom Football Sounds");
    auto* captions = Child<QComboBox>(form, "SoundEffectList");
    ASSERT_NE(captions, nullptr);
    ASSERT_EQ(captions->count(), 19);
    EXPECT_EQ(captions->itemText(0), "Crowd - Background");
    EXPECT_EQ(captions->itemText(18), "Referee Whistle");
    const int boo = captions->findText("Crowd - Boo");
    captions->setCurrentIndex(boo);
    // setCurrentIndex doesn't emit activated, which Qt reserves for a user's choice, so the signal
    // is sent by hand.
    emit captions->activated(boo);
    EXPECT_EQ(SoundEditor.EditorSoundSlot, 6);
    const int quiet = captions->findText("Crowd - Quiet Cheer");
    // This caption has no slot of its own, so slot 6, chosen through "Crowd - Boo", must remain
    // the one being edited.
    emit captions->activated(quiet);
    EXPECT_EQ(SoundEditor.EditorSoundSlot, 6);
    auto* variant0 = Child<QComboBox>(form, "SoundOptionList(0)");
    EXPECT_EQ(variant0->currentText().toStdString(), Trim(SoundTable.Name(6, 0)));
    // The file list offers the sound folder's file; a variant list's choice stores it.
    auto* files = Child<QListWidget>(form, "SoundList");
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(1)->text(), "Loud Boo.WAV");
    auto* variant3 = Child<QComboBox>(form, "SoundOptionList(3)");
    // Index 1 is the row where the file list shows Loud Boo.WAV. Choosing it in variant list 3
    // must store that name under slot 6, variant 3.
    emit variant3->activated(1);
    EXPECT_EQ(SoundTable.Name(6, 3), "Loud Boo.WAV");
    EXPECT_EQ(variant3->currentText(), "Loud Boo.WAV");
    QTest::mouseClick(Child<QPushButton>(form, "OkCommand"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  // Read after the window has closed, so the table must be on disk by then.
  EXPECT_EQ(FileLength(SoundTableFilePath()), 30000);
}

// The sound-effect selector opens on the effect whose files the lists show, and after a choice
// shows that choice; no list offers a blank or repeated entry.
TEST_F(NarrationEditorsWindow, CustomSoundsShowsTheEffectBeingEdited) {
  // Set before opening, because the test is about the effect the selector starts on.
  SoundEditor.EditorSoundSlot = 6;
  const bool shown = OpenFromMenu<FbCustomSound>("SetupSubMenu(6)", [](FbCustomSound& form) {
    auto* captions = Child<QComboBox>(form, "SoundEffectList");
    EXPECT_EQ(SoundSlotOfCaption(captions->currentText().toStdString()), SoundEditor.EditorSoundSlot);
    EXPECT_FALSE(captions->currentText().isEmpty());
    // rfind with position 0 is a prefix test: faults reported for the variant lists are passed
    // over, and those of any other list fail the test.
    for (const std::string& fault : test::ListFaults(form))
      if (fault.rfind("SoundOptionList", 0) != 0) ADD_FAILURE() << fault;
    const int background = captions->findText("Crowd - Background");
    // Only the signal is sent and the current index is left alone, so the form itself has to bring
    // the selector to the chosen caption.
    emit captions->activated(background);
    EXPECT_EQ(captions->currentText(), "Crowd - Background");
  });
  EXPECT_TRUE(shown);
}

TEST_F(NarrationEditorsWindow, TheVariantListsStandOneBelowTheOtherAndTheWindowIsFitted) {
  const bool shown = OpenFromMenu<FbCustomSound>("SetupSubMenu(6)", [](FbCustomSound& form) {
    // Starts at 1 because each list is measured against the one above it.
    for (int v = 1; v <= 9; ++v) {
      const std::string above = "SoundOptionList(" + std::to_string(v - 1) + ")";
      const std::string here = "SoundOptionList(" + std::to_string(v) + ")";
      QWidget* a = Child<QComboBox>(form, above.c_str());
      QWidget* b = Child<QComboBox>(form, here.c_str());
      ASSERT_NE(b, nullptr) << here;
      EXPECT_EQ(b->x(), a->x()) << here;
      // The step is 1.1 heights: a list 30 pixels high puts the next one 33 lower. The tolerance
      // covers rounding to whole pixels.
      EXPECT_NEAR(b->y(), a->y() + 1.1 * a->height(), 1.5) << here;
      // Needed beside the tolerance, which alone would let very low lists overlap: at height 4, a
      // step of 3 is still within 1.5 of 4.4.
      EXPECT_GE(b->y(), a->y() + a->height()) << here;
    }
    EXPECT_NEAR(form.width(), FittedWidth(FbCustomSound::DesignWidth, FbCustomSound::DesignHeight, 0.9), 1.0);
  });
  EXPECT_TRUE(shown);
}

TEST_F(NarrationEditorsWindow, ATypedStoredWordFillsItsTranslation) {
  // Words and pronunciations are parallel lists matched by index, and the count has to agree with
  // both.
  Speech.TranslationWords = {"Moreau"};
  Speech.TranslationPronunciations = {"more oh"};
  Speech.TranslationCount = 1;
  const bool shown = OpenFromMenu<FbTranslationEditor>("EditNarratorTranslationsMenu", [](FbTranslationEditor& form) {
    EXPECT_EQ(form.windowTitle(), "Narrator Translation Editor");
    auto* save = Child<QPushButton>(form, "SaveTranslationCommand");
    EXPECT_FALSE(save->isEnabled());
    // Typed in lower case against the stored "Moreau", so the lookup must ignore case. Real key
    // events make the form react as it does to a user.
    QTest::keyClicks(Child<QLineEdit>(form, "NameText"), "moreau");
    EXPECT_EQ(Child<QLineEdit>(form, "TranslationText")->text(), "more oh");
    EXPECT_TRUE(Child<QPushButton>(form, "NameSpeechCommand")->isEnabled());
    // Filling the field from code leaves the cursor at its end, so the letter is appended and
    // "more oh" becomes "more ohw".
    QTest::keyClicks(Child<QLineEdit>(form, "TranslationText"), "w");
    EXPECT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(form, "TranslationSaveLabel")->text(), "'moreau' - 'more ohw' Saved!");
    EXPECT_EQ(Child<QLineEdit>(form, "NameText")->text(), "");
  });
  EXPECT_TRUE(shown);
  // Index 0 held the old pronunciation, so saving replaced that entry.
  EXPECT_EQ(Speech.TranslationPronunciations[0], "more ohw");
}

TEST_F(NarrationEditorsWindow, ThePhraseEditorShowsACategorysWordingsOnAClickAndIsFitted) {
  const bool shown = OpenFromMenu<DESCRIP>("SetupSubMenu(4)", [](DESCRIP& form) {
    EXPECT_EQ(form.windowTitle(), "Play By Play Descriptions");
    auto* list = Child<QListWidget>(form, "PBPlist");
    ASSERT_EQ(list->count(), 191);
    // Changed after the window opened, so the text can only appear if the click reads the table
    // again.
    Phrases.PhraseTable[3][5] = "a changed wording";
    // Item views receive mouse events on their viewport, and visualItemRect uses its coordinates.
    // Row 4 is category 5, the second index of PhraseTable; the first index is the wording.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(Child<QLineEdit>(form, "PBPtext(3)")->text(), "a changed wording");
    EXPECT_EQ(Child<QLineEdit>(form, "PBPtext(1)")->text().toStdString(), Phrases.PhraseTable[1][5]);
    EXPECT_EQ(Child<QGroupBox>(form, "PBPframe")->title().toStdString(), "'" + Phrases.PhraseTable[1][5] + "'");
    EXPECT_NEAR(form.width(), FittedWidth(DESCRIP::DesignWidth, DESCRIP::DesignHeight, 0.85), 1.0);
  });
  EXPECT_TRUE(shown);
}

TEST_F(NarrationEditorsWindow, ThePhraseEditorsSaveAsWritesTheFileInTheProgramFolder) {
  const bool shown = OpenFromMenu<DESCRIP>("SetupSubMenu(4)", [](DESCRIP& form) {
    // This button only opens the naming frame. The file is written by the second button, inside
    // the frame.
    QTest::mouseClick(Child<QPushButton>(form, "SaveAsCommand"), Qt::LeftButton);
    auto* frame = Child<QGroupBox>(form, "SaveAsFrame");
    EXPECT_TRUE(frame->isVisible());
    auto* name = Child<QLineEdit>(form, "SaveAsText");
    EXPECT_EQ(name->text(), "NewPbpFile");
    name->setText("MyPbp");
    QTest::mouseClick(Child<QPushButton>(form, "SmallSaveAsCommandCommand"), Qt::LeftButton);
    EXPECT_TRUE(frame->isVisible());
    // The extension is added to the typed name, so "MyPbp" is listed as "MyPbp.FBp".
    EXPECT_FALSE(Child<QListWidget>(form, "PbpFileList")->findItems("MyPbp.FBp", Qt::MatchExactly).isEmpty());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(FileLength("C:\\.gridvane\\MyPbp.FBp"), 120000);
  // The saved copy also becomes the play-by-play file named in the settings.
  EXPECT_EQ(ProgramSettings.PlayByPlayFileName, "MyPbp.FBp");
}

}  // namespace
}  // namespace gv
