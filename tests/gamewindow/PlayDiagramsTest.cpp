// The play-diagram pages: the header look-up, paging with its wrap, the clamp and the
// paragraphs.
#include <gtest/gtest.h>

#include <string>

#include "display/MediaNames.h"
#include "display/sideviews/FilmViewer.h"
#include "session/GameFormModel.h"
#include "gamewindow/PlayDiagrams.h"
#include "mainwindow/MainScreenState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks how a header caption selects a diagram page, how that page is turned into a view, and how
// the pager moves through the pages. The shared state is FilmViewer.FilmCurrentPlay: activation
// stores the page there, and paging and ShowPlayInfo start from it, so the tests set it before
// calling them. A look-up result of 0 means the header has no page of its own.
TEST(PlayDiagrams, TheHeaderChoosesThePage) {
  const struct {
    const char* header;
    int page;
  } cases[] = {{"Long-Slant+Go", 39}, {"SWEEP-LEFT", 5}, {"off tkle-right", 4}, {"RUN/PASS-LEFT", 45},
               {"Triple Opt-R", 47}, {"JET SWEEP", 31},  {"Short-Quick", 12},   {"COMBO PASS", 0},
               {"Inside Run", 0}};
  for (const auto& c : cases) EXPECT_EQ(PlayDiagramPageForHeader(c.header), c.page) << c.header;
}

TEST(PlayDiagrams, ActivationShowsTheHeadersPageWithItsPicture) {
  MainScreen.PlayDiagramFolder = "C:\\tolvenmark-data\\football\\PlayDiagrams\\";
  GameForm.At("PlayHEADER").Caption = "Long-Slant+Go";
  const PlayDiagramView view = ActivatePlayDiagrams();
  EXPECT_EQ(view.Page, 39);
  EXPECT_EQ(view.Name, "Long Slant and Go");
  EXPECT_EQ(view.PageLabel, "39 of 47");
  EXPECT_EQ(view.PicturePath, "C:\\tolvenmark-data\\football\\PlayDiagrams\\Long Slant & Go.jpg");
  EXPECT_EQ(FilmViewer.FilmCurrentPlay, 39);

  // A general group keeps the page.
  GameForm.At("PlayHEADER").Caption = "Short Pass";
  // Page 39 is left over from the activation above, so this check depends on that call having run
  // first.
  EXPECT_EQ(ActivatePlayDiagrams().Page, 39);
}

TEST(PlayDiagrams, PagingWrapsAndOutOfRangePagesAreClamped) {
  FilmViewer.FilmCurrentPlay = 47;
  // From 47 the next page is the first one, Draw, and the step back on the following line starts
  // there and wraps to 47. The two calls must stay in this order.
  EXPECT_EQ(NextPlayDiagram().Name, "Draw");
  EXPECT_EQ(PreviousPlayDiagram().Page, 47);
  FilmViewer.FilmCurrentPlay = 0;
  EXPECT_EQ(ShowPlayInfo().Page, 1);
  FilmViewer.FilmCurrentPlay = 90;
  EXPECT_EQ(ShowPlayInfo().Page, 47);
  FilmViewer.FilmCurrentPlay = 37;
  EXPECT_NE(ShowPlayInfo().PicturePath.find("Screen.jpg"), std::string::npos);
}

TEST(PlayDiagrams, EveryPageButTwoHasItsParagraph) {
  EXPECT_EQ(PlayDiagramParagraph(2),
            "A dive play is a quick hand off straight up the middle. It is a conservative running play that can be "
            "effective at picking up a short gain. Dive plays rarely result in significant lost yardage, and rarely "
            "produce large gains.");
  for (int page = 1; page <= PlayDiagramPageCount; ++page) {
    // These two pages have no text. Comparing both ways also fails if one of them gains a
    // paragraph.
    const bool empty = page == 27 || page == 43;
    EXPECT_EQ(PlayDiagramParagraph(page).empty(), empty) << page;
  }
  // The paragraph look-up does not clamp: 0 and 48 give empty text, whereas ShowPlayInfo moves an
  // outside page to the nearest end.
  EXPECT_EQ(PlayDiagramParagraph(0), "");
  EXPECT_EQ(PlayDiagramParagraph(48), "");
}

}  // namespace
}  // namespace gv
