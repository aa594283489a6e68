/*
 * Turns a player's ratings and statistics, passed in as plain values, into the text of one card,
 * picks its photo and works out where the card box and its parts go. Padded numbers come from Str
 * with a blank in front, and CardColumn drops that blank when a column is too tight. For the
 * statistics table, CardTableFor picks the kind, and CardTableHeader and CardTableRow must then
 * get that same kind so that headings stand over their columns. No state is kept between calls,
 * and ChooseCardPhoto is the one place that looks at files on disk.
 */
#include "players/PlayerCardContent.h"

#include "league/PasserRating.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace gv {
namespace {

std::string Plain(long long n) { return std::to_string(n); }

// Str leaves a blank where a minus sign would stand, so 6.5 arrives as " 6.5"; the blank is cut
// here for places such as the badge that want the bare number.
std::string PlainReal(double x) {
  std::string s = Str(x);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

// A zero denominator gives 0, so a player without attempts shows 0.0 instead of a division result
// that cannot be printed.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// Strips spaces at both ends but leaves tabs and line breaks alone. Text made of spaces alone must
// return early, because the substring below needs a valid first position.
std::string TrimBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A rating part of the lower ratings line: padded value + star up to 10, "10+" above.
std::string RatingPart(const std::string& label, int value, const std::string& star, bool starOnTop) {
  if (value >= 11) return label + " 10+" + (starOnTop ? star : std::string());
  return label + " " + Str(static_cast<long long>(value)) + star;
}

}  // namespace

std::string CardColumn(const std::string& text, int width) {
  std::string t = text;
  // A one-digit count fills a two-wide column as " 5". With 12 the padded form " 12" is three
  // long, so the blank goes and "12" fits. A text that is still too long after this passes on at
  // its full length.
  if (static_cast<int>(t.size()) > width && !t.empty() && t[0] == ' ') t.erase(0, 1);
  return RightJustify(t, width);
}

// The headline figure is the mean of run and pass blocking: 6 and 7 give 6.5. The "10+" form
// starts at a sum of 21, the first whole sum whose mean is above 10; a sum of 20 still prints as
// 10.
CardRatingsText CardBlockerRatings(int run, int pass, const std::string& star) {
  CardRatingsText out;
  const int sum = run + pass;
  std::string upper = sum >= 21 ? std::string("Blocking: 10+") : "Blocking: " + Str(sum / 2.0);
  upper += CardLineBreak;
  // The "Run " label then a padded value: "Run  6"; "Run 10+" carries no star.
  const std::string lower = RatingPart("Run", run, star, false) + RatingPart("  Pass", pass, star, false);
  // The upper part already ends in a line break, so this second one leaves an empty line between
  // the headline and the two part ratings.
  out.Block = upper + CardLineBreak + lower;
  out.Badge = sum >= 21 ? std::string("10+") : PlainReal(sum / 2.0);
  return out;
}

// The grade is shown as a number up to 10 and as "10+" from 11 on. Unlike the blocking card, the
// star stays on a part that reads "10+". The badge carries the grade without a star.
CardRatingsText CardDefenderRatings(int grade, int run, int pass, int rush, const std::string& star) {
  CardRatingsText out;
  std::string upper = grade >= 11 ? "Defense 10+" + star : "Defense" + Str(static_cast<long long>(grade)) + star;
  upper += CardLineBreak;
  std::string lower;
  if (run > 0) lower += RatingPart("Run", run, star, true);
  if (pass > 0) lower += RatingPart("  Pass", pass, star, true);
  if (rush > 0) lower += RatingPart("  Rush", rush, star, true);
  out.Block = upper + CardLineBreak + lower;
  out.Badge = grade >= 11 ? std::string("10+") : Plain(grade);
  return out;
}

// An age of 0 means unknown and is left out, while durability is printed in every case. A trend of
// "e" adds a plus and "c" a minus; other values add no mark.
std::string CardAgeDurabilityLine(int age, int durability, const std::string& trend) {
  std::string line;
  if (age != 0) line = "Age: " + Plain(age);
  line += "  Dur:" + Str(static_cast<long long>(durability));
  if (trend == "e") line += "+";
  if (trend == "c") line += "-";
  return line;
}

std::string CardHeightWeightLine(int feet, int inches, int weight) {
  if (feet < 1 || feet > 9 || inches < 0 || inches > 11) return {};
  std::string line = Plain(feet) + "-" + Plain(inches);
  // A weight outside 1..600 is dropped but the height stays. The two blanks in "6-2  215" are the
  // one written here and the one that Str supplies.
  if (weight >= 1 && weight <= 600) line += " " + Str(static_cast<long long>(weight));
  return TrimBlanks(line);
}

std::string CardPasserHeader(bool attemptsFirst) {
  return attemptsFirst ? "   Att Cmp  Yds Td In  Sk  Rate" : "   Cmp Att  Yds Td In  Sk  Rate";
}

std::string CardPasserRow(const std::string& rowLabel, int completions, int attempts, int yards, int touchdowns,
                          int interceptions, int sacked, double rating, bool attemptsFirst) {
  // Each number gets a fixed width of 3, 3, 4, 2, 2, 3 and 5 characters, with one blank between
  // columns. These match the headings of CardPasserHeader after a three-character row label, so a
  // width changed here must be changed there too.
  auto count = [](int n, int w) { return CardColumn(Str(static_cast<long long>(n)), w); };
  // The same flag must be given to CardPasserHeader, or completions would stand under the attempts
  // heading.
  const int first = attemptsFirst ? attempts : completions;
  const int second = attemptsFirst ? completions : attempts;
  return rowLabel + count(first, 3) + " " + count(second, 3) + " " + count(yards, 4) + " " + count(touchdowns, 2) +
         " " + count(interceptions, 2) + " " + count(sacked, 3) + " " + CardColumn(Format(rating, "##0.0"), 5);
}

std::string CardPasserBadge(double rating) { return "Pass " + Format(rating, "##0.0"); }

std::string CardCareerLine(bool defensive, const std::string& slotLabel, const CardCareerTotals& t) {
  auto padded = [](int n) { return Str(static_cast<long long>(n)); };
  if (defensive) {
    std::string line = "Career:";
    if (t.Tackles > 0) line += " " + padded(t.Tackles) + " Tk, ";
    if (t.Sacks > 0) line += padded(t.Sacks) + " Sk, ";
    if (t.Interceptions > 0) line += padded(t.Interceptions) + " Int, ";
    // Each part ends in a comma and a blank, so the last one has to be cleaned up. With 512
    // tackles and 20 sacks the text ends in "20 Sk, "; trimming removes the blank, and the next
    // step removes the comma. The trim must come first, since the comma is looked for at the very
    // end. With no totals the line is just "Career:".
    line = TrimBlanks(line);
    if (!line.empty() && line.back() == ',') line.pop_back();
    return line;
  }
  const std::string label = TrimBlanks(slotLabel);
  if (label == "RB") {
    if (t.RushYards >= 1)
      return "Career Rush:" + padded(t.RushYards) + " Yds," + " " + Plain(t.RushTouchdowns) + " Td";
    return "Career:";
  }
  if (label == "QB") {
    if (t.PassYards >= 1)
      return "Career Pass: " + padded(t.PassYards) + " Yds," + " " + Plain(t.PassTouchdowns) + " Td";
    return "Career:";
  }
  if (label == "WR" || label == "TE") {
    if (t.Receptions > 0)
      return "Career Rec:" + padded(t.Receptions) + " / " + Plain(t.ReceivingYards) + " Yds" + ", " +
             Plain(t.ReceivingTouchdowns) + " Td";
    return "Career:";
  }
  // Slot labels other than RB, QB, WR and TE, such as those of linemen, show games played. The
  // labels above show a bare "Career:" instead when their own total is zero.
  return "Career:" + std::string(" ") + Plain(t.Games) + " Games";
}

// The bound for the first trigger depends on the slot: 10 for RB, 5 for WR and TE, 20 for QB. An
// RB whose first trigger is 9 gets the usage grid's text, and at 10 he gets nothing. A usage level
// above 0 takes precedence and hides the grid text. Slots with other labels get no warning.
std::string CardUsageWarning(const std::string& slotLabel, int usageLevel, int firstTrigger,
                             const std::string& usageGridText) {
  const std::string label = TrimBlanks(slotLabel);
  std::string pen, usage;
  int bound = 0;
  if (label == "RB") {
    pen = "Rushing Pen Level";
    usage = "Rushing Usage: ";
    bound = 10;
  } else if (label == "WR" || label == "TE") {
    pen = "Receiving Pen Level";
    usage = "Receiving Usage: ";
    bound = 5;
  } else if (label == "QB") {
    pen = "Passing Pen Level";
    usage = "Passing Usage: ";
    bound = 20;
  } else {
    return {};
  }
  std::string text;
  if (usageLevel > 0)
    text = pen + Str(static_cast<long long>(usageLevel)) + "!";
  else if (firstTrigger < bound)
    text = usage + usageGridText;
  return TrimBlanks(text).empty() ? std::string() : text;
}

bool CardPhotoNameAccepted(const std::string& name) {
  // League data names a bare file: anything that could leave the photo folder is refused.
  if (name.find_first_of(std::string("\\/:\0", 4)) != std::string::npos) return false;
  if (name.find("..") != std::string::npos) return false;
  // The four-character tail below needs at least four characters; on a shorter name the start
  // position would wrap around.
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  // Upper-casing makes the test ignore case. The lambda takes an unsigned char because toupper is
  // undefined for negative values, which a plain char can hold for accented letters. The tail of a
  // ".jpeg" name is "JPEG" without its dot.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
  return tail == ".BMP" || tail == ".GIF" || tail == ".JPG" || tail == "JPEG";
}

// File and Figure are not both set: a photo of more than 50 bytes wins, then the stock figure if
// generic images are on, else both stay empty. Length starts at 0, so a refused name, an unmapped
// folder and a failed size query all end up in the same fallback.
CardPhotoChoice ChooseCardPhoto(const std::string& photoFolder, const std::string& photoName, bool genericImages,
                                const std::string& role) {
  CardPhotoChoice out;
  const std::string name = TrimBlanks(photoName);
  long long length = 0;
  if (CardPhotoNameAccepted(name)) {
    // Every error counts as no photo: a missing file, a folder in its place, no access.
    std::error_code ec;
    // The program keeps the folder in its drive form ("C:\...\"); it is mapped to the host
    // only here. A host folder (as tests give) is used as it is.
    const bool driveForm = photoFolder.size() >= 2 && photoFolder[1] == ':';
    const auto mapped = driveForm ? MapPath(photoFolder + name) : std::optional<std::filesystem::path>();
    const std::filesystem::path path = driveForm ? mapped.value_or(std::filesystem::path()) : std::filesystem::path(photoFolder + name);
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
      const auto size = std::filesystem::file_size(path, ec);
      if (!ec) length = static_cast<long long>(size);
    }
  }
  if (length > 50) {
    // File keeps the folder in the form the caller gave, not the mapped host path, so whoever
    // loads it has to do the mapping again for a drive-form folder.
    out.File = photoFolder + name;
  } else if (genericImages) {
    out.Figure = StockRoleImageName(role);
  }
  return out;
}

