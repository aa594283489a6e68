/*
 * Fills the player list of the card printing window, tracks which players are marked and prints
 * their cards, ten small or four large to a sheet. PlayerCardPrintActivate has to run first: it
 * resets the choices and builds the list from the roster grid. PlayerCardPrintCommand then asks
 * for confirmation and hands over to PrintRun, which sets the current player and statistics set in
 * League before each card is drawn. The two card painters read those shared fields instead of
 * taking the player as an argument. Positions on paper are absolute, so each painter moves the
 * printer's cursor and sets fonts as it goes.
 */
#include "players/PlayerCardPrint.h"

#include <algorithm>
#include <cmath>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"
#include "platform/PagePrinter.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"

namespace gv {

// Items and Marked run in parallel, one entry per listed roster row counted from 0.
// RosterWindow.RosterRowPlayers holds the player numbers for the same rows but counts from 1.
PlayerCardPrintState PlayerCardPrint;

namespace {

bool TeamSlotOk(int s) { return s >= 1 && s <= 4; }
// Player numbers are used directly as indexes into the League arrays, so 0, which stands for an
// empty or unreadable row, must be kept out.
bool PlayerOk(int p) { return p >= 1 && p <= 100; }

std::string WithoutBlanks(const std::string& s) { return Replace(s, " ", ""); }

// Underline is not touched here. PrintHeading switches it off after use, and PrintRun clears it at
// the start of a run.
void SetFont(PagePrinter& pr, const char* name, double size, bool bold, bool italic) {
  pr.Font.name = name;
  pr.Font.size = size;
  pr.Font.bold = bold;
  pr.Font.italic = italic;
}

void MoveTo(PagePrinter& pr, double x, double y) {
  pr.CurrentX = x;
  pr.CurrentY = y;
}

// A line of underscores as wide as the card, less three, in Arial 8 (bold and italic as set).
void PrintRule(PagePrinter& pr, double cardWidth) {
  // The font has to be set before the underscore is measured. It is not restored, so callers must
  // choose their font again before printing more text.
  pr.Font.name = "Arial";
  pr.Font.size = 8;
  const double underscore = pr.TextWidth("_");
  const long long count =
      underscore > 0 ? RoundEven(static_cast<double>(RoundEven(cardWidth)) / underscore - 3) : 0;
  // A card narrower than three underscores gives a negative count, which would turn into a huge
  // length when cast, so it is held at 0. As an example, width 3000 with an underscore of 90 gives
  // 33.3 - 3, rounded to 30 characters.
  pr.PrintText(std::string(static_cast<std::size_t>(std::max<long long>(0, count)), '_'), true);
}

double Ratio(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// A rating line of the ratings column: the label in bold, the value plain, a line end.
void PrintRating(PagePrinter& pr, double x, const std::string& label, long long value) {
  // The cursor is reset to the column for each line, because the ratings stand to the right of the
  // photo and not at the page margin. Labels bring their own trailing blanks, which line up the
  // values in the fixed-width font.
  pr.CurrentX = x;
  pr.Font.bold = true;
  pr.PrintText(label, false);
  pr.Font.bold = false;
  pr.PrintText(std::to_string(value), true);
}

void PrintHeading(PagePrinter& pr, double x, const std::string& heading) {
  pr.CurrentX = x;
  pr.Font.bold = true;
  pr.Font.underline = true;
  pr.PrintText(heading, true);
  pr.Font.underline = false;
}

void EmptyLine(PagePrinter& pr, double x) {
  pr.CurrentX = x;
  pr.NewLine();
}

// One number of a statistics row: at most n characters are printed, taken from the right of the
// value after k blanks are put in front. With decimal set, the value gets one decimal place;
// otherwise its fraction is cut off. Counts are held as double so that both kinds fit in one list.
struct Field {
  double value;
  int n, k;
  bool decimal = false;
};

// A statistics group: the header in bold, then the label in bold and the fields plain.
void PrintGroup(PagePrinter& pr, double x, const std::string& header, const std::string& label,
                std::initializer_list<Field> fields) {
  // Header and label start at the same x, so the header must begin with as many blanks as the
  // label and the column widths require. "Pass " is five characters, and its header opens with
  // five blanks before "Att", over a field three wide.
  pr.CurrentX = x;
  pr.Font.bold = true;
  pr.PrintText(header, true);
  pr.CurrentX = x;
  pr.PrintText(label, false);
  pr.Font.bold = false;
  std::string text;
  for (const Field& f : fields)
    text += f.decimal ? PrintCardDecimal(f.value, f.n, f.k) : PrintCardPadded(static_cast<long long>(f.value), f.n, f.k);
  pr.PrintText(text, true);
}

std::string CardName(int s, int p) {
  return Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]);
}

std::string TeamLine(int s) {
  return std::to_string(League.SlotTeam[s].SeasonYear) + " " + Trim(League.SlotTeam[s].LocationName);
}

// The photo painted over the football, scaled by the layout's rule; any failure leaves it out.
template <class Scale>
void PrintPhoto(PagePrinter& pr, const std::string& path, double x, double y, Scale scale) {
  // The size is read first, then the caller's scale changes w and h in place. It is checked again
  // afterwards because scaling can produce a zero or a value that is not finite. A photo that is
  // skipped leaves the football drawn beneath it visible.
  double w = 0, h = 0;
  if (path.empty() || !pr.PictureFileSize(path, w, h)) return;
  if (!(w > 0) || !(h > 0)) return;
  scale(w, h);
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
  pr.PaintPictureFile(path, x, y, w, h);
}

void PrintFootball(PagePrinter& pr, double x, double y, double factor) {
  double w = 0, h = 0;
  // A missing or empty stock picture is skipped without stopping the card. The factor enlarges
  // both sides alike.
  if (pr.StockPictureSize(PrintCardFootballPicture, w, h) && w > 0 && h > 0)
    pr.PaintStockPicture(PrintCardFootballPicture, x, y, factor * w, factor * h);
}

// Collects the marked players in list order. Entry i of Marked belongs to row i + 1, since row 0
// is unused. A marked row is passed over if it has no matching entry or its number is outside
// 1..100, so the painters can index League without checking again.
std::vector<int> ChosenSequence() {
  std::vector<int> chosen;
  const std::vector<int>& rows = RosterWindow.RosterRowPlayers;
  for (std::size_t i = 0; i < PlayerCardPrint.Marked.size(); ++i)
    if (PlayerCardPrint.Marked[i] && i + 1 < rows.size() && PlayerOk(rows[i + 1])) chosen.push_back(rows[i + 1]);
  return chosen;
}

// ---- Small cards ----

void PrintSmallCard(PagePrinter& pr, double L, double T, double W, double H) {
  // Works on the current team slot, player and statistics set, which PrintRun must have set. L, T,
  // W and H give the card's place and size on the page, while most offsets inside it are fixed
  // distances.
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerSeasonStats& st = League.SlotPlayerStats[League.CurrentStatSet][s][p];

  SetFont(pr, "Arial", 12, true, true);
  MoveTo(pr, L, T);
  pr.PrintText(CardName(s, p), true);

  pr.Font.size = 8;
  MoveTo(pr, L, T + 85);
  PrintRule(pr, W);

  // The football goes down before the photo, which is painted over it at the same place.
  PrintFootball(pr, L, T + 325, 1);
  const std::string photoName = Trim(League.SlotPlayerRatings[s][p].PhotoFile);
  // A photo name ending in "_.JPEG", with exactly this case, is skipped, and so is a file of 10
  // bytes or less. The football is then the picture.
  if (Right(photoName, 6) != "_.JPEG" && PlayerCardPhotoSize(Folders.PlayerPhotoFolder, photoName) > 10) {
    PrintPhoto(pr, PlayerCardPhotoPath(Folders.PlayerPhotoFolder, photoName), L, T + 325, [](double& w, double& h) {
      // Three proportional steps whose order matters: enlarge to at least 1790 high, limit to 1890
      // high, then limit to 1490 wide. A picture 2000 wide and 1000 high becomes 3580 by 1790, and
      // the width limit then brings it to about 1490 by 745, so the width has the last word.
      if (h < 1790) {
        const double f = 1790 / h;
        w *= f, h *= f;
      }
      if (h > 1890) {
        const double f = 1890 / (h + 1);
        w *= f, h *= f;
      }
      if (w > 1490) {
        const double f = 1490 / (w + 1);
        w *= f, h *= f;
      }
    });
  }

  pr.Font.name = "Courier New";
  pr.Font.size = 10;
  // Measured after the font change, since the first rating line has to clear one line of this font
  // under the name.
  const double h10 = pr.TextHeight("Ag");
  const double x = L + 0.49 * W;
  MoveTo(pr, x, T + h10 + 75);
  if (id.Age != 0) PrintRating(pr, x, "Age ", id.Age);
  const std::string off = WithoutBlanks(id.OffensePosition), def = WithoutBlanks(id.DefensePosition);
  // Blocking ratings are printed for offensive positions other than exactly WR and QB. A combined
  // code such as "TE-WR" is not equal to either and gets them.
  if (!off.empty() && off != "WR" && off != "QB") {
    PrintHeading(pr, x, "Block");
    PrintRating(pr, x, "Run  ", id.RunBlockingBase);
    PrintRating(pr, x, "Pass ", id.PassBlockingBase);
  }
  if (!def.empty()) {
    PrintHeading(pr, x, "Defense");
    PrintRating(pr, x, "Run  ", id.RunDefenseBase);
    PrintRating(pr, x, "Pass ", id.PassDefenseBase);
    PrintRating(pr, x, "Rush ", id.PassRushBase);
  }
  EmptyLine(pr, x);
  EmptyLine(pr, x);

  pr.Font.name = "Courier New";
  pr.Font.size = 10;
  const double Lp = L - 5;
  // The statistics start at a fixed 43 percent of the card height, however long the ratings column
  // above turned out to be.
  MoveTo(pr, Lp, T + 0.43 * H);
  // Budget for the groups below, two for each one printed, header and values. Passing, rushing and
  // receiving do not add to it. A defender with interceptions, both kinds of returns and punts
  // reaches 10, so the kicking group, last in line, is left out.
  int count = 0;
  if (st.PassAttempts > 0)
    PrintGroup(pr, Lp, "     Att Cmp  Yds In Td", "Pass ",
               {{double(st.PassAttempts), 3, 5}, {double(st.PassCompletions), 4, 5}, {double(st.PassYards), 5, 5},
                {double(st.PassInterceptions), 3, 5}, {double(st.PassTouchdowns), 3, 5}});
  if (st.RushAttempts > 0)
    PrintGroup(pr, Lp, "     Att  Yds  Avg Td", " Run ",
               {{double(st.RushAttempts), 3, 5}, {double(st.RushYards), 5, 5},
                {Ratio(st.RushYards, st.RushAttempts), 5, 5, true}, {double(st.RushTouchdowns), 3, 4}});
  if (st.Receptions != 0)
    PrintGroup(pr, Lp, "      No  Yds  Ave Td", " Rec ",
               {{double(st.Receptions), 3, 3}, {double(st.ReceivingYards), 5, 3},
                {Ratio(st.ReceivingYards, st.Receptions), 5, 4, true}, {double(st.ReceivingTouchdowns), 3, 3}});
  const bool defense = !def.empty();
  if (defense) {
    PrintGroup(pr, Lp, "     Tkl Sk St Df Hu", " Def ",
               {{double(st.Tackles), 3, 3}, {double(st.Sacks), 3, 3}, {double(st.Stuffs), 3, 3},
                {double(st.PassesDeflected), 3, 3}, {double(st.Hurries), 3, 3}});
    count += 2;
  }
  // Interceptions made are shown just for players with a defensive position; an offensive player
  // who has some does not get this group.
  if (defense && st.Interceptions != 0) {
    PrintGroup(pr, Lp, "      No  Yds  Ave Td", " Int ",
               {{double(st.Interceptions), 3, 3}, {double(st.InterceptionYards), 5, 3},
                {Ratio(st.InterceptionYards, st.Interceptions), 5, 4, true},
                {double(st.InterceptionTouchdowns), 3, 3}});
    count += 2;
  }
  if (count < 10 && st.KickReturns != 0) {
    PrintGroup(pr, Lp, "      No  Yds  Ave Td", "KRet ",
               {{double(st.KickReturns), 3, 3}, {double(st.KickReturnYards), 5, 3},
                {Ratio(st.KickReturnYards, st.KickReturns), 5, 4, true}, {double(st.KickReturnTouchdowns), 3, 3}});
    count += 2;
  }
  if (count < 10 && st.PuntReturns != 0) {
    PrintGroup(pr, Lp, "      No  Yds  Ave Td", "PRet ",
               {{double(st.PuntReturns), 3, 3}, {double(st.PuntReturnYards), 5, 3},
                {Ratio(st.PuntReturnYards, st.PuntReturns), 5, 4, true}, {double(st.PuntReturnTouchdowns), 3, 4}});
    count += 2;
  }
  if (count < 10 && st.Punts != 0) {
    PrintGroup(pr, Lp, "      No  Yds  Ave Lg", "Punt ",
               {{double(st.Punts), 3, 3}, {double(st.PuntYards), 5, 3}, {Ratio(st.PuntYards, st.Punts), 5, 4, true},
                {double(st.PuntLong), 3, 3}});
    count += 2;
  }
  if (count < 10 && st.FieldGoalsAttempted != 0) {
    // Points are worked out here as three per field goal plus one per extra point: 20 field goals
    // and 30 extra points give 90.
    PrintGroup(pr, Lp, "      FG XP PTS", "Kick ",
               {{double(st.FieldGoalsMade), 3, 3}, {double(st.ExtraPointsMade), 3, 3},
                {3.0 * st.FieldGoalsMade + st.ExtraPointsMade, 4, 3}});
    count += 2;
  }

  std::string positions;
  // Joins the codes that are not empty with single blanks. The separator is added before a code
  // and not after, so no blank trails and the centring below stays exact.
  for (const std::string& code : {id.OffensePosition, id.DefensePosition, id.SpecialTeamsPosition}) {
    const std::string c = WithoutBlanks(code);
    if (c.empty()) continue;
    if (!positions.empty()) positions += " ";
    positions += c;
  }
  SetFont(pr, "Arial", 12, true, true);
  // TextWidth depends on the current font, so the font is set first and half the text's width is
  // taken off the card's middle. This footer is measured up from the card's bottom edge, apart
  // from the statistics above it.
  MoveTo(pr, Lp + W / 2 - pr.TextWidth(positions) / 2 - 1, T + H - 800);
  pr.PrintText(positions, true);
  SetFont(pr, "Arial", 8, false, false);
  MoveTo(pr, Lp, T + H - 650);
  PrintRule(pr, W);
  // PrintRule has left the font at Arial 8, so the size for the team line must be set before it is
  // measured.
  SetFont(pr, "Arial", 12, true, true);
  const std::string team = TeamLine(s);
  MoveTo(pr, Lp + W / 2 - pr.TextWidth(team) / 2, T + H - 475);
  pr.PrintText(team, true);
}

// ---- Large cards ----

void PrintProductPicture(PagePrinter& pr, double centreX, double bottom) {
  double w = 0, h = 0;
  if (!pr.StockPictureSize(PrintCardProductPicture, w, h)) return;
  // Half the size of the main window's product picture as laid out; its natural size before
  // the main window has been laid out.
  if (WindowLook.ProductPictureWidth > 0 && WindowLook.ProductPictureHeight > 0) {
    w = WindowLook.ProductPictureWidth;
    h = WindowLook.ProductPictureHeight;
  }
  w /= 2, h /= 2;
  // The caller gives the picture's middle and its lower edge, so the upper left corner is worked
  // out from the halved size.
  if (w > 0 && h > 0) pr.PaintStockPicture(PrintCardProductPicture, centreX - w / 2, bottom - h, w, h);
}

void PrintLargeCard(PagePrinter& pr, double L, double T, double W, double H) {
  // Takes player, team and statistics set from League in the same way as the small card, and adds
  // traits, percentages, long gains and the product picture.
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerSeasonStats& st = League.SlotPlayerStats[League.CurrentStatSet][s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];

  SetFont(pr, "Arial", 18, true, true);
  std::string name = CardName(s, p);
  // Str adds a blank of its own before the number, so two blanks separate the name from it. A
  // number of 0 means none and is left out.
  if (id.UniformNumber != 0) name += " " + Str(static_cast<long long>(id.UniformNumber));
  MoveTo(pr, L, T);
  pr.PrintText(name, false);

  const std::string off = WithoutBlanks(id.OffensePosition), def = WithoutBlanks(id.DefensePosition);
  // The codes are run together without a separator here, unlike on the small card. The same text
  // is used at the top right and again near the bottom.
  const std::string positions = off + def + WithoutBlanks(id.SpecialTeamsPosition);
  MoveTo(pr, L + W - pr.TextWidth(positions) - 400, T);
  pr.PrintText(positions, false);

  SetFont(pr, "Arial", 8, false, false);
  MoveTo(pr, L, T + 290);
  PrintRule(pr, pr.PageWidth() / 2);

  SetFont(pr, "Arial", 18, true, true);
  // Taken while the 18 point font is set. Both the football and the photo are placed below the
  // name by this height, so the measurement cannot move past the font change further down.
  const double h18 = pr.TextHeight("Ag");
  PrintFootball(pr, L, T + h18 + 255, 1.5);
  const std::string photoName = Trim(League.SlotPlayerRatings[s][p].PhotoFile);
  // The threshold of 51 bytes is higher than the small card's, and names ending in "_.JPEG" are
  // not singled out.
  if (PlayerCardPhotoSize(Folders.PlayerPhotoFolder, photoName) >= 51) {
    PrintPhoto(pr, PlayerCardPhotoPath(Folders.PlayerPhotoFolder, photoName), L, T + h18 + 75,
               [](double& w, double& h) {
                 // The height limit comes before the enlargement. A photo 2500 high shrinks to
                 // about 1889 and is then printed about 2834 high. A smaller one is enlarged by
                 // half without the first step, and the width has no limit of its own.
                 if (h > 1890) {
                   const double f = 1890 / (h + 1);
                   w *= f, h *= f;
                 }
                 w *= 1.5, h *= 1.5;
               });
  }

  pr.Font.name = "Courier New";
  pr.Font.size = 10;
  const double h10 = pr.TextHeight("Ag");
  const double x = L + 0.47 * W;
  MoveTo(pr, x, T + h10 + 240);
  if (id.Age != 0) PrintRating(pr, x, "Age ", id.Age);
  if (!off.empty() && off != "WR" && off != "QB") {
    PrintRating(pr, x, "Run Block  ", id.RunBlockingBase);
    PrintRating(pr, x, "Pass Block ", id.PassBlockingBase);
    EmptyLine(pr, x);
  }
  if (!def.empty()) {
    PrintRating(pr, x, "Run Defense  ", id.RunDefenseBase);
    PrintRating(pr, x, "Pass Defense ", id.PassDefenseBase);
    PrintRating(pr, x, "Pass Rush    ", id.PassRushBase);
    // The overall figure is the plain sum of the three defensive ratings: 4, 5 and 3 print as 12.
    PrintRating(pr, x, "Defense      ", id.RunDefenseBase + id.PassDefenseBase + id.PassRushBase);
    EmptyLine(pr, x);
  }
  PrintRating(pr, x, "Durability   ", traits.Durability);
  EmptyLine(pr, x);
  // These two traits are shown for exactly RB and RB-WR; other combined codes do not get them.
  if (off == "RB" || off == "RB-WR") {
    PrintRating(pr, x, "Short Yardage ", traits.ShortYardage);
    PrintRating(pr, x, "Breakaway     ", traits.Breakaway);
  }
  EmptyLine(pr, x);
  EmptyLine(pr, x);

  pr.Font.name = "Courier New";
  pr.Font.size = 10;
  const double Lp = L - 5;
  MoveTo(pr, Lp, T + 0.43 * H);
  // Same budget of 10 as on the small card. The blank line after each offensive group is not
  // counted in it.
  int count = 0;
  if (st.PassAttempts > 0) {
    // The passer rating comes back through PlayerSummary.ComputedStatValue and not as a return
    // value, so this call has to come before the field list below reads it.
    ComputePasserRating();
    const double a = st.PassAttempts;
    PrintGroup(pr, Lp, "     Att Cmp  Cmp%  Yds Int  Int% Td   Td%  Rate", "Pass ",
               {{a, 3, 5},
                {double(st.PassCompletions), 4, 5},
                {100 * Ratio(st.PassCompletions, a), 6, 5, true},
                {double(st.PassYards), 5, 5},
                {double(st.PassInterceptions), 4, 5},
                {100 * Ratio(st.PassInterceptions, a), 6, 5, true},
                {double(st.PassTouchdowns), 3, 5},
                {100 * Ratio(st.PassTouchdowns, a), 6, 5, true},
                {PlayerSummary.ComputedStatValue, 6, 5, true}});
    EmptyLine(pr, Lp);
  }
  if (st.RushAttempts > 0) {
    PrintGroup(pr, Lp, "         Att  Yds  Ave Lg Td", " Rushing ",
               {{double(st.RushAttempts), 3, 5}, {double(st.RushYards), 5, 5},
                {Ratio(st.RushYards, st.RushAttempts), 5, 5, true}, {double(st.RushLong), 3, 4},
                {double(st.RushTouchdowns), 3, 4}});
    EmptyLine(pr, Lp);
  }
  if (st.Receptions != 0) {
    PrintGroup(pr, Lp, "            No Drop  Yds  Ave Lg Td", " Receiving ",
               {{double(st.Receptions), 3, 3}, {double(st.Drops), 5, 3}, {double(st.ReceivingYards), 5, 3},
                {Ratio(st.ReceivingYards, st.Receptions), 5, 4, true}, {double(st.ReceivingLong), 3, 3},
                {double(st.ReceivingTouchdowns), 3, 3}});
    EmptyLine(pr, Lp);
  }
  const bool defense = !def.empty();
  if (defense) {
    PrintGroup(pr, Lp, "         Tkl Sk St Df Hu", " Defense ",
               {{double(st.Tackles), 3, 3}, {double(st.Sacks), 3, 3}, {double(st.Stuffs), 3, 3},
                {double(st.PassesDeflected), 3, 3}, {double(st.Hurries), 3, 3}});
    count += 2;
  }
  if (defense && st.Interceptions != 0) {
    PrintGroup(pr, Lp, "                No  Yds  Ave  Lg Td", " Interceptions ",
               {{double(st.Interceptions), 3, 3}, {double(st.InterceptionYards), 6, 3},
                {Ratio(st.InterceptionYards, st.Interceptions), 5, 4, true}, {double(st.InterceptionLong), 4, 4},
                {double(st.InterceptionTouchdowns), 3, 3}});
    count += 2;
  }
  if (count < 10 && st.KickReturns != 0) {
    PrintGroup(pr, Lp, "              No  Yds  Ave  Lg TD", "Kick Returns ",
               {{double(st.KickReturns), 3, 3}, {double(st.KickReturnYards), 5, 3},
                {Ratio(st.KickReturnYards, st.KickReturns), 5, 4, true}, {double(st.KickReturnLong), 4, 3},
                {double(st.KickReturnTouchdowns), 3, 3}});
    count += 2;
  }
  if (count < 10 && st.PuntReturns != 0) {
    PrintGroup(pr, Lp, "              No  Yds  Ave  Lg TD", "Punt Returns ",
               {{double(st.PuntReturns), 3, 3}, {double(st.PuntReturnYards), 5, 3},
                {Ratio(st.PuntReturnYards, st.PuntReturns), 5, 4, true}, {double(st.PuntReturnLong), 4, 3},
                {double(st.PuntReturnTouchdowns), 3, 4}});
    count += 2;
  }
  if (count < 10 && st.Punts != 0) {
    PrintGroup(pr, Lp, "         No  Yds  Ave Lg", "Punting ",
               {{double(st.Punts), 3, 3}, {double(st.PuntYards), 5, 3}, {Ratio(st.PuntYards, st.Punts), 5, 4, true},
                {double(st.PuntLong), 3, 3}});
    count += 2;
  }
  if (count < 10 && st.FieldGoalsAttempted != 0) {
    // Kicks are shown with attempts and percentages. A kicker without extra point attempts gets
    // 0.0 there, because Ratio returns 0 for an empty denominator. The group depends on field goal
    // attempts alone, so extra points without one do not bring it up.
    PrintGroup(pr, Lp, "         FGA FGM   FG% XPA XPM   XP% PTS", "Kicking ",
               {{double(st.FieldGoalsAttempted), 4, 3},
                {double(st.FieldGoalsMade), 4, 3},
                {100 * Ratio(st.FieldGoalsMade, st.FieldGoalsAttempted), 6, 4, true},
                {double(st.ExtraPointsAttempted), 4, 3},
                {double(st.ExtraPointsMade), 4, 3},
                {100 * Ratio(st.ExtraPointsMade, st.ExtraPointsAttempted), 6, 4, true},
                {3.0 * st.FieldGoalsMade + st.ExtraPointsMade, 4, 3}});
    count += 2;
  }

  SetFont(pr, "Arial", 12, true, true);
  // The footer is placed upward from the bottom edge: positions, rule, team, second rule, then the
  // product picture with its lower edge 475 above the end of the card. Changing one font size or
  // offset may make neighbours overlap.
  MoveTo(pr, Lp + W / 2 - pr.TextWidth(positions) / 2 - 1, T + H - 2250);
  pr.PrintText(positions, true);
  SetFont(pr, "Arial", 8, false, false);
  MoveTo(pr, Lp, T + H - 2000);
  PrintRule(pr, W);
  SetFont(pr, "Arial", 18, true, true);
  const std::string team = TeamLine(s);
  MoveTo(pr, Lp + W / 2 - pr.TextWidth(team) / 2, T + H - 1725);
  pr.PrintText(team, true);
  SetFont(pr, "Arial", 8, false, false);
  MoveTo(pr, Lp, T + H - 1400);
  PrintRule(pr, W);
  PrintProductPicture(pr, Lp + W / 2, T + H - 475);
}

// The steps both layouts share: the chosen players, the font, the statistics set; then each
// card at its place, a document ended after every full sheet and after the last card.
bool PrintRun(PagePrinter& pr, bool large) {
  const std::vector<int> chosen = ChosenSequence();
  // Checked before the run is started, so an invalid team slot leaves the printer untouched and
  // the painters do not index League with it.
  if (!TeamSlotOk(League.CurrentTeamSlot)) return false;
  if (!pr.StartRun("Player Cards")) return false;
  pr.Font.name = "Arial";
  pr.Font.underline = false;
  // StatChoice counts from 0 and the statistics sets from 1. This and CurrentPlayerIndex are
  // changed in League and not put back, so after a run they still hold the last values used.
  League.CurrentStatSet = PlayerCardPrint.StatChoice + 1;
  // The orientation must be set before the page is measured, because all card sizes below are
  // shares of that width and height. Small cards print landscape and large ones portrait.
  pr.SetLandscape(!large);
  const double pageW = pr.PageWidth(), pageH = pr.PageHeight();
  const int perSheet = large ? 4 : 10;
  const int n = static_cast<int>(chosen.size());
  bool ok = true;
  for (int c = 1; c <= n; ++c) {
    League.CurrentPlayerIndex = chosen[static_cast<std::size_t>(c - 1)];
    pr.Font.name = "Arial";
    // The place on the sheet counts from 1 and starts over on each sheet: large card 5 has place
    // 1, and small card 12 has place 2.
    const int place = (c - 1) % perSheet + 1;
    if (large) {
      const double W = pageW / 2, H = pageH / 2;
      // Odd cards go left and even ones right. This works with the running number because a sheet
      // holds an even number of large cards.
      const double L = c % 2 == 1 ? 1 : W + 1;
      const double T = place <= 2 ? 1 : H + 1;
      PrintLargeCard(pr, L, T, W, H);
    } else {
      // Five cards of 2/11 and two margins of 1/22 fill the width exactly, and two rows of 7/17
      // with two margins of 3/34 fill the height. The 50 taken off N moves both rows up a little.
      const double W = pageW * 2 / 11, H = pageH * 7 / 17, M = pageW / 22, N = pageH * 3 / 34 - 50;
      // The column comes from the running number, which is allowed because ten cards are two full
      // rows of five. Card 7 lands in the second column, and its place of 7 puts it in the lower
      // row.
      const double L = M + ((c - 1) % 5) * W + 1;
      const double T = place <= 5 ? N + 1 : N + H + 1;
      PrintSmallCard(pr, L, T, W, H);
    }
    // Thirteen small cards end a document after card 10 and another after card 13. When the last
    // card also fills its sheet, the single test keeps an empty document from following.
    if (c % perSheet == 0 || c == n) {
      // EndDocument stands first so that it runs even after an earlier sheet has failed; one
      // failure still makes the whole run return false.
      ok = pr.EndDocument() && ok;
      if (!large) pr.SetLandscape(true);
    }
  }
  return ok;
}

}  // namespace

