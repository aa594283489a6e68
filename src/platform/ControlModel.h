#pragma once
// A window's controls as plain data: every control and control-array element by name and
// index, with what the user sees of it (place and size in twips, caption, font, colours,
// shown, enabled, checked, tip, stacking, list items). The core writes it, tests read it and
// the window paints it, so a window's behaviour can be driven and checked without a screen.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gv {

inline constexpr const char* StockPicturePrefix = "stock:";

struct FormControl {
  double Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::string Caption;
  std::string FontName;
  double FontSize = 0;  // points; 0 keeps the window's font
  bool FontBold = false;
  int32_t ForeColor = -1;  // 0xBBGGRR as stored in the league files; -1 the default
  int32_t BackColor = -1;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  std::string ToolTip;
  int32_t ZOrder = 0;  // higher stands in front
  std::vector<std::string> Items;  // a list or combo's entries
  int32_t ListIndex = -1;          // its chosen entry, -1 none
  // Shapes: 0 a rectangle, 3 a circle; the outline's colour (-1 none) and width.
  int32_t Shape = 0;
  int32_t BorderColor = -1;
  double BorderWidth = 0;
  // A label whose back colour is kept but not painted; a label's single border.
  bool Transparent = false;
  bool Border = false;
  // The picture shown (a program path, a stock picture as "stock:<name>", "" none) and
  // whether the text is fixed-pitch.
  std::string Picture;
  bool FixedPitch = false;
  // A label's text alignment: 0 left, 1 right, 2 centred.
  int32_t Alignment = 0;

  // Every field alike: a window may keep what it last painted and compare.
  bool operator==(const FormControl&) const = default;
};

class ControlModel {
 public:
  // Controls in order of name, then index. A control is looked up by a view of its name, so a
  // lookup copies no name (most names are longer than a string holds without the heap).
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int byName = std::string_view(a.first).compare(std::string_view(b.first));
      return byName < 0 || (byName == 0 && a.second < b.second);
    }
  };
  using ControlMap = std::map<std::pair<std::string, int>, FormControl, KeyLess>;

  // The control `name`(`index`), made (with defaults) when it does not exist yet. A control
  // that is not an array uses index 0.
  FormControl& At(std::string_view name, int index = 0);
  // The control, or nullptr when it was never made.
  const FormControl* Find(std::string_view name, int index = 0) const;
  FormControl* Find(std::string_view name, int index = 0);
  bool Has(std::string_view name, int index = 0) const { return Find(name, index) != nullptr; }
  // The indexes of an array's elements, in increasing order.
  std::vector<int> Indexes(std::string_view name) const;
  // Calls f on every element of array `name` whose index lies in first..last, in increasing
  // order of index: one walk along the array instead of a lookup of every index.
  template <class F>
  void ForEachIn(std::string_view name, int first, int last, F&& f) {
    for (auto it = controls_.lower_bound(std::pair<std::string_view, int>(name, first));
         it != controls_.end() && it->first.first == name && it->first.second <= last; ++it)
      f(it->second);
  }
  // Puts the control in front of every other control.
  void BringToFront(std::string_view name, int index = 0);
  // Puts the control behind every other control.
  void SendToBack(std::string_view name, int index = 0);
  // Every control, by name and index.
  const ControlMap& Controls() const { return controls_; }
  void Clear();

  // The width and height, in twips, that a label's caption takes in its font as the window
  // draws it; false (or unset) when no window measures it.
  std::function<bool(const FormControl&, double& width, double& height)> MeasureCaption;

 private:
  ControlMap controls_;
  int32_t topZ_ = 0;
  int32_t bottomZ_ = 0;
};

}  // namespace gv
