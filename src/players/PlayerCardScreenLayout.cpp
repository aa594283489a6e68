// The all-cards window's fit, box sizes and the two formation placements, as tables.
#include "platform/Numbers.h"
#include "players/PlayerCardScreen.h"

namespace gv {
namespace {

// Card lefts and tops pass through here so they land on whole twips, while box sizes and button
// positions keep their fractions.
double Whole(double x) { return static_cast<double>(RoundEven(x)); }

// Leaves Left and Top at 0, because the caller can place a control only once its scaled size is
// known.
CardScreenControl Scaled(double width, double height, double font, double f) {
  CardScreenControl c;
  c.Width = width * f;
  c.Height = height * f;
  c.FontSize = font * f;
  return c;
}

// ---- Offence: where receivers stand, by receiver and number of tight ends ----
enum class Spot { LeftRow, RightRow, LeftBelow, RightBelow, Right2Below, AsReceiver1, AsReceiver2, AsReceiver3 };

// [receiver 1..5][tight ends 0..3]
constexpr Spot ReceiverSpots[5][4] = {
    {Spot::LeftRow, Spot::LeftRow, Spot::LeftBelow, Spot::LeftBelow},
    {Spot::RightRow, Spot::RightBelow, Spot::RightBelow, Spot::AsReceiver1},
    {Spot::LeftBelow, Spot::LeftBelow, Spot::AsReceiver2, Spot::AsReceiver2},
    {Spot::RightBelow, Spot::Right2Below, Spot::AsReceiver3, Spot::AsReceiver3},
    {Spot::Right2Below, Spot::Right2Below, Spot::Right2Below, Spot::Right2Below},
};
// Tight ends 1..3.
constexpr Spot TightEndSpots[3] = {Spot::RightRow, Spot::LeftRow, Spot::RightBelow};

// ---- Defence: a Left as a multiple of the box width S from an anchor ----
enum class From { None, Centre, Box0, Box1, LeftEdge, RightEdge };
// Table rows shorter than their array are filled with this default, so an unused entry has the
// anchor None and resolves to the off-window position.
struct Across {
  From Anchor = From::None;
  double Times = 0;  // of S; from the right edge it is subtracted
  bool High = false;  // a linebacker standing at 0.06 x H beside the line
};

// Linemen by count 2..7 and lineman 1..7.
constexpr Across LinemanLefts[6][7] = {
    {{From::Centre, -1.015}, {From::Centre, 0.015}},
    {{From::Centre, 0.53}, {From::Centre, -1.53}, {From::Centre, -0.5}},
    {{From::Centre, 1.045}, {From::Centre, -2.045}, {From::Centre, -1.015}, {From::Centre, 0.015}},
    {{From::Centre, 1.56}, {From::Centre, -2.56}, {From::Centre, -1.53}, {From::Centre, -0.5}, {From::Centre, 0.53}},
    {{From::Centre, 2.08}, {From::Centre, -3.09}, {From::Centre, -1.015}, {From::Centre, 0.015}, {From::Box0, -1.03},
     {From::Box1, 1.03}},
    {{From::Centre, 2.59}, {From::Centre, -3.59}, {From::Centre, -1.53}, {From::Centre, -0.5}, {From::Centre, 1.56},
     {From::Centre, -2.56}, {From::Centre, 0.53}},
};

// Linebackers by count 1..4 and linebacker 1..4.
constexpr Across LinebackerLefts[4][4] = {
    {{From::Centre, -0.5}},
    {{From::Centre, -1.015}, {From::Centre, 0.015}},
    {{From::Box0, 1.03, true}, {From::Centre, -0.5}, {From::Box1, -1.03, true}},
    {{From::Box0, 1.03, true}, {From::Centre, -1.015}, {From::Centre, 0.015}, {From::Box1, -1.03, true}},
};
// With only two linemen the outside linebackers of four would stand on the line's boxes.
constexpr Across TwoLinemanOutsideLinebackers[2] = {{From::Centre, 1.045, true}, {From::Centre, -2.06, true}};

// Defensive backs by count 2..7 and back 1..7.
constexpr Across BackLefts[6][7] = {
    {{From::RightEdge, 1}, {From::LeftEdge, 0}},
    {{From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 2.03}},
    {{From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 2.03}, {From::LeftEdge, 1.03}},
    {{From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 2.03}},
    {{From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 2.03},
     {From::LeftEdge, 1.03}},
    {{From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 1}, {From::LeftEdge, 0}, {From::RightEdge, 2.03},
     {From::LeftEdge, 1.03}, {From::LeftEdge, 2.06}},
};

// Both placements start from this, so a box that no table entry or loop reaches stays off the
// window instead of showing at 0, 0.
CardScreenPlacement OffWindow() {
  CardScreenPlacement p;
  for (CardScreenPoint& at : p) at = {CardScreenOffWindow, CardScreenOffWindow};
  return p;
}

}  // namespace

CardScreenFit FitCardScreen(double screenWidth, double screenHeight, double screenAspect,
                            const CardScreenDesign& d) {
  CardScreenFit fit;
  fit.Width = 0.995 * screenWidth;
  fit.Height = 0.92 * screenHeight;
  // A missing aspect is worked out from the screen's size, and with no height either it falls back
  // to 1.
  const double aspect = screenAspect > 0 ? screenAspect : (screenHeight > 0 ? screenWidth / screenHeight : 1);
  // A wider screen gives smaller buttons: the 4:3 design on a 16:9 screen gives 1.3333 / 1.7778 *
  // 0.99, about 0.74.
  fit.Factor = d.Width / d.Height / aspect * 0.99;
  const double f = fit.Factor, W = fit.Width, H = fit.Height;

  // The close button is placed first because the team buttons and the list all take their
  // positions from it.
  CardScreenControl& close = fit.Close;
  close = Scaled(d.CloseWidth, d.CloseHeight, d.FontSize, f);
  close.Left = (W - close.Width) / 2;
  close.Top = H - 1.2 * close.Height;

  fit.Offense = Scaled(d.TeamWidth, d.TeamHeight, d.FontSize, f);
  fit.Offense.Left = close.Left - 1.1 * fit.Offense.Width;
  fit.Offense.Top = close.Top;
  fit.Defense = Scaled(d.TeamWidth, d.TeamHeight, d.FontSize, f);
  fit.Defense.Left = close.Left + 1.2 * close.Width;
  fit.Defense.Top = close.Top;

  CardScreenControl& list = fit.List;
  list.Width = d.ListWidth * f;
  // Only the list's width and font scale. Its height stays at the design value, so the gap above
  // the buttons is 0.2 of that unscaled height.
  list.Height = d.ListHeight;
  list.FontSize = d.FontSize * f;
  list.Left = close.Left + close.Width / 2 - list.Width / 2;
  list.Top = close.Top - 1.2 * list.Height;
  return fit;
}

CardScreenSizes SizeCardScreenBoxes(double W, bool defense) {
  CardScreenSizes s;
  // The last five offence boxes hold the line and are narrower than the first six. With W = 20000
  // they are 2600 against 3100, and a defence box is 2700.
  for (int box = 0; box < CardScreenCardCount; ++box)
    s.Width[static_cast<std::size_t>(box)] = defense ? 0.135 * W : (box <= 5 ? 0.155 * W : 0.13 * W);
  // From the width alone, so a short window keeps the cards' proportions.
  s.Height = 0.155 * 1.4 * W;
  // Fonts and text heights all follow this one factor. With W = 20000 the height is 4340, the
  // scale about 0.873 and the name font about 10.5 points.
  s.Scale = s.Height / 4974;
  s.NameFontSize = 12 * s.Scale;
  s.NameHeight = 353 * s.Scale;
  s.LineFontSize = 9 * s.Scale;
  s.LineHeight = 257 * s.Scale;
  return s;
}

// Slots are filled in the order backs, receivers, tight ends, so b and r also decide where the
// next group starts. The line goes first because the receivers' rows are measured from it.
CardScreenPlacement PlaceOffenseCards(double W, double H, const CardScreenSizes& sizes, int b, int r, int t) {
  CardScreenPlacement at = OffWindow();
  // Takes the 1-based card slot, while the sizes are indexed by the 0-based box.
  auto box = [&at](int cardSlot) -> CardScreenPoint& { return at[static_cast<std::size_t>(cardSlot - 1)]; };
  const double C = W / 2;
  // L is a line box's width and B that of the wider boxes, so the sizes must be the ones made for
  // offence.
  const double L = sizes.Width[9], B = sizes.Width[1], height = sizes.Height;
  // The line, the centre a little higher.
  for (int n = 7; n <= 11; ++n) {
    // Slot 9 is centred and its neighbours step out by 1.02 widths. With W = 20000, slot 9 starts
    // at 8700, slot 8 at 6048 and slot 7 at 3396.
    box(n).Left = Whole(C - L / 2 + (n - 9) * 1.02 * L);
    box(n).Top = Whole(n == 9 ? 0.015 * H : 0.035 * H);
  }
  // Read from slot 8 and not slot 9, whose top is higher. The lower row clears the line's cards by
  // 3% of a card height.
  const double row = box(8).Top, below = box(8).Top + 1.03 * height;
  const double leftEdge = 0.005 * W, rightEdge = 0.995 * W - B, rightEdge2 = 0.995 * W - 2.03 * B;
  // The quarterback under the centre, the backs beside and behind him.
  box(6).Left = Whole(box(9).Left + sizes.Width[8] / 2 - B / 2);
  box(6).Top = Whole(0.47 * H);
  // The first back stands left of slot 6, the second right of it and the third one step further
  // right; a fourth would stay off the window.
  static constexpr double BackOffsets[3] = {-1.05, 1.05, 2.1};
  for (int k = 1; k <= b && k <= 3; ++k) {
    box(k).Left = Whole(box(6).Left + BackOffsets[k - 1] * B);
    box(k).Top = Whole(0.5 * H);
  }
  // The AsReceiver spots copy a point that is already set, so receivers must be placed in
  // ascending order.
  auto put = [&](int cardSlot, Spot spot, int firstReceiverSlot) {
    CardScreenPoint& p = box(cardSlot);
    switch (spot) {
      case Spot::LeftRow: p = {Whole(leftEdge), Whole(row)}; break;
      case Spot::RightRow: p = {Whole(rightEdge), Whole(row)}; break;
      case Spot::LeftBelow: p = {Whole(leftEdge), Whole(below)}; break;
      case Spot::RightBelow: p = {Whole(rightEdge), Whole(below)}; break;
      case Spot::Right2Below: p = {Whole(rightEdge2), Whole(below)}; break;
      case Spot::AsReceiver1: p = box(firstReceiverSlot); break;
      case Spot::AsReceiver2: p = box(firstReceiverSlot + 1); break;
      case Spot::AsReceiver3: p = box(firstReceiverSlot + 2); break;
    }
  };
  // Limits only the table's column; the loop over tight ends still uses t itself.
  const int tightEnds = t < 0 ? 0 : (t > 3 ? 3 : t);
  // The slot test keeps receivers from overwriting the quarterback and line from slot 6 on. With 2
  // backs, 2 receivers and 1 tight end, slots 3 and 4 get LeftRow and RightBelow, and the tight
  // end in slot 5 gets RightRow.
  for (int k = 1; k <= r && k <= 5 && b + k <= 5; ++k) put(b + k, ReceiverSpots[k - 1][tightEnds], b + 1);
  for (int k = 1; k <= t && k <= 3 && b + r + k <= 5; ++k) put(b + r + k, TightEndSpots[k - 1], b + 1);
  return at;
}

// Linemen come first, then linebackers, then backs. The order matters because linebackers take
// their height, and some their left, from boxes 0 and 1.
CardScreenPlacement PlaceDefenseCards(double W, double H, const CardScreenSizes& sizes, int l, int m) {
  CardScreenPlacement at = OffWindow();
  auto box = [&at](int index) -> CardScreenPoint& { return at[static_cast<std::size_t>(index)]; };
  const double C = W / 2, S = sizes.Width[9], height = sizes.Height;
  // Turns a table entry into an unrounded left. From the right edge the multiple includes the
  // card's own width, so 1 sets it flush: with W = 20000 and S = 2700 that is 19900 - 2700 =
  // 17200.
  auto left = [&](const Across& a) {
    switch (a.Anchor) {
      case From::Centre: return C + a.Times * S;
      case From::Box0: return box(0).Left + a.Times * S;
      case From::Box1: return box(1).Left + a.Times * S;
      case From::LeftEdge: return 0.005 * W + a.Times * S;
      case From::RightEdge: return 0.995 * W - a.Times * S;
      case From::None: break;
    }
    return CardScreenOffWindow;
  };
  if (l >= 2 && l <= 7) {
    // Ascending order is needed here too: with six linemen, the fifth and sixth are measured from
    // boxes 0 and 1.
    for (int k = 1; k <= l; ++k) box(k - 1) = {Whole(left(LinemanLefts[l - 2][k - 1])), Whole(0.015 * H)};
  }
  if (m >= 1 && m <= 4 && l + m <= CardScreenCardCount) {
    const double underLine = box(0).Top + 1.03 * height;
    for (int k = 1; k <= m; ++k) {
      Across a = LinebackerLefts[m - 1][k - 1];
      // With two linemen, box 0 is at -1.015 S from the centre, so the usual +1.03 gives 0.015 S,
      // exactly where box 1 stands. The replacements move both outside linebackers beyond the
      // line. The entry is a copy, so the table is unchanged.
      if (m == 4 && l == 2 && (k == 1 || k == 4)) a = TwoLinemanOutsideLinebackers[k == 1 ? 0 : 1];
      box(l + k - 1) = {Whole(left(a)), Whole(a.High ? 0.06 * H : underLine)};
    }
  }
  // Backs take whatever is left of the eleven: 4 linemen and 3 linebackers leave 4.
  const int d = CardScreenCardCount - l - m;
  if (l >= 0 && m >= 0 && d >= 2 && d <= 7) {
    for (int k = 1; k <= d; ++k) {
      // From five backs on, the third and fourth reuse the lefts of the first two, so the first
      // two move up to keep the cards apart.
      const double top = d > 4 && k <= 2 ? 0.07 * H : 0.51 * H;
      box(l + m + k - 1) = {Whole(left(BackLefts[d - 2][k - 1])), Whole(top)};
    }
  }
  return at;
}

}  // namespace gv
