#include "players/PlayerCardContent.h"

#include "league/PasserRating.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace gv {
namespace {

std::string Plain(long long n) { return std::to_string(n); }

std::string PlainReal(double x) {
  std::string s = Str(x);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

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
  if (static_cast<int>(t.size()) > width && !t.empty() && t[0] == ' ') t.erase(0, 1);
  return RightJustify(t, width);
}

CardRatingsText CardBlockerRatings(int run, int pass, const std::string& star) {
  CardRatingsText out;
  const int sum = run + pass;
  std::string upper = sum >= 21 ? std::string("Blocking: 10+") : "Blocking: " + Str(sum / 2.0);
  upper += CardLineBreak;
  // The "Run " label then a padded value: "Run  6"; "Run 10+" carries no star.
  const std::string lower = RatingPart("Run", run, star, false) + RatingPart("  Pass", pass, star, false);
  out.Block = upper + CardLineBreak + lower;
  out.Badge = sum >= 21 ? std::string("10+") : PlainReal(sum / 2.0);
  return out;
}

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
  if (weight >= 1 && weight <= 600) line += " " + Str(static_cast<long long>(weight));
  return TrimBlanks(line);
}

std::string CardPasserHeader(bool attemptsFirst) {
  return attemptsFirst ? "   Att Cmp  Yds Td In  Sk  Rate" : "   Cmp Att  Yds Td In  Sk  Rate";
}

std::string CardPasserRow(const std::string& rowLabel, int completions, int attempts, int yards, int touchdowns,
                          int interceptions, int sacked, double rating, bool attemptsFirst) {
  auto count = [](int n, int w) { return CardColumn(Str(static_cast<long long>(n)), w); };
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
  return "Career:" + std::string(" ") + Plain(t.Games) + " Games";
}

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
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
  return tail == ".BMP" || tail == ".GIF" || tail == ".JPG" || tail == "JPEG";
}

CardPhotoChoice ChooseCardPhoto(const std::string& photoFolder, const std::string& photoName, bool genericImages,
                                const std::string& role) {
  CardPhotoChoice out;
  const std::string name = TrimBlanks(photoName);
  long long length = 0;
  if (CardPhotoNameAccepted(name)) {
    // Every error counts as no photo: a missing file, a folder in its place, no access.
    std::error_code ec;
    const std::filesystem::path path(photoFolder + name);
    if (std::filesystem::is_regular_file(path, ec)) {
      const auto size = std::filesystem::file_size(path, ec);
      if (!ec) length = static_cast<long long>(size);
    }
  }
  if (length > 50) {
    out.File = photoFolder + name;
  } else if (genericImages) {
    out.Figure = StockRoleImageName(role);
  }
  return out;
}

bool CardBoxDrawn(const CardGuardInputs& in) {
  if (in.FieldExpandedForVideo == 1) return false;
  if (in.HideRealStats == 1) return false;
  if (in.PlayerIndex < 1 || in.PlayerIndex > 100) return false;
  if (in.TeamSlot < 1 || in.TeamSlot > 2) return false;
  if (in.PlayboxState != "OFFENSE" && in.PlayboxState != "DEFENSE") return false;
  if (in.ZoomRunning || in.BothCoachesComputer) return false;
  return true;
}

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
  CardBoxSize s;
  s.Height = 0.431 * windowHeight;
  s.Width = 0.75 * s.Height;
  return s;
}

}  // namespace gv