// Puts k blanks before the number and keeps the last n characters. The value 12 with n 3 and k 5
// gives " 12". The result is shorter than n if blanks and digits together do not reach it: 7 with
// n 5 and k 3 is four characters. A number with more than n digits keeps its last ones, so n must
// suit the largest value expected.
std::string PrintCardPadded(long long value, int n, int k) {
  const std::string text = std::string(static_cast<std::size_t>(std::max(0, k)), ' ') + std::to_string(value);
  return text.size() > static_cast<std::size_t>(n) ? text.substr(text.size() - static_cast<std::size_t>(n)) : text;
}

// Same rule for a value with one decimal place: 4.5 with n 5 and k 4 becomes "  4.5". The point
// and the decimal count towards n.
std::string PrintCardDecimal(double value, int n, int k) {
  const std::string text = std::string(static_cast<std::size_t>(std::max(0, k)), ' ') + Format(value, "0.0");
  return text.size() > static_cast<std::size_t>(n) ? text.substr(text.size() - static_cast<std::size_t>(n)) : text;
}

std::string PlayerCardPhotoPath(const std::string& photoFolder, const std::string& photoName) {
  const std::string name = Trim(photoName);
  // A photo name is a bare file name in the photo folder: nothing that climbs or leaves it.
  if (name.empty() || name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos)
    return "";
  // The name is appended directly, so the folder has to end in its own separator. An empty result
  // means the name was refused.
  return photoFolder + name;
}

