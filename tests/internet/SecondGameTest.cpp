// The second game of an internet session, as both users see it: the host's user plays a league
// game with his caller to its end (quarters of one minute), both close their game-over windows,
// and he launches the next upcoming game in the same session. On both programs, from each side's
// rosters and their "Ready!" through the toss to the first snap, the game window shows nothing
// of the first game: no text the first game ended with (its last plays, its score, its quarter,
// "Game Over") that its own opening did not show too; the play panel drawn as the first game's
// opening drew it, in the colour it has through a game; and the field laid out as then, with
// nothing more or less drawn over it (no marker of the last game's last play, no yard ruler of
// the scrimmage view's close-up).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "internet/PeerProcess.h"
#include "support/BuildFolders.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace std::chrono_literals;
namespace peer = test::peer;
namespace fs = std::filesystem;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// What a program wrote of its game window at one step: its picture and its texts.
struct Seen {
  bool found = false;
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  std::set<std::string> texts;
  std::map<std::string, std::vector<std::string>> textsByControl;
  std::map<std::string, Rect> panels;
  std::vector<Rect> buttons;
  // The field's whole picture, and that picture alone in its place (what the field itself draws).
  Rect field;
  bool hasField = false;
  std::vector<uint8_t> bareField;

  uint32_t Pixel(int x, int y) const { return At(rgb, x, y); }
  // Whether the window draws something of its own over the field there.
  bool OverTheField(int x, int y) const { return At(rgb, x, y) != At(bareField, x, y); }

 private:
  uint32_t At(const std::vector<uint8_t>& bytes, int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return (uint32_t{bytes[at]} << 16) | (uint32_t{bytes[at + 1]} << 8) | bytes[at + 2];
  }
};

// A picture the program wrote (binary PPM): its bytes, red, green and blue a pixel, row by row.
bool ReadPicture(const fs::path& file, int& width, int& height, std::vector<uint8_t>& rgb) {
  std::ifstream picture(file, std::ios::binary);
  std::string magic;
  int depth = 0;
  picture >> magic >> width >> height >> depth;
  picture.get();
  if (!picture || magic != "P6" || width <= 0 || height <= 0) return false;
  rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  picture.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return static_cast<bool>(picture);
}

Seen ReadSeen(const fs::path& drive, int game, const std::string& step) {
  Seen s;
  const fs::path base = drive / "openings" / (std::to_string(game) + "-" + step);
  std::ifstream texts(base.string() + ".txt");
  if (!texts || !ReadPicture(base.string() + ".ppm", s.width, s.height, s.rgb)) return s;
  for (std::string line; std::getline(texts, line);) {
    if (line.rfind("text ", 0) == 0) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const std::string control = line.substr(5, tab - 5), text = line.substr(tab + 1);
      s.texts.insert(text);
      s.textsByControl[control].push_back(text);
    } else if (line.rfind("panel ", 0) == 0) {
      std::istringstream in(line.substr(6));
      std::string name;
      Rect r;
      in >> name >> r.x >> r.y >> r.w >> r.h;
      s.panels[name] = r;
    } else if (line.rfind("field ", 0) == 0) {
      std::istringstream in(line.substr(6));
      in >> s.field.x >> s.field.y >> s.field.w >> s.field.h;
      int w = 0, h = 0;
      s.hasField = ReadPicture(base.string() + "-field.ppm", w, h, s.bareField) && w == s.width && h == s.height;
    } else if (line.rfind("button ", 0) == 0) {
      Rect r;
      std::istringstream in(line.substr(7));
      in >> r.x >> r.y >> r.w >> r.h;
      // A button's own face, with its outline, is left out: its caption is told among the texts.
      s.buttons.push_back({r.x - 2, r.y - 2, r.w + 4, r.h + 4});
    }
  }
  s.found = true;
  return s;
}

// The commonest colour inside a rectangle of a picture: the panel's own background.
uint32_t Commonest(const Seen& s, const Rect& r) {
  std::map<uint32_t, int> counts;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) ++counts[s.Pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The pixels inside `r` in which two pictures differ, each on its own background there: a text,
// a line, a marker drawn in one and not in the other. The buttons' faces are left out (their
// captions are told among the texts).
int PixelsApart(const Seen& a, const Seen& b, Rect r) {
  // Within both pictures.
  const int right = std::min({r.x + r.w, a.width, b.width}), bottom = std::min({r.y + r.h, a.height, b.height});
  r.x = std::max(r.x, 0);
  r.y = std::max(r.y, 0);
  r.w = right - r.x;
  r.h = bottom - r.y;
  if (r.w <= 0 || r.h <= 0) return 0;
  const uint32_t backA = Commonest(a, r), backB = Commonest(b, r);
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const auto onButton = [x, y](const std::vector<Rect>& buttons) {
        return std::any_of(buttons.begin(), buttons.end(), [x, y](const Rect& k) { return k.Contains(x, y); });
      };
      if (onButton(a.buttons) || onButton(b.buttons)) continue;
      const uint32_t pa = a.Pixel(x, y), pb = b.Pixel(x, y);
      const bool inkA = pa != backA, inkB = pb != backB;
      n += inkA != inkB || (inkA && pa != pb);
    }
  return n;
}

