/*
 * Fills the labels of the About window and turns each picture into a file path or a click action.
 * Without a root for drive C: the folder label is emptied, so a repeated load leaves no old path.
 */
#include "mainwindow/AboutWindow.h"

#include "league/DataTree.h"
#include "league/Edition.h"
#include "mainwindow/MainCommands.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace gv {

AboutWindowState AboutWindow;

void LoadAboutWindow() {
  AboutWindow.EditionLabel = std::to_string(EditionYear) + " Edition";
  const auto drive = DriveRoot('C');
  AboutWindow.DataFolderLabel = drive ? "Your files are kept in " + drive->string() : std::string();
}

std::string AboutPictureFile(AboutPicture picture) {
  const char* name = "";
  switch (picture) {
    case AboutPicture::Image1: name = "AboutProgram.jpg"; break;
    case AboutPicture::Image2: name = "AboutMaker.jpg"; break;
    case AboutPicture::SocialMedia: name = "AboutSocialMedia.jpg"; break;
  }
  const std::string path = Folders.ProgramFolder + "\\" + name;
  return FileLength(path) > 0 ? path : std::string();
}

void ClickAboutPicture(AboutPicture picture) {
  switch (picture) {
    case AboutPicture::Image1: {
      // The pointer lasts until the break leaves this block. The braces are needed, since the
      // later case labels may not jump past a constructed object.
      BusyPointerScope hourglass;
      break;
    }
    case AboutPicture::Image2: OpenMakerPage(MakerPage::HomePage); break;
    case AboutPicture::SocialMedia: OpenMakerPage(MakerPage::SocialMedia); break;
  }
}

}  // namespace gv