// Returns 0 for everything that cannot be used: a refused name, another extension, a folder with
// that name, or a file whose length cannot be read. Callers compare the size with their own
// minimum and need no separate error check.
long long PlayerCardPhotoSize(const std::string& photoFolder, const std::string& photoName) {
  const std::string path = PlayerCardPhotoPath(photoFolder, photoName);
  if (path.empty()) return 0;
  const std::string ending = UCase(Right(Trim(photoName), 4));
  if (!IsOneOf(ending, {".JPG", ".BMP", ".WMF", ".GIF", "JPEG"})) return 0;
  if (FolderExists(path)) return 0;
  const int64_t length = FileLength(path);
  return length > 0 ? length : 0;
}

// Prepares the window: first statistics set, titles for the current team, the stored card size,
// then the list. An invalid team slot gives an empty location in the titles. Choosing the option
// also saves the program settings, so opening the window writes them as well.
void PlayerCardPrintActivate() {
  PlayerCardPrintState& w = PlayerCardPrint;
  w.StatChoice = 0;
  const int s = League.CurrentTeamSlot;
  const std::string location = TeamSlotOk(s) ? Trim(League.SlotTeam[s].LocationName) : std::string();
  w.TeamLabel = "  " + location + " Player Cards  ";
  w.Caption = "Print player cards for " + location;
  // The choice in memory, never re-read from the settings file, so no change still waiting
  // to be saved is lost.
  PlayerCardPrintChooseOption(std::min<int>(ProgramSettings.PlayerCardOption, 1));
  PlayerCardPrintDisplayRoster();
}

