#pragma once
// The league website: static HTML pages in the league folder's "WEBSITE" folder, each the
// text of a report the program already writes (standings, record book, leaders, team
// rankings, team reports, box scores) in a preformatted block of a common page frame.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* WebsiteFolderName = "WEBSITE";
inline constexpr int GameListChoices = 7;   // "None", "Last 10" ... "Last 50", "All Games"
inline constexpr int SkedListChoices = 21;  // "None", "Start with week 1" ... "20"

struct WebsiteState {
  // The window's options.
  bool TeamCompareOn = false;
  bool LeadersOn = false;
  bool TeamPagesOn = false;
  int GameListIndex = 0;  // 0 "None"
  int SkedListIndex = 0;  // 0 "None", n "Start with week n"
  // 1 while the team reports of the site are written.
  int WebsiteBuilding = 0;
  // The pages the last build could not write.
  std::vector<std::string> FailedPages;
};
extern WebsiteState Website;

// The items of the two lists.
std::vector<std::string> WebsiteGameListItems();
std::vector<std::string> WebsiteSkedListItems();

// One page: the frame around the report lines (already substituted and escaped).
struct WebsitePage {
  std::string Title;                  // the head's title; empty on box pages
  std::vector<std::string> Heading;   // the heading lines
  bool HeadClosed = true;             // "</HEAD>" (not on the leaders page)
  bool Navy = false;                  // team and box pages
  std::string BoxHeading;             // box pages: "<H1>" score line "</H1>" inside the head
  std::vector<std::string> Lines;
};
std::vector<std::string> ComposeWebsitePage(const WebsitePage& page);

// Builds the whole site from the options (every step goes on after a failure), then tells
// "Website finished!", or "Website finished with errors: " and the pages not written.
void BuildLeagueWebsite();

}  // namespace gv
