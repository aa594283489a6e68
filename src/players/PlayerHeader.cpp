// The header of the player window: photo or role picture with the number badge, the name line
// in the team's colours with number and positions, and the column of short labels. The fill
// also repairs a missing real-season year and a kicker's or punter's special-teams position
// (outside a game only: during a game the repaired values are shown, not stored).
#include <algorithm>
#include <string>

#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "players/PlayerAccess.h"
#include "players/PlayerWindowInternal.h"
#include "players/PlayerWindowState.h"
#include "roster/TeamBoardState.h"

namespace gv {

namespace {

// Fills the top of the player window for the current player and team slot. The controls are laid
// out first, then a photo is tried, then the texts and colours are written, and last the role
// picture steps in when no photo became visible. The steps pass results on through the shared
// window controls, so their order counts: the photo's Visible flag tells the last step whether a
// photo was found, and the number badge takes its colours from the name line. The league's current
// player and slot are switched between the steps, so they need not all work on the same selection.
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0;

FormControl& C(const char* name, int index = 0) { return PlayerWindow.Controls.At(name, index); }

void Place(FormControl& c, double left, double top) {
  c.Left = left;
  c.Top = top;
}

// Geometry of step 1: the photo beside the tab strip's left edge, the name line ending at its
// right edge, three columns of labels under the name.
void PlaceHeader(int team) {
  const FormControl& tab = C("STATtab");
  FormControl& photo = C("PlayerImage");
  // The ratio is height over width, so the height is divided by it: a photo 2800 high at 1.4
  // becomes 2000 wide. A ratio of 0 or less falls back to 1.4, which also keeps the division
  // valid.
  const double ratio = RulesDerived.PhotoHeightToWidth > 0 ? RulesDerived.PhotoHeightToWidth : 1.4;
  photo.Width = photo.Height / ratio;
  Place(photo, tab.Left, 40);
  FormControl& border = C("PlayerNameBorder");
  FormControl& name = C("NAMELABEL");
  border.Top = 40;
  border.Left = tab.Left + tab.Width - border.Width;
  name.Top = 40;
  name.Left = border.Left;
  name.Width = border.Width;
  name.Height = border.Height;
  FormControl& nick = C("PlayerNicknameLabel");
  nick.Left = name.Left + (name.Width - nick.Width) / 2;
  nick.Top = name.Top + name.Height + 45;
  for (int i = 1; i <= 2; ++i) {
    FormControl& logo = C("LogoImage", i);
    logo.Top = name.Top + (name.Height - logo.Height) / 2;
    logo.Left = i == 1 ? name.Left + 60 : name.Left + name.Width - 60 - logo.Width;
  }
  const double L = name.Left, R = name.Left + name.Width, Cx = (L + R) / 2;
  // All three columns share this origin and a distance of 330, so row 2 lies 660 below row 0. The
  // nickname takes row 0 of the middle column, which is why the college starts at row 1 there.
  const double row0 = name.Top + name.Height + 45, step = 330;
  int k = 0;
  for (const char* n : {"CITYLabel", "OriginalTeamLabel", "SpecialLabel", "ContractLabel", "OriginalDraftLabel"})
    Place(C(n), L, row0 + step * k++);
  FormControl& line = C("ThirdColorLine");
  line.Left = L;
  line.Top = name.Top + name.Height;
  k = 1;
  for (const char* n : {"CollegeLabel", "InjuryLabel"}) {
    FormControl& c = C(n);
    Place(c, Cx - c.Width / 2, row0 + step * k++);
  }
  k = 5;
  for (const char* n : {"UsageRemovalLabel", "LastGameMessageLabel"}) {
    FormControl& c = C(n);
    Place(c, Cx - c.Width / 2, row0 + step * k++);
  }
  k = 0;
  for (const char* n : {"YearLabel", "AGELabel", "HeightWeightLabel", "SALARYLabel"}) {
    FormControl& c = C(n);
    Place(c, R - c.Width, row0 + step * k++);
  }
  FormControl& shape = C("PlayerShape");
  shape.Left = photo.Left;
  shape.Top = photo.Top;
  shape.Width = photo.Width;
  shape.Height = photo.Height;
  shape.BorderColor = team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team].HomeBackColor : Black;
  shape.Visible = true;
  PlayerWindow.Controls.BringToFront("PlayerShape");
  // Hidden and cleared up front, so the photo of the player shown before cannot stay: LoadPhoto
  // turns the picture on again only after its last check, and RolePictureAndBadge reads the flag.
  photo.Visible = false;
  PlayerWindow.PhotoFile.clear();
}

// A photo name from the league data that could reach outside the photo folder counts as none.
bool SafePhotoName(const std::string& name) {
  return !name.empty() && name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
         name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

// Step 2: the player's photo, when the name and file pass the checks.
void LoadPhoto(const PlayerRef& pl, int index) {
  if (!RosterIndex(index)) return;
  const std::string name = RTrim(pl.Ratings.PhotoFile);
  if (!SafePhotoName(name)) return;
  const std::size_t dot = name.rfind('.');
  // The distance from the dot to the end counts the dot itself, 4 for .jpg and 5 for .jpeg. A name
  // with an underscore right before such an extension, as in smith_.jpg, is refused. Testing dot >
  // 0 first keeps the index dot - 1 inside the string.
  if (dot != std::string::npos && dot > 0 && name.size() - dot >= 4 && name.size() - dot <= 5 && name[dot - 1] == '_')
    return;
  // Only the last four characters are compared, so .jpeg is recognised by JPEG without its dot.
  if (!IsOneOf(UCase(Right(name, 4)), {".BMP", ".JPG", "JPEG", ".GIF"})) return;
  std::string folder = Folders.PlayerPhotoFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  const std::string file = folder + name;
  if (!FileExists(file) || FileLength(file) <= 100) return;
  PlayerWindow.PhotoFile = file;
  C("PlayerImage").Visible = true;
}

// An empty text comes back as blanks, not empty, so callers decide on visibility before they frame
// a caption.
std::string Framed(const std::string& s, const std::string& blanks) { return blanks + s + blanks; }

std::string RatingText(int r) { return r <= 10 ? std::to_string(r) : std::string("10+"); }

// Step 10: the position text with the ratings that belong to it.
std::string PositionText(const PlayerRef& pl) {
  const std::string o = Trim(pl.Id.OffensePosition);
  std::string d = Trim(pl.Id.DefensePosition);
  std::string t = o;
  // With real statistics hidden the line stops at the bare offensive position: no ratings, and the
  // defensive position is left out as well.
  if (LeagueRules.HideRealStats == 1) return t;
  if (IsOneOf(o, {"WR", "TE", "TE-WR"})) {
    t = o + "(" + RatingText(pl.Ratings.ReceivingRating) + ")";
  } else if (IsOneOf(o, {"C", "G", "T", "OL", "C-G", "C-T", "G-T", "C-G-T"})) {
    // Linemen show the mean of both blocking ratings, kept exact in halves: 6 and 7 sum to 13 and
    // give 6.5, a sum of 20 gives 10, and 21 already gives 10+.
    const int s = pl.Ratings.RunBlocking + pl.Ratings.PassBlocking;
    if (s <= 20)
      t = o + "(" + std::to_string(s / 2) + (s % 2 != 0 ? ".5" : "") + ")";
    else
      t = o + "(10+)";
  }
  if (!d.empty()) {
    if (d == "DE-LB") d = "DE-OLB";
    t = Trim(t) + " " + d + "(" + RatingText(pl.Ratings.OverallDefense) + ")";
  }
  return t;
}

// Step 11: "K-P" without punts is a kicker, "K" with punts kicks and punts, "P" with kicks too.
std::string CorrectedKickingPosition(const PlayerRef& pl) {
  // The real-season line decides, and the first matching rule wins: a K with 40 punts becomes K-P,
  // a P with one extra point attempt becomes K-P, a K-P with 0 punts becomes K. Any other text
  // comes back trimmed but otherwise unchanged. Storing the result is left to HeaderTexts.
  const std::string s = Trim(pl.Id.SpecialTeamsPosition);
  const PlayerSeasonStats& r = pl.Real;
  if (s == "K-P" && r.Punts == 0) return "K";
  if (s == "K" && r.Punts > 0) return "K-P";
  if (s == "P" && (r.FieldGoalsAttempted > 0 || r.ExtraPointsAttempted > 0)) return "K-P";
  return s;
}

std::string InjuryWord(const std::string& letter) {
  if (letter == "p") return "Probable";
  if (letter == "q") return "Questionable";
  if (letter == "d") return "Doubtful";
  if (letter == "o") return "Out";
  return "";
}

void HeaderTexts(int s, int p, int team) {
  // The caller must have checked s and p with PlayerInRange, because they index league arrays here
  // without another test. The team number may be out of range: misc and plan are then null, and
  // fixed colours and Arial are used.
  PlayerRef pl = PlayerAt(s, p);
  const bool store = PlayerDisplayWritesStored();
  const bool roster = RosterIndex(p);
  const int selected = TeamBoard.SelectedPlayerSlot;
  // This asks whether the team board has a roster slot selected and decides between team line and
  // free agent, while roster above asks about the index p and decides how the name is built.
  const bool onRoster = selected >= 1 && selected <= RosterSize;
  const bool teamOk = team >= 1 && team <= MaxTeamNumber;
  const TeamMisc* misc = teamOk ? &League.TeamMiscRecords[team] : nullptr;
  const TeamRecord& teamRecord = League.SlotTeam[s];

  // 3. Season-year repair: the shown slot's team year (a slot-2 player gets slot 2's year).
  int yearOffset = pl.Real.SeasonYearOffset;
  if (yearOffset == 0) {
    // The year is kept as its distance from 1850 in one byte, so 1851 to 2105 fit: 1985 gives 135.
    // A team year outside that range falls back to 163, which is 2013.
    const int y = teamRecord.SeasonYear - 1850;
    yearOffset = y > 0 && y <= 255 ? y : 163;
    // During a game only the local offset changes, so the label shows the repaired year while the
    // record keeps 0. Otherwise the original team is cleared together with the repair, and step 14
    // then shows none.
    if (store) {
      pl.Real.SeasonYearOffset = static_cast<uint8_t>(yearOffset);
      pl.Ratings.OriginalTeam.clear();
    }
  }
  const int year = yearOffset + 1850;

  // 4. The usage-removal warning.
  UpdateUsageRemovelLabel();

  // 5. Contract.
  FormControl& contract = C("ContractLabel");
  contract.Caption.clear();
  contract.Visible = false;
  const std::string c = Trim(pl.Ratings.Contract);
  if (c.size() > 4 && !pl.Ratings.Contract.empty() && pl.Ratings.Contract[0] != ' ') {
    contract.Caption = "Contract: " + c;
    contract.Visible = true;
  }
  if (Trim(contract.Caption) == "Contract:") contract.Visible = false;
  contract.Caption = Framed(contract.Caption, " ");

  // 6. Draft.
  FormControl& draft = C("OriginalDraftLabel");
  draft.Caption.clear();
  draft.Visible = false;
  if (pl.Usage.DraftYear >= 1 && pl.Usage.DraftYear <= 2099) {
    draft.Caption = std::to_string(pl.Usage.DraftYear);
    if (pl.Usage.DraftRound != 0)
      draft.Caption += " (" + std::to_string(pl.Usage.DraftRound) + "-" + std::to_string(pl.Usage.DraftSlot) + ")";
  }
  // Framing adds two characters, so the length must be tested first: a bare year such as 98 stays
  // hidden, but framed it would pass.
  if (draft.Caption.size() > 2) draft.Visible = true;
  draft.Caption = Framed(draft.Caption, " ");

  // 7. Name, year and colours.
  FormControl& name = C("NAMELABEL");
  FormControl& nick = C("PlayerNicknameLabel");
  FormControl& yearLabel = C("YearLabel");
  FormControl& border = C("PlayerNameBorder");
  FormControl& third = C("ThirdColorLine");
  nick.Caption.clear();
  std::string text;
  if (roster) {
    text = Trim(pl.FirstName) + " " + Trim(pl.LastName);
    const int number = pl.Id.UniformNumber;
    bool numbered = number != 0;
    // A number of 0 may be a real 00 or simply missing. It is shown as 00 only when one of the
    // first three players of the slot has a number, which tells that numbers are in use at all.
    // Numbers above 99 are left out.
    for (int q = 1; q <= 3; ++q) numbered = numbered || League.SlotPlayerIds[s][q].UniformNumber != 0;
    if (numbered && number <= 99) text = (number == 0 ? std::string("00") : std::to_string(number)) + "  " + text;
    yearLabel.Caption = "  " + std::to_string(year) + "  ";
    const TeamGamePlan* plan = teamOk ? &League.GamePlans[team] : nullptr;
    name.FontName = plan != nullptr && !Trim(plan->TeamFontName).empty() ? Trim(plan->TeamFontName) : "Arial";
    name.ForeColor = misc != nullptr ? misc->HomeTextColor : White;
    name.BackColor = misc != nullptr ? misc->HomeBackColor : Black;
    third.BorderColor = plan != nullptr ? plan->AltTextColor : Black;
    border.BorderColor = plan != nullptr ? plan->TeamColorsCopy[2] : Black;
    border.BackColor = name.BackColor;
    nick.ForeColor = Black;
    nick.BackColor = White;
    nick.Caption = " " + Trim(Left(pl.Nickname, 20)) + " ";
    nick.Visible = nick.Caption.size() > 2;
    PlayerWindow.Caption = " " + text;
    yearLabel.BackColor = name.BackColor;
    yearLabel.ForeColor = name.ForeColor;
  } else {
    name.FontName = "Arial";
    yearLabel.Caption = " " + std::to_string(year) + " ";
    const std::string full = pl.Id.FullName;
    // The part after the comma goes first: Smith,John becomes John Smith, and a name without a
    // comma is used as it is.
    const std::size_t comma = full.find(',');
    text = comma == std::string::npos ? RTrim(full) : RTrim(full.substr(comma + 1)) + " " + full.substr(0, comma);
    const int number = pl.Id.UniformNumber;
    if (number >= 1 && number <= 99) text = std::to_string(number) + "  " + text;
    name.ForeColor = Black;
    name.BackColor = White;
    third.BorderColor = Black;
    border.BorderColor = Black;
    border.BackColor = White;
    nick.ForeColor = Black;
    yearLabel.ForeColor = Black;
    yearLabel.BackColor = White;
  }

  // 8. A fictional player says so.
  if (pl.Usage.FictionalPlayer == 1) {
    nick.Caption = "Fictional Player";
    nick.ForeColor = White;
    nick.Visible = true;
  }
  // The branch for players outside the roster does not touch Visible, so this test hides a
  // nickname left from the player shown before.
  if (nick.Caption.size() < 3) nick.Visible = false;

  // 9. Team font.
  C("CITYLabel").FontName = teamOk ? name.FontName : "Arial";
  yearLabel.FontName = C("CITYLabel").FontName;

  // 10. and 11. Positions, with the kicking position corrected.
  std::string t = PositionText(pl);
  const std::string kicking = CorrectedKickingPosition(pl);
  // The name line uses the corrected position in either case; only writing it back depends on
  // store, and only when it differs from the trimmed field.
  if (store && kicking != Trim(pl.Id.SpecialTeamsPosition)) pl.Id.SpecialTeamsPosition = kicking;
  if (!kicking.empty()) t = RTrim(t) + " " + kicking;

  // 12. The name line.
  name.Caption = Trim(text + "  " + t);

  // 13. Team line.
  FormControl& city = C("CITYLabel");
  if (!onRoster) {
    city.Caption = "  Free Agent  ";
    city.ForeColor = Black;
    city.BackColor = White;
  } else {
    city.Caption = "  " + RTrim(teamRecord.LocationName) + "  ";
    if (Left(teamRecord.LocationName, 10) != Left(teamRecord.Nickname, 10))
      city.Caption = " " + Trim(teamRecord.LocationName) + " " + Trim(teamRecord.Nickname) + " ";
    city.BackColor = misc != nullptr ? misc->HomeBackColor : Black;
    city.ForeColor = name.ForeColor;
  }
  city.Left = name.Left;
  city.Top = name.Top + name.Height + 45;
  city.Visible = true;

  // 14. Original team.
  FormControl& original = C("OriginalTeamLabel");
  original.Caption.clear();
  original.Visible = false;
  const std::string origin = Trim(pl.Ratings.OriginalTeam);
  // A player on a roster shows his origin only when it differs from the team's abbreviation,
  // ignoring case; a free agent shows it whenever there is one.
  if (!origin.empty() && (!onRoster || UCase(origin) != UCase(Trim(teamRecord.Abbreviation)))) {
    original.Caption = " (" + origin + ") ";
    original.Visible = true;
  }

  // 15. The "Active" caption.
  C("ActiveCheck").Caption = pl.Id.CurrentInjury != 0 ? "Active (Injured)" : "Active";

  // 16. Injury.
  FormControl& injury = C("InjuryLabel");
  injury.Caption.clear();
  injury.Visible = false;
  const int games = pl.Id.CurrentInjury;
  if (games != 0) {
    if (games == 1) {
      const std::string word = InjuryWord(Trim(pl.Traits.InjuryKindLetter));
      injury.Caption = "  Injured: 1 Week(" + word + ")  ";
    } else {
      injury.Caption = "  Injured:" + Str(static_cast<long long>(games)) + " Weeks  ";
    }
    // From here each case overrides or extends the one before: an injured player with a line in
    // the running game reads Out instead of weeks, the body part is appended, and a suspension
    // finally replaces everything, body part included. The suspension is looked at only when
    // CurrentInjury is not 0.
    if (Session.GameSessionActive == "Y" && pl.GameLine.Games != 0) injury.Caption = "  Injured: Out  ";
    if (pl.Id.InjuryBodyPart != 0) {
      const std::string part = Formations.InjuryBodyParts[pl.Id.InjuryBodyPart];
      if (part.size() > 2) injury.Caption += " (" + UCase(Left(part, 1)) + Mid(part, 2) + ") ";
    }
    if (pl.Usage.SuspensionGames != 0) injury.Caption = " Suspended ";
    injury.Visible = true;
  }

  // 17. Age.
  FormControl& age = C("AGELabel");
  age.Visible = pl.Id.Age != 0;
  age.Caption = age.Visible ? "  Age: " + std::to_string(pl.Id.Age) + "  " : "";

  // 18. College.
  FormControl& college = C("CollegeLabel");
  const std::string school = Trim(pl.Usage.College);
  college.Visible = school.size() >= 2;
  college.Caption = "  " + school + "  ";
  if (UCase(school) == "NONE" || school.size() < 3) college.Visible = false;

  // 19. Height and weight.
  FormControl& hw = C("HeightWeightLabel");
  std::string size;
  if (pl.Usage.HeightFeet >= 1 && pl.Usage.HeightFeet <= 9 && pl.Usage.HeightInches < 12)
    size = std::to_string(pl.Usage.HeightFeet) + "-" + std::to_string(pl.Usage.HeightInches);
  if (pl.Usage.Weight >= 1 && pl.Usage.Weight <= 600) size += " " + Str(static_cast<long long>(pl.Usage.Weight));
  size = Trim(size);
  hw.Caption = "  " + size + "  ";
  hw.Visible = size.size() >= 2;

  // 20. Value or salary.
  FormControl& salary = C("SALARYLabel");
  // The stored figure is in thousands: 850 reads 850,000. With the salary rule on, the other field
  // is shown without scaling, and 0 there reads N/A.
  salary.Caption = " Value: " + Format(static_cast<double>(pl.Id.Salary) * 1000, "##,###,##0") + " ";
  if (LeagueRules.SalaryValue == 1)
    salary.Caption = pl.Usage.SalaryCopy == 0 ? " Salary: N/A "
                                              : " Salary: " + Format(pl.Usage.SalaryCopy, "##,###,##0") + " ";
  salary.Visible = true;

  // 21. Holder and long snapper.
  FormControl& special = C("SpecialLabel");
  std::string duties;
  if (pl.Id.Holder == 1) duties = " Holder ";
  if (pl.Id.LongSnapper == 1) duties += " Long Snapper ";
  special.Caption = " " + Trim(duties) + " ";
  special.Visible = pl.Id.Holder == 1 || pl.Id.LongSnapper == 1;
}

// Step 22: without a photo, the role picture with the number badge on it.
void RolePictureAndBadge(int s, int p) {
  PlayerWindowState& w = PlayerWindow;
  FormControl& photo = C("PlayerImage");
  FormControl& circle = C("IconShape", 1);
  FormControl& badge = C("IconLabel", 1);
  w.RolePicture.clear();
  w.BadgeText.clear();
  // A visible photo here means LoadPhoto succeeded, so the badge is hidden and both picture fields
  // stay empty.
  if (photo.Visible) {
    circle.Visible = false;
    badge.Visible = false;
    return;
  }
  PlayerRef pl = PlayerAt(s, p);
  const std::string role = ClassifyPlayerRoleOf(pl.Id, pl.Real);
  w.RolePicture = role.empty() ? std::string() : StockRolePicture(role);
  // An empty role shows neither picture nor badge, which copy this flag below. It is tested here
  // because StockRolePicture would answer an empty role with the generic picture.
  photo.Visible = !role.empty();
  const FormControl& border = C("PlayerNameBorder");
  circle.Shape = 3;
  circle.BorderWidth = static_cast<double>(RoundEven(circle.Height / 529.0 * 2));
  circle.Width = 0.67 * photo.Width;
  circle.Height = circle.Width;
  circle.BorderColor = border.BorderColor;
  circle.BackColor = border.BackColor;
  circle.Left = photo.Left + (photo.Width - circle.Width) / 2;
  circle.Top = photo.Top + (photo.Height - circle.Height) / 2;
  badge.Width = circle.Width;
  badge.Height = circle.Width * 32 / 35;
  badge.FontSize = badge.Height / 280 * 8;
  badge.ForeColor = C("NAMELABEL").ForeColor;
  badge.BackColor = border.BackColor;
  const int number = pl.Id.UniformNumber;
  badge.Caption = number == 0 ? "00" : number <= 99 ? std::to_string(number) : "";
  badge.Left = circle.Left;
  // Half the height would centre the badge; 0.375 sets it an eighth of its height lower, 80 for a
  // badge 640 high.
  badge.Top = circle.Top + circle.Height / 2 - 0.375 * badge.Height;
  circle.Visible = photo.Visible;
  badge.Visible = photo.Visible;
  w.BadgeText = badge.Visible ? badge.Caption : "";
  // The label comes forward after the circle so that the number lies on top of it.
  w.Controls.BringToFront("IconShape", 1);
  w.Controls.BringToFront("IconLabel", 1);
}

}  // namespace

std::string StockRolePicture(const std::string& role) {
  if (role == "QB") return "QbImage.png";
  if (role == "QB-RUN" || role == "QB-WR") return "RunningQbImage.png";
  if (role == "RB" || role == "QB-RB") return "RbImage.png";
  if (role == "WR" || role == "TE") return "WrImage.png";
  if (role == "OL") return "OLImage.png";
  if (role == "DL") return "DlImage.png";
  if (role == "LB") return "LbImage.png";
  if (role == "DB") return "DbImage.png";
  if (role == "K") return "KickerImage.png";
  if (role == "P") return "PunterImage.png";
  return "GenericImage.png";
}

void DisplayPlayerHeader() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p)) return;
  const int team = League.SlotTeamNumber[s];
  PlaceHeader(team);
  LoadPhoto(PlayerAt(s, p), p);
  // The texts belong to the slot selected on the team board, when there is one, and to the team
  // the window shows. These are the league's shared current values, and they stay changed after
  // the return, also when the check below ends the method early.
  League.CurrentPlayerIndex = TeamBoard.SelectedPlayerSlot >= 1 ? TeamBoard.SelectedPlayerSlot : p;
  if (PlayerWindow.ShownTeamSlot != 0) League.CurrentTeamSlot = PlayerWindow.ShownTeamSlot;
  C("PlayerImage").ToolTip.clear();
  const int s2 = League.CurrentTeamSlot, p2 = League.CurrentPlayerIndex;
  if (!PlayerInRange(s2, p2)) return;
  HeaderTexts(s2, p2, League.SlotTeamNumber[s2]);
  // Before the picture the window's own player is made current again; 0 means none is set and
  // leaves the value as it is.
  if (PlayerWindow.ShownPlayerIndex != 0) League.CurrentPlayerIndex = PlayerWindow.ShownPlayerIndex;
  if (PlayerWindow.ShownTeamSlot != 0) League.CurrentTeamSlot = PlayerWindow.ShownTeamSlot;
  if (PlayerInRange(League.CurrentTeamSlot, League.CurrentPlayerIndex))
    RolePictureAndBadge(League.CurrentTeamSlot, League.CurrentPlayerIndex);
}

}  // namespace gv