void PlayerCardPrintDisplayRoster() {
  PlayerCardPrintState& w = PlayerCardPrint;
  w.Items.clear();
  w.Marked.clear();
  // Grid row 0 is not a player row, so at most Rows() - 1 can be listed. The inner max keeps the
  // upper limit from falling below the lower one for an empty grid, which std::clamp does not
  // allow.
  const int rows = std::clamp(RosterWindow.RosterRowCount, 0, std::max(0, RosterWindow.Grid.Rows() - 1));
  // One entry more than there are rows, so that grid row r can be used as the index directly;
  // entry 0 stays 0.
  RosterWindow.RosterRowPlayers.assign(static_cast<std::size_t>(rows) + 1, 0);
  const int s = League.CurrentTeamSlot;
  for (int r = 1; r <= rows; ++r) {
    const int p = static_cast<int>(Val(RosterWindow.Grid.Text(r, 0)));
    RosterWindow.RosterRowPlayers[static_cast<std::size_t>(r)] = p;
    // A row without a valid player still adds an empty item. Leaving it out would shift Items and
    // Marked against the grid rows, and marks would select the wrong players.
    w.Items.push_back(TeamSlotOk(s) && PlayerOk(p) ? RTrim(League.SlotPlayerIds[s][p].FullName) : std::string());
    w.Marked.push_back(false);
  }
}

