#include "leaguetools/LeagueNotebook.h"
#include "reports/FileViewer.h"

#include <cctype>
#include <optional>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"

namespace gv {

LeagueNotebookState LeagueNotebook;

namespace {

// Trailing blanks go; line breaks stay.
std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string NotebookPath(int entry) { return Folders.LeagueFolder + NotebookFileName(entry); }

// A notebook file kept to a plain name: letters, digits, blanks and . - _ '.
std::string SafeNamePart(const std::string& location) {
  std::string name = RTrim(location);
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == ' ' || c == '.' || c == '-' || c == '_' || c == '\'')) c = '_';
  }
  return name;
}

}  // namespace

std::string NotebookFileName(int entry) {
  if (entry < 1 || entry > MaxTeamNumber) return "NOTES LEAGUE.TXT";
  return "Notes " + SafeNamePart(League.TeamCityNames[entry]) + ".TXT";
}

std::string NotebookFileText(const std::string& text) {
  std::string stored;
  for (char c : WithoutTrailingBlanks(text)) {
    if (c == '\r') continue;
    if (c == '\n') {
      stored += "\r\n";
    } else {
      stored += c == '"' ? '\'' : c;
    }
  }
  return "\"" + stored + "\"\r\n";
}

std::string NotebookTextOf(const std::string& bytes) {
  if (bytes.size() <= 3) return {};
  std::size_t open = bytes.find('"');
  std::string field;
  if (open == std::string::npos) {
    field = bytes;
  } else {
    const std::size_t close = bytes.find('"', open + 1);
    field = bytes.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  std::string text;
  for (char c : field) {
    if (c != '\r') text += c;
  }
  return WithoutTrailingBlanks(text);
}

bool WriteNotebook(int entry, const std::string& text) {
  const std::string path = NotebookPath(entry);
  const std::string bytes = NotebookFileText(text);
  // Notes the file already holds are not written again, and a notebook never written stays
  // unwritten while it is empty: showing and leaving notes writes nothing.
  const std::optional<std::string> held = ReadFileBytes(path);
  if (held ? *held == bytes : NotebookTextOf(bytes).empty()) return true;
  return WriteFileBytes(path, bytes);
}

bool SaveNotebook(int entry, const std::string& text) {
  ForgetFailedWrite();
  if (WriteNotebook(entry, text)) return true;
  // The write goes through a file of its own that replaces the notebook only once whole, so
  // the notebook is as it was.
  ShowMessage("The notebook " + NotebookPath(entry) + " could not be written" + WhyNotWritten() +
                  ". Its file is as it was.",
              "Notebook Not Saved!", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

void DisplayNotes() {
  // A notebook without a file is an empty one.
  LeagueNotebook.Text = NotebookTextOf(ReadFileBytes(NotebookPath(LeagueNotebook.CurrentEntry)).value_or(""));
}

std::vector<int> TeamsByLocationName() {
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!Trim(League.TeamCityNames[t]).empty()) teams.push_back(t);
  }
  // An exchange sort by character codes: for each place, every later entry with a smaller
  // name is swapped in.
  auto name = [](int t) { return RTrim(League.TeamCityNames[t]); };
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i; j < teams.size(); ++j) {
      if (name(teams[i]) > name(teams[j])) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

void NotebookActivate() {
  if (!LeagueNotebook.Loaded) {
    LeagueNotebook.Text.clear();
    const int current = LeagueNotebook.CurrentEntry;
    LeagueNotebook.CurrentEntry = 0;
    DisplayNotes();
    LeagueNotebook.CurrentEntry = current;
    LeagueNotebook.Loaded = true;
  }
  LeagueNotebook.Entries = {{"League Notes", 0}};
  for (int t : TeamsByLocationName()) LeagueNotebook.Entries.emplace_back(RTrim(League.TeamCityNames[t]), t);
  NotebookChoose(0);
}

bool NotebookChoose(int listIndex) {
  if (listIndex < 0 || listIndex >= static_cast<int>(LeagueNotebook.Entries.size())) return false;
  // Notes that could not be saved stay shown, so that nothing typed is lost.
  if (!RTrim(LeagueNotebook.Text).empty() && !SaveNotebook(LeagueNotebook.CurrentEntry, LeagueNotebook.Text))
    return false;
  LeagueNotebook.CurrentEntry = LeagueNotebook.Entries[static_cast<std::size_t>(listIndex)].second;
  DisplayNotes();
  return true;
}

int NotebookListIndex() {
  for (std::size_t k = 0; k < LeagueNotebook.Entries.size(); ++k)
    if (LeagueNotebook.Entries[k].second == LeagueNotebook.CurrentEntry) return static_cast<int>(k);
  return 0;
}

void NotebookExit() {
  LeagueNotebook.Loaded = false;
  SaveNotebook(LeagueNotebook.CurrentEntry, LeagueNotebook.Text);
  // The next opening starts on the league notebook, so it never writes the league notes
  // into the team shown last.
  LeagueNotebook.CurrentEntry = 0;
}

bool NotebookViewPrint() {
  const std::string path = Folders.LeagueFolder + ReportFileName;
  std::string bytes;
  for (char c : LeagueNotebook.Text) {
    if (c == '\n') {
      bytes += "\r\n";
    } else if (c != '\r') {
      bytes += c;
    }
  }
  if (!WriteFileBytes(path, bytes + "\r\n")) {
    ShowMessage("Unable to write " + path, "Notebook", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  if (OpenFileForReading(path) == FileShownBy::Nothing) {
    ShowMessage("Unable to open " + path, "Notebook", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace gv
