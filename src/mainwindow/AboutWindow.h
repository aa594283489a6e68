#pragma once
// The About window "Gridvane! ZO Daredizo": the edition, the version label, the ownership
// notice and three pictures, two of which open the maker's web pages. The window FBabout is
// a view of AboutWindow.
#include <string>

#include "league/Edition.h"

namespace gv {

inline constexpr const char* AboutWindowCaption = "Gridvane! ZO Daredizo";
inline constexpr const char* AboutNoticeText =
    "Gridvane! ZO Daredizo is a product of Tolvenmark. All rights reserved. "
    "Unauthorized copying or distribution of this program or its data is prohibited.";

struct AboutWindowState {
  // The edition label: the edition year followed by " Edition".
  std::string EditionLabel;
  // The version label (ProgramVersionLabel, league/Edition.h, which the head-to-head play sends
  // as this program's version text).
  std::string CurrentFileLabel = ProgramVersionLabel();
  // Where the program keeps its files on this computer (drive C:'s host folder, UTF-8), so a
  // user can find the data tree and the settings to back them up.
  std::string DataFolderLabel;
};

extern AboutWindowState AboutWindow;

// The window's pictures.
enum class AboutPicture { Image1, Image2, SocialMedia };

// When the window loads: the edition label and the folder of the program's files are set.
void LoadAboutWindow();
// The picture file of the program folder that a picture shows, or "" when it is missing or
// empty (the window then leaves that picture out).
std::string AboutPictureFile(AboutPicture picture);
// A click on a picture: Image2 opens the maker's home page and the social-media picture its
// social-media page (the desktop's answer kept in SharedScreen.ShellOpenResult; a failure says
// so); Image1 only shows the busy pointer for a moment.
void ClickAboutPicture(AboutPicture picture);

}  // namespace gv