void PlayerCardPrintChooseOption(int option) {
  // Option 1 means large cards, and other values fall back to 0, small cards. The choice is kept
  // in the window state and in the settings, and it is saved at once.
  PlayerCardPrint.CardOption = option == 1 ? 1 : 0;
  ProgramSettings.PlayerCardOption = static_cast<uint8_t>(PlayerCardPrint.CardOption);
  SaveProgramSettings();
}

// Assigning by the size of Items also brings Marked back to the right length.
void PlayerCardPrintMarkAll(bool marked) { PlayerCardPrint.Marked.assign(PlayerCardPrint.Items.size(), marked); }

void PlayerCardPrintInvert() {
  for (std::size_t i = 0; i < PlayerCardPrint.Marked.size(); ++i) PlayerCardPrint.Marked[i] = !PlayerCardPrint.Marked[i];
}

// Nothing is sent to the printer until at least one player is marked and the question is answered
// with yes. The number in the question counts marks, before ChosenSequence has tested the player
// numbers.
void PlayerCardPrintCommand() {
  const long marked = std::count(PlayerCardPrint.Marked.begin(), PlayerCardPrint.Marked.end(), true);
  if (marked == 0) {
    const std::string text = "No players have been selected to print!";
    ShowMessage(text, text, MsgButtons::Ok);
    return;
  }
  const bool large = PlayerCardPrint.CardOption == 1;
  const std::string question = "Print " + std::to_string(marked) + " " + (large ? "large" : "small") + " cards?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  // The printer is fetched after the confirmation and passed down, so the two print functions work
  // with whatever PagePrinter they are handed.
  PagePrinter& printer = Services().printer->Pages();
  const bool ok = large ? PlayerCardPrintLarge(printer) : PlayerCardPrintSmall(printer);
  const std::string done = ok ? "Printing Complete!" : "Printing failed!";
  ShowMessage(done, done, MsgButtons::Ok);
}

bool PlayerCardPrintSmall(PagePrinter& printer) { return PrintRun(printer, false); }
bool PlayerCardPrintLarge(PagePrinter& printer) { return PrintRun(printer, true); }

}  // namespace gv
