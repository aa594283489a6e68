#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "mainwindow/AboutWindow.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(AboutWindow, ShowsTheEditionAndWhereTheFilesAre) {
  LoadAboutWindow();
  EXPECT_EQ(AboutWindow.EditionLabel, "2026 Edition");
  EXPECT_EQ(AboutWindow.DataFolderLabel, "Your files are kept in " + test::DriveC().string());
}

TEST(AboutWindow, OpensFromTheHelpMenu) {
  RunMenuCommand("AboutMenu");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBabout"});
}

TEST(AboutWindow, PicturesOpenTheMakersPagesAndImage1Nothing) {
  auto desktop = std::make_shared<test::OpeningDesktop>();
  Services().desktop = desktop;
  ClickAboutPicture(AboutPicture::Image1);
  EXPECT_TRUE(desktop->opened.empty());
  ClickAboutPicture(AboutPicture::Image2);
  ClickAboutPicture(AboutPicture::SocialMedia);
  EXPECT_EQ(desktop->opened, (std::vector<std::string>{MakerPageAddress(MakerPage::HomePage),
                                                        MakerPageAddress(MakerPage::SocialMedia)}));
  EXPECT_EQ(SharedScreen.ShellOpenResult, 1);
  EXPECT_TRUE(test::Messages().log.empty());

  // A refused opening turns ShellOpenResult from 1 to 0 and adds one message, where the two
  // successful clicks above added none.
  desktop->answer = false;
  ClickAboutPicture(AboutPicture::SocialMedia);
  EXPECT_EQ(SharedScreen.ShellOpenResult, 0);
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

TEST(AboutWindow, APictureFileMissingOrEmptyIsLeftOut) {
  Folders.ProgramFolder = "C:\\.gridvane";
  EXPECT_EQ(AboutPictureFile(AboutPicture::Image2), "");
  // A file of zero bytes exists on disk but still counts as no picture; the path comes back only
  // once there is content.
  test::WriteHostFile(".gridvane/AboutMaker.jpg", "");
  EXPECT_EQ(AboutPictureFile(AboutPicture::Image2), "");
  test::WriteHostFile(".gridvane/AboutMaker.jpg", "jpeg");
  EXPECT_EQ(AboutPictureFile(AboutPicture::Image2), "C:\\.gridvane\\AboutMaker.jpg");
}

}  // namespace
}  // namespace gv