// The two settings suppress the card just when they equal 1. The state text is compared exactly,
// so it must be in capitals, and the index and slot checks also cover the zero defaults of an
// unfilled input.
bool CardBoxDrawn(const CardGuardInputs& in) {
  if (in.FieldExpandedForVideo == 1) return false;
  if (in.HideRealStats == 1) return false;
  if (in.PlayerIndex < 1 || in.PlayerIndex > 100) return false;
  if (in.TeamSlot < 1 || in.TeamSlot > 2) return false;
  if (in.PlayboxState != "OFFENSE" && in.PlayboxState != "DEFENSE") return false;
  if (in.ZoomRunning || in.BothCoachesComputer) return false;
  return true;
}

// The box stands beside the ball, 6 or 10 marker widths away, and swaps sides when it would pass
// within 1 percent of the field's edge. Take offence on side 1 with ball 1000, marker 100, box
// 3000 and field 20000: 1000 - 600 - 3000 is -2600, below 200, so the box moves to 1000 + 1000 =
// 2000. The swapped place is not tested again. Both defensive cases try the right of the ball
// first and differ in their gaps.
double CardBoxLeftHorizontal(const CardHorizontalPlacement& p) {
  const double b = p.BallLeft, m = p.MarkerWidth, F = p.FieldWidth, W = p.BoxWidth;
  double left = 0;
  if (!p.Defensive) {
    if (p.OffenseSide == 1) {
      left = b - 6 * m - W;
      if (left < 0.01 * F) left = b + 10 * m;
    } else {
      left = b + 6 * m;
      if (left + W > 0.99 * F) left = b - 10 * m - W;
    }
  } else {
    if (p.DefenseSide == 2) {
      left = b + 10 * m;
      if (left + W > 0.99 * F) left = b - 6 * m - W;
    } else {
      left = b + 6 * m;
      if (left + W > 0.99 * F) left = b - 10 * m - W;
    }
  }
  return left;
}