// The pixels inside `r` (within both pictures) that the window draws over the field in one
// picture and not in the other: a marker, a button, a line or the ball standing there in one
// game's opening and not in the other's. What the field itself draws (its grass, its lines, the
// home team's end zones) is not compared: it is the home team's, which differ from game to game.
int DrawnOverTheFieldApart(const Seen& a, const Seen& b, Rect r) {
  const int right = std::min({r.x + r.w, a.width, b.width}), bottom = std::min({r.y + r.h, a.height, b.height});
  int n = 0;
  for (int y = std::max(r.y, 0); y < bottom; ++y)
    for (int x = std::max(r.x, 0); x < right; ++x) n += a.OverTheField(x, y) != b.OverTheField(x, y);
  return n;
}

// The steps before the first snap that each program writes down: each side's rosters with their
// "Ready!", the game waiting on the toss's button, and the toss window over the game window.
const std::vector<std::string> OpeningSteps = {"GAMESTART-1", "GAMESTART-2", "COINTOSS", "TOSSWINDOW"};

// Both users watch the field in the same view: the upright field (which scrolls with the ball
// during a game) or the wide one.
struct FieldView {
  const char* name;
  int orientation;
};

class SecondGameTest : public ::testing::TestWithParam<FieldView> {};

TEST_P(SecondGameTest, BothProgramsOpenTheSessionsSecondGameWithNothingOfTheFirst) {
  const std::string resources = test::BuiltResourcesFolder().string();
  const fs::path root = test::DriveC() / (std::string("second-game-") + GetParam().name);
  fs::create_directories(root);
  const std::vector<std::string> both = {"GRIDVANE_PEER_MAIN_WINDOW=1", "GRIDVANE_PEER_BOX_PRESS_MS=200",
                                         "GRIDVANE_PEER_OPENINGS=1",
                                         "GRIDVANE_PEER_FIELD_VIEW=" + std::to_string(GetParam().orientation)};
  std::vector<std::string> hostSettings = both;
  hostSettings.insert(hostSettings.end(), {"GRIDVANE_PEER_QUARTER_MINUTES=1", "GRIDVANE_PEER_GAMES=2"});
  peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "200", "2", "600"},
                                   root / "host", root / "host.txt", hostSettings);
  ASSERT_GT(host.pid, 0);
  const std::string port = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(port.empty()) << peer::Output(host);
  peer::Process client = peer::Start({"window-client-play", port, "Caller", resources, "600"}, root / "client",
                                     root / "client.txt", both);
  ASSERT_GT(client.pid, 0);
  struct Side {
    const char* name;
    peer::Process* process;
    fs::path drive;
  };
  const std::vector<Side> sides = {{"host", &host, root / "host"}, {"caller", &client, root / "client"}};

  // The first game, played to its end on both sides.
  for (const Side& side : sides)
    ASSERT_GE(peer::WaitForLine(*side.process, "opening 1 END", 480s), 0)
        << side.name << "\n" << peer::Output(host) << peer::Output(client);
  // The second, launched in the same session once the first is over, to its toss on both sides.
  ASSERT_GE(peer::WaitForLine(host, "launch next game", 120s), 0) << peer::Output(host);
  for (const Side& side : sides)
    ASSERT_GE(peer::WaitForLine(*side.process, "opening 2 TOSSWINDOW", 180s), 0)
        << side.name << "\n" << peer::Output(host) << peer::Output(client);
  EXPECT_EQ(peer::LastValue(host, "host"), "Y") << "the second game is of the same session\n" << peer::Output(host);
  EXPECT_EQ(peer::LastValue(client, "client"), "Y") << peer::Output(client);

  // With GRIDVANE_GAME_PICTURES set, the pictures are kept there to be looked at.
  if (const char* keep = std::getenv("GRIDVANE_GAME_PICTURES"))
    for (const Side& side : sides) {
      fs::create_directories(fs::path(keep) / GetParam().name);
      fs::copy(side.drive / "openings", fs::path(keep) / GetParam().name / side.name,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    const Seen ended = ReadSeen(side.drive, 1, "END");
    ASSERT_TRUE(ended.found) << "no picture of the first game's end";
    // The first game's last plays are in its play panel as it ends.
    std::set<std::string> lastPlays;
    for (const auto& [control, texts] : ended.textsByControl)
      if (control.rfind("PbpLabel", 0) == 0) lastPlays.insert(texts.begin(), texts.end());
    ASSERT_FALSE(lastPlays.empty()) << "the first game ended with no play in its play panel";
    // The play panel's own colour as the first game ends, the one the user's play-by-play
    // colours give it: each opening draws the panel in it too, not in what lies behind it.
    ASSERT_TRUE(ended.panels.count("PbpPicture")) << "no play panel as the first game ended";
    const uint32_t panelColour = Commonest(ended, ended.panels.at("PbpPicture"));
    int compared = 0;
    for (const std::string& step : OpeningSteps) {
      const Seen first = ReadSeen(side.drive, 1, step);
      const Seen second = ReadSeen(side.drive, 2, step);
      // A step as short as one look of the program (the caller's wait on the toss's button,
      // when the host presses it at once) may be seen in one game and not the other on a busy
      // machine: only the steps seen in both are compared, the toss window always among them.
      if (!first.found || !second.found) {
        EXPECT_NE(step, "TOSSWINDOW") << "the toss window was not seen in " << (first.found ? "the second" : "the first")
                                      << " game";
        continue;
      }
      ++compared;
      for (const auto& [game, seen] : {std::pair{"the first game", &first}, std::pair{"the second game", &second}})
        if (seen->panels.count("PbpPicture"))
          if (const uint32_t c = Commonest(*seen, seen->panels.at("PbpPicture")); c != panelColour)
            ADD_FAILURE() << game << ", " << step << ": the play panel is drawn #" << std::hex << c
                          << ", as the first game ended #" << panelColour << std::dec;
      // Every text the first game ended with that its own opening did not show at this step.
      for (const auto& [control, texts] : second.textsByControl)
        for (const std::string& text : texts)
          if (ended.texts.count(text) && !first.texts.count(text))
            ADD_FAILURE() << step << ": " << control << " shows \"" << text << "\" from the first game's end";
      ASSERT_TRUE(first.width == second.width && first.height == second.height)
          << step << ": the window is " << second.width << "x" << second.height << ", in the first game "
          << first.width << "x" << first.height;
      std::string shows;
      for (const auto& [control, texts] : second.textsByControl)
        if (control.rfind("Pbp", 0) == 0 || control.rfind("Hide", 0) == 0)
          for (const std::string& text : texts) shows += "\n  " + control + ": " + text;
      // The play panel shows no team's colours or names: it is drawn as in the first game's
      // opening. (The cover over the calling panels says whose turn it is, as this game has it:
      // it is judged by its texts.)
      const bool panelBefore = first.panels.count("PbpPicture") > 0, panelNow = second.panels.count("PbpPicture") > 0;
      if (panelBefore != panelNow) {
        ADD_FAILURE() << step << ": the play panel is " << (panelNow ? "shown" : "not shown") << ", in the first game's opening "
                      << (panelBefore ? "it was" : "it was not") << shows;
      } else if (panelNow) {
        if (const int n = PixelsApart(first, second, first.panels.at("PbpPicture")); n > 0)
          ADD_FAILURE() << step << ": the play panel differs from the first game's opening in " << n
                        << " pixels; the panels show:" << shows;
      }
      // The field: laid out as in the first game's opening (the whole field before the kickoff),
      // with the same drawn over it (no player's marker of the last game's last play).
      ASSERT_TRUE(first.hasField && second.hasField) << step << ": no field in sight";
      EXPECT_TRUE(first.field.x == second.field.x && first.field.y == second.field.y && first.field.w == second.field.w &&
                  first.field.h == second.field.h)
          << step << ": the field's picture stands at " << second.field.x << "," << second.field.y << " ("
          << second.field.w << "x" << second.field.h << "), in the first game's opening at " << first.field.x << ","
          << first.field.y << " (" << first.field.w << "x" << first.field.h << ")";
      if (const int n = DrawnOverTheFieldApart(first, second, first.panels.at("FieldImage")); n > 0)
        ADD_FAILURE() << step << ": what is drawn over the field differs from the first game's opening in " << n
                      << " pixels";
    }
    EXPECT_GE(compared, 2) << "few steps of the opening were seen";
  }
  peer::Stop(host);
  peer::Stop(client);
}

INSTANTIATE_TEST_SUITE_P(FieldViews, SecondGameTest,
                         ::testing::Values(FieldView{"Upright", 1}, FieldView{"Wide", 0}, FieldView{"Scrimmage", 2}),
                         [](const ::testing::TestParamInfo<FieldView>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gv
