#pragma once
// The league notebook: free-text notes for the league as a whole and for each team, kept in
// the league folder, one quoted field a file. The window shows one notebook at a time; the
// routines here hold what it shows and when it saves, and take the box's text as plain text
// with "\n" line breaks.
#include <string>
#include <utility>
#include <vector>

namespace gv {

struct LeagueNotebookState {
  int CurrentEntry = 0;  // 0 the league notebook, else the team number shown
  bool Loaded = false;   // the league notebook was read since the window opened
  // The list: "League Notes" (team 0), then the teams by location name.
  std::vector<std::pair<std::string, int>> Entries;
  std::string Text;  // the box
};
extern LeagueNotebookState LeagueNotebook;

// "NOTES LEAGUE.TXT", or "Notes " + the team's location name + ".TXT", the name keeping only
// letters, digits, blanks and . - _ ' (others become "_").
std::string NotebookFileName(int entry);
// The file's bytes for a text: a double quote, the text without trailing blanks (line
// breaks as CR LF, a double quote as '), a double quote, CR LF.
std::string NotebookFileText(const std::string& text);
// The text of a notebook file's bytes: empty for 3 bytes or fewer; else what lies between
// the first two double quotes, without trailing blanks, line breaks as "\n".
std::string NotebookTextOf(const std::string& bytes);
// Writes the notebook of the entry; nothing when its file already holds the text, or when
// the text is empty and the notebook has no file. False when the file could not be written.
bool WriteNotebook(int entry, const std::string& text);
// WriteNotebook for the window: a notebook that could not be written is named once, with the
// system's reason, and its file is left as it was. False then.
bool SaveNotebook(int entry, const std::string& text);
// Shows the notebook of the current entry in the box (a missing file shows empty and is left
// missing).
void DisplayNotes();

// Team numbers in use, by location name compared by character codes (upper case first).
std::vector<int> TeamsByLocationName();

// The window's events.
void NotebookActivate();
// Another notebook chosen: the one shown is saved first. False, with the shown notebook and
// its notes kept, when it could not be saved.
bool NotebookChoose(int listIndex);
// The list entry of the notebook shown.
int NotebookListIndex();
// Saves the notebook shown (a failure is told) and leaves the window.
void NotebookExit();
// Writes the box to the report file and hands it to the desktop; false when it failed.
bool NotebookViewPrint();

}  // namespace gv
