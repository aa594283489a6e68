/*
 * Lists teams by name, words the team panels and checks a chosen pair. No state is kept here:
 * names come through a callback from number to name, and a refusal is returned as the message to
 * show.
 */
#include "mainwindow/GameTeams.h"

#include <utility>

#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {
constexpr int TeamNumbers = 192;
}

std::vector<int> TeamNumbersByName(const std::function<std::string(int)>& nameOf) {
  std::vector<int> numbers;
  std::vector<std::string> names;
  for (int n = 1; n <= TeamNumbers; ++n) {
    std::string name = Trim(nameOf(n));
    if (name.empty()) continue;
    numbers.push_back(n);
    names.push_back(std::move(name));
  }
  // Numbers and names are swapped together, so each number stays with its name. Equal names can
  // change places: B(1), B(2), A(3) ends as 3, 2, 1.
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (names[i] > names[j]) {
        std::swap(names[i], names[j]);
        std::swap(numbers[i], numbers[j]);
      }
  return numbers;
}

std::string GameTeamsCaption(const std::string& gameType, bool scenario) {
  if (scenario) return "Choose teams for a scenario game.";
  return gameType == "E" ? "Choose teams for an exhibition game." : "Choose teams for an unscheduled league game.";
}

std::string GameTeamTitle(const TeamRecord& team, bool leagueGame) {
  std::string title = Trim(team.LocationName);
  // Val reads a leading number: a name starting "1985" keeps its own year, one starting with a
  // letter gives 0 and gets SeasonYear.
  if (Val(title) == 0) title = std::to_string(team.SeasonYear) + " " + title;
  if (leagueGame && team.Wins + team.Losses + team.Ties > 0) {
    title += "  (" + std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
    if (team.Ties != 0) title += "-" + std::to_string(team.Ties);
    title += ")";
  }
  return title + "  ";
}

std::string CheckGameTeamsChoice(int visitingTeam, int homeTeam, bool exhibition,
                                 const std::function<std::string(int)>& nameOf) {
  if (visitingTeam <= 0 || homeTeam <= 0) return SelectTwoTeamsMessage;
  if (exhibition) return "";
  // The limit is tested first, so the callback is not asked for a number above 192.
  for (const int team : {visitingTeam, homeTeam})
    if (team > TeamNumbers || RTrim(nameOf(team)).empty()) return SelectTwoTeamsMessage;
  if (visitingTeam == homeTeam) return SameTeamsMessage;
  return "";
}

std::string CrossFolderExhibitionMark(bool exhibition, const std::string& visitingFolder,
                                      const std::string& homeFolder) {
  return exhibition && visitingFolder != homeFolder ? "Y" : "N";
}

}  // namespace gv