double CardBoxTopBelowScoreboard(double top, double scoreboardTop, double scoreboardHeight) {
  const double line = scoreboardTop + 1.1 * scoreboardHeight;
  return top < line ? line : top;
}

CardBoxSize CardBoxSizeFor(double windowHeight) {
  // The height follows the window and the width follows the height, so the box keeps a 3 to 4
  // shape. A window 10000 high gives a box 4310 high and 3232.5 wide.
  CardBoxSize s;
  s.Height = 0.431 * windowHeight;
  s.Width = 0.75 * s.Height;
  return s;
}

}  // namespace gv

namespace gv {

// Elements are placed in dependency order: the name line sets the margin, and the photo, nickname,
// season and later parts are measured from elements already placed. Moving a block up would read
// rectangles that are still zero.
CardLayout LayoutPlayerCard(double W, double H, bool wideBadge, const CardDesign& d) {
  CardLayout c;
  CardRect& name = c.Name;
  name.Width = 0.96 * W;
  name.Height = d.NameHeight * H;
  name.Left = (W - name.Width) / 2;
  // The side margin, 2 percent of the card width, is reused as the top margin, so both follow the
  // width and not the height.
  name.Top = name.Left;

  CardRect& photo = c.Photo;
  photo.Height = 0.28 * H;
  photo.Width = photo.Height / d.PhotoHeightToWidth;
  photo.Left = name.Left;
  photo.Top = 1.5 * name.Top + name.Height;

  CardRect& nick = c.Nickname;
  nick.Width = name.Width;
  nick.Height = d.NicknameHeight * H;
  nick.Left = name.Left;
  nick.Top = H - nick.Height - name.Top;

  CardRect& match = c.Matchup;
  match.Width = d.MatchupWidthOfName * name.Width;
  match.Height = d.MatchupHeight * H;
  match.Left = nick.Left + nick.Width / 2 - match.Width / 2;
  match.Top = nick.Top - 1.1 * match.Height;

  for (int i = 0; i <= 4; ++i) {
    CardRect& s = c.StatLines[i];
    s.Width = name.Width;
    s.Height = d.StatLineHeight * H;
    s.Left = name.Left;
    s.Top = 0.67 * H + i * s.Height - 10 * i;
  }
  // The career line stands directly above the header.
  c.StatLines[4].Top = c.StatLines[0].Top - 1.1 * c.StatLines[0].Height;

  CardRect& year = c.SeasonYear;
  year.Height = 0.95 * name.Height;
  year.Width = 0.35 * (0.98 * name.Width - photo.Width);
  // The first term is the middle of the space between the photo's right edge and the name line's
  // right edge. The season is centred there, then moved right by half the margin.
  year.Left = (2 * name.Left + photo.Width + name.Width) / 2 - year.Width / 2 + photo.Left / 2;
  year.Top = 0.95 * photo.Top;

  // Each identity line is centred under the one before it, beginning with the season, and starts
  // at 97 percent of that line's height. A changed season position therefore carries all three
  // lines along.
  const CardRect* above = &year;
  for (CardRect& line : c.IdentityLines) {
    line.Width = 0.98 * name.Width - photo.Width;
    line.Height = d.IdentityLineHeight * H;
    line.Left = above->Left + above->Width / 2 - line.Width / 2;
    line.Top = above->Top + 0.97 * above->Height;
    above = &line;
  }

  CardRect& block = c.RatingsBlock;
  block.Width = 0.8 * W;
  block.Height = 3.9 * c.IdentityLines[0].Height;
  block.Left = (W - block.Width) / 2;
  block.Top = photo.Top + photo.Height + 2.1 * name.Top;

  CardRect& panel = c.RatingsPanel;
  panel.Width = 1.1 * block.Width;
  panel.Height = 1.15 * block.Height;
  panel.Left = block.Left + block.Width / 2 - panel.Width / 2;
  panel.Top = block.Top + block.Height / 2 - panel.Height / 2;

  CardRect& badge = c.Badge;
  // One unit is 4 percent of the card width, so a wide badge takes 36 percent and a narrow one 16.
  // It is centred on the third identity line, and its bottom is level with the photo's.
  badge.Width = W * 0.04 * (wideBadge ? 9 : 4);
  badge.Height = year.Height;
  const CardRect& college = c.IdentityLines[2];
  badge.Left = college.Left + college.Width / 2 - badge.Width / 2;
  badge.Top = photo.Top + photo.Height - badge.Height;

  CardRect& logo = c.Logo;
  logo.Height = logo.Width = 2.1 * c.StatLines[0].Height;
  logo.Left = name.Left + name.Width - 0.5 * name.Left - logo.Width;
  logo.Top = H - logo.Height - 1.3 * name.Left;
  return c;
}

}  // namespace gv

