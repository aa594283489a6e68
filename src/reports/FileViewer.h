#pragma once
// Every file the program hands the user to read goes through one service: the desktop's opener
// when it has one for the file, else the program's own viewer, so the user always gets to read
// it. A text file or an HTML page is shown in the report window; the football manual and the
// strategy guide in the help window, built from the same sources as the documents.
#include <functional>
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* HelpWindowName = "FbHelpWindow";

// Which of the program's documents the help window shows.
enum class HelpDocument { None, FootballManual, StrategyGuide };

struct HelpViewState {
  HelpDocument Document = HelpDocument::None;
};
extern HelpViewState HelpView;

// How a file reached the user.
enum class FileShownBy { Desktop, ReportWindow, HelpWindow, Nothing };

// Hands `path` (a program path) to the desktop's opener; when the desktop has none for it,
// shows it in the program's own viewer and returns once that viewer has closed. `beforeOwnViewer`
// runs just before the program's viewer opens (a caller's word to the user, once). Nothing is
// shown for a file that does not exist or a kind the program cannot show (Nothing is returned):
// the caller tells the user then.
FileShownBy OpenFileForReading(const std::string& path, const std::function<void()>& beforeOwnViewer = nullptr);

// The lines the report window shows for a viewed file: its text lines, or an HTML page's text
// with the markup taken out and the common entities put back.
std::vector<std::string> ViewedFileLines(const std::string& path);

}  // namespace gv
