#pragma once
// A player card panel: paints a card model (its lines, photo or role figure, ratings panel
// and team logo) at the model's twips, scaled to pixels by the caller's factors.
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>

class QFrame;
class QLabel;

namespace gv {

struct PlayerCardModel;
struct CardLabel;

class PlayerCardPanel : public QWidget {
 public:
  explicit PlayerCardPanel(QWidget* parent = nullptr);
  // Places the panel at the model's box and fills every element. `acrossPerTwip` and
  // `downPerTwip` turn twips into pixels; `logo` is the team logo on show, or null.
  void SetCard(const PlayerCardModel& card, double acrossPerTwip, double downPerTwip, const QPixmap* logo);
  // The card's back colour (white unless set) and the photo frame's colour and visibility,
  // for views whose cards differ from the game window's box there.
  void SetLook(int32_t backColor, int32_t photoFrameColor, bool photoFrameVisible);
  // The label of a named element ("PlayerNameLabel", "PlayerStatLabel3" ...), for tests.
  QLabel* Element(const std::string& name) const;
  QLabel* Photo() const { return photo_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* MakeLabel(const std::string& name);
  void Fill(QLabel* label, const CardLabel& line);
  QRect Pixels(double left, double top, double width, double height) const;

  std::map<std::string, QLabel*> labels_;
  QLabel* photo_ = nullptr;
  QLabel* logo_ = nullptr;
  QFrame* panel_ = nullptr;
  QFrame* photoFrame_ = nullptr;
  double across_ = 1, down_ = 1;
  int colourB_ = 0xFFFFFF;
  int32_t back_ = 0xFFFFFF;
};

}  // namespace gv