namespace gv {
namespace {

bool InSet(const std::string& code, std::initializer_list<const char*> set) {
  for (const char* s : set)
    if (code == s) return true;
  return false;
}

bool ReceivingTablePosition(const std::string& code) {
  return InSet(code, {"RB", "TE", "WR", "RB-WR", "TE-WR", "HB"});
}

std::string CountCol(int n, int w) { return CardColumn(Str(static_cast<long long>(n)), w); }
std::string AvgCol(double a, double b, int w) { return CardColumn(Format(Ratio(a, b), "#0.0"), w); }

// The denominator for the fumble rate. Pass attempts are not counted, but sacks taken are.
int Touches(const CardStatLine& s) {
  return s.TimesSacked + s.RushAttempts + s.Receptions + s.KickReturns + s.PuntReturns;
}

}  // namespace

std::string CardPasserRatingsBlock(const CardStatLine& r) {
  // The average here is yards per completion, not per attempt. Sacks are measured against attempts
  // plus sacks: 25 sacks with 475 attempts give 25 / 500, shown as 5.0.
  const std::string upper = "Comp " + Format(100.0 * Ratio(r.Completions, r.Attempts), "##0.0") + "    TD " +
                            Format(100.0 * Ratio(r.PassTouchdowns, r.Attempts), "##0.0") + "    Avg " +
                            Format(Ratio(r.PassYards, r.Completions), "##0.0") + CardLineBreak + "Int " +
                            Format(100.0 * Ratio(r.Interceptions, r.Attempts), "##0.0") + "  Sack " +
                            Format(100.0 * Ratio(r.TimesSacked, r.Attempts + r.TimesSacked), "##0.0");
  const std::string lower = "Rush " + Plain(r.RushAttempts) + " Avg " +
                            Format(Ratio(r.RushYards, r.RushAttempts), "##0.0") + CardLineBreak + "Fumble " +
                            Format(100.0 * Ratio(r.Fumbles, Touches(r)), "##0.0");
  return upper + CardLineBreak + lower;
}

CardRatingsText CardReceiverRatings(const CardReceiverInputs& in, const CardStatLine& r) {
  CardRatingsText out;
  std::string upper = in.ReceivingRating <= 10 ? "Receiving: " + Str(static_cast<long long>(in.ReceivingRating))
                                               : std::string("Receiving: 10+");
  out.Badge = in.ReceivingRating <= 10 ? "Rec " + Plain(in.ReceivingRating) : std::string("Rec 10+");
  upper += "  Avg " + Format(Ratio(r.ReceivingYards, r.Receptions), "#0.0") + CardLineBreak;
  // The rushing line appears for anyone with a real carry and for own codes that begin with "RB",
  // even without one. When it is left out its line break remains, so the fumble rate stays on the
  // third line.
  if (r.RushAttempts > 0 || in.OwnCode.rfind("RB", 0) == 0) {
    std::string style;
    if (in.RushingStyle == "I") style = "In";
    if (in.RushingStyle == "O") style = "Out";
    if (in.RushingStyle == "Q") style = "QB";
    if (in.RushingStyle == "B") style = "Both";
    upper += "Rush:" + style + "  Short " + Plain(in.ShortYardage) + "  Break " + Plain(in.Breakaway);
    // For a player in the RB slot, yards per rush replace the receiving badge set above, so this
    // must come after that assignment.
    if (TrimBlanks(in.SlotLabel) == "RB") out.Badge = "Rush " + Format(Ratio(r.RushYards, r.RushAttempts), "#0.0");
  }
  upper += CardLineBreak + std::string("Fumble ") + Format(100.0 * Ratio(r.Fumbles, Touches(r)), "##0.0");
  const std::string lower = RatingPart("Block: Run", in.Run, in.Star, false) + RatingPart("  Pass", in.Pass, in.Star, true);
  out.Block = upper + CardLineBreak + lower;
  return out;
}

CardTable CardTableFor(bool defensive, const std::string& ownCode, const CardStatLine& real) {
  if (defensive) return CardTable::Defense;
  const std::string code = TrimBlanks(ownCode);
  // For codes in the receiving list the real season decides: 41 rushes against 40 receptions give
  // the rusher table, while a tie, including 0 to 0, gives the receiver table. Other codes
  // beginning with "RB" go straight to the rusher table.
  const bool receiving = ReceivingTablePosition(code);
  if ((receiving && real.RushAttempts > real.Receptions) || (!receiving && code.rfind("RB", 0) == 0))
    return CardTable::Rusher;
  if (receiving) return CardTable::Receiver;
  if (InSet(code, {"OL", "G-T", "C-G", "C-T", "T", "C", "G"})) return CardTable::Lineman;
  if (code.rfind("QB", 0) == 0) return CardTable::Passer;
  return CardTable::None;
}

std::string CardTableHeader(CardTable table, bool attemptsFirst) {
  switch (table) {
    case CardTable::Receiver: return "   Rec  Yds  Avg Lg Td Run  Avg";
    case CardTable::Rusher: return "  Rush  Yds Avg Lg Td  Rec  Avg";
    case CardTable::Lineman: return "     G  BigH  Sk BadRn Pen";
    case CardTable::Passer: return CardPasserHeader(attemptsFirst);
    case CardTable::Defense: return "    Tk  Sk Hur Stf Def  FF Int ";
    case CardTable::None: break;
  }
  return {};
}

std::string CardTableRow(CardTable table, int set, const CardStatLine& s, double rating, bool gameInProgress,
                         bool attemptsFirst) {
  // A set outside 1..3 gets an empty label, which moves the row three characters left of its
  // headings.
  static const char* const labels[] = {"", " R ", " C ", " G "};
  const std::string label = set >= 1 && set <= 3 ? labels[set] : "";
  switch (table) {
    case CardTable::Receiver:
      return label + CountCol(s.Receptions, 3) + " " + CountCol(s.ReceivingYards, 4) + " " +
             AvgCol(s.ReceivingYards, s.Receptions, 4) + " " + CountCol(s.ReceivingLong, 2) + " " +
             CountCol(s.ReceivingTouchdowns, 2) + " " + CountCol(s.RushAttempts, 3) + " " +
             AvgCol(s.RushYards, s.RushAttempts, 4);
    case CardTable::Rusher:
      return label + CountCol(s.RushAttempts, 3) + " " + CountCol(s.RushYards, 4) + " " +
             AvgCol(s.RushYards, s.RushAttempts, 3) + " " + CountCol(s.RushLong, 2) + " " +
             CountCol(s.RushTouchdowns, 2) + " " + CountCol(s.Receptions, 4) + " " +
             AvgCol(s.ReceivingYards, s.Receptions, 4);
    case CardTable::Lineman: {
      std::string row = label + " " + CountCol(s.Games, 2);
      // The blocking columns are filled for the replay season and for a game being played. The
      // real season shows games alone, and the game row without a game is just its label.
      if (set == 2 || (set == 3 && gameInProgress))
        row += "   " + CountCol(s.BigHoles, 3) + "  " + CountCol(s.SacksAllowed, 2) + "   " + CountCol(s.BadRuns, 3) +
               "  " + CountCol(s.Penalties, 2);
      if (set == 3 && !gameInProgress) return label;
      return row;
    }
    case CardTable::Passer:
      return CardPasserRow(label, s.Completions, s.Attempts, s.PassYards, s.PassTouchdowns, s.Interceptions,
                           s.TimesSacked, rating, attemptsFirst);
    case CardTable::Defense:
      return label + CountCol(s.Tackles, 3) + " " + CountCol(s.Sacks, 3) + " " + CountCol(s.Hurries, 3) + " " +
             CountCol(s.Stuffs, 3) + " " + CountCol(s.PassesDefended, 3) + " " + CountCol(s.ForcedFumbles, 3) + " " +
             CountCol(s.DefInterceptions, 3);
    case CardTable::None: break;
  }
  return {};
}

}  // namespace gv

namespace gv {

double CardBoxTopVertical(const CardVerticalPlacement& p) {
  double top = 0.1 * p.WindowHeight;
  if (!p.Spotlight) {
    const double t = p.BallTop, h = p.BallHeight, H = p.BoxHeight, L = p.MarkerHeight, Hh = p.CoverHeight;
    // With the box at this Top, its lower edge lies 200 above twice the cover panel's height.
    const double lowest = 2 * Hh - H - 200;
    if (!p.Defensive) {
      // The tests run from weak to strong, and a later one overrides an earlier one, so their
      // order matters. With ball 6000, box 4310, cover 5000, marker 100 and 50 yards to go, the
      // box starts centred at 3845. The ball is more than 4510 down, so it moves above the ball to
      // 1690, and the remaining tests leave it there.
      top = t - H / 2;
      if (p.YardsToGoal > 89) top = t - H;
      if (t > H + 200) top = t - H;
      if (p.YardsToGoal <= 10) top = t + 7.5 * L;
      if (lowest > t + H + 7.5 * L + 200) top = t - H;
      if (top < 200) top = t + 8 * L;
      if (top > lowest) top = t - H;
    } else {
      // Same scheme as on offence: start level with the ball, then let later tests replace the
      // result. The last one falls back to a place above the ball, no higher than 200.
      top = t;
      if (p.YardsToGoal > 24) top = t + h / 2 - H / 2;
      if (p.YardsToGoal > 89) top = t + h / 2 - H;
      if (lowest > t + H) top = t - H - 200;
      if (t - H - 8 * L > 200) top = t - H - 8 * L - 200;
      // Back beside the ball only while twice the cover panel still reaches below the box.
      if (2 * Hh + 200 > t + H + 200) top = t;
      if (top < 100) top = t;
      if (top > lowest) top = std::max(t - H - 9 * L, 200.0);
    }
    top = std::max(top, 0.08 * p.WindowHeight);
  }
  // This floor holds for both paths. The spotlight's 0.1 is above it and passes unchanged.
  return std::max(top, 0.09 * p.WindowHeight);
}

}  // namespace gv
