#include "platform/ControlModel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gv {
namespace {

TEST(ControlModel, MakesControlsOnFirstUseAndFindsOnlyMadeOnes) {
  ControlModel form;
  EXPECT_FALSE(form.Has("Label", 3));
  form.At("Label", 3).Caption = "Three";
  form.At("Label", 1).Caption = "One";
  form.At("LabelX", 0);
  ASSERT_NE(form.Find("Label", 3), nullptr);
  EXPECT_EQ(form.Find("Label", 3)->Caption, "Three");
  EXPECT_EQ(form.Find("Label", 2), nullptr);
  // An array's indexes come in order and never take another control's elements.
  EXPECT_EQ(form.Indexes("Label"), (std::vector<int>{1, 3}));
  EXPECT_TRUE(form.Indexes("Missing").empty());
}

TEST(ControlModel, BringToFrontPutsTheLastBroughtInFront) {
  ControlModel form;
  form.BringToFront("Shape", 2);
  form.BringToFront("Shape", 1);
  EXPECT_GT(form.At("Shape", 1).ZOrder, form.At("Shape", 2).ZOrder);
  form.Clear();
  EXPECT_FALSE(form.Has("Shape", 1));
  form.BringToFront("Shape", 5);
  EXPECT_EQ(form.At("Shape", 5).ZOrder, 1);
}

TEST(ControlModel, KeepsControlsInOrderOfNameThenIndexAndMakesEachOnce) {
  ControlModel form;
  const std::string longName = "VisitorGameCoachCommand";  // longer than a string keeps inline
  for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{
           {"B", -1}, {"AB", 0}, {"A", 5}, {longName, 2}, {"A", -3}, {"B", -1}, {longName, 2}})
    form.At(name, index).Caption += "x";
  std::vector<std::pair<std::string, int>> order;
  for (const auto& [key, control] : form.Controls()) order.push_back(key);
  EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                       {"A", -3}, {"A", 5}, {"AB", 0}, {"B", -1}, {longName, 2}}));
  // A second use of a name and index is the same control, found by a view of the name.
  EXPECT_EQ(form.At(std::string_view(longName), 2).Caption, "xx");
  EXPECT_EQ(form.Find(longName.c_str(), 2), &form.At(longName, 2));
  EXPECT_EQ(form.Find("B", -1)->Caption, "xx");
  EXPECT_EQ(form.Find("A", 5)->Caption, "x");
}

TEST(ControlModel, ForEachInVisitsOnlyThatArraysElementsInTheRange) {
  struct Case {
    int first, last;
    std::vector<int> visited;
  };
  const std::vector<Case> cases = {
      {0, 150, {0, 2, 16, 150}}, {16, 150, {16, 150}}, {3, 15, {}},
      {-5, 1, {0}},           {151, 200, {151}},      {152, 200, {}}, {2, 2, {2}}};
  for (const Case& c : cases) {
    ControlModel form;
    for (const int box : {0, 2, 16, 150, 151}) form.At("GameShape", box);
    // Names beside it in the order are no elements of the array.
    form.At("GameShap", 5);
    form.At("GameShapeHomeImage", 5);
    form.At("GameShapf", 5);
    std::vector<const FormControl*> visited;
    form.ForEachIn("GameShape", c.first, c.last, [&](FormControl& control) {
      control.Visible = false;
      visited.push_back(&control);
    });
    std::vector<const FormControl*> expected;
    for (const int box : c.visited) expected.push_back(form.Find("GameShape", box));
    // The elements visited are those hidden, in order of index.
    std::vector<int> hidden;
    for (const auto& [key, control] : form.Controls())
      if (!control.Visible) {
        EXPECT_EQ(key.first, "GameShape") << c.first << ".." << c.last;
        hidden.push_back(key.second);
      }
    EXPECT_EQ(hidden, c.visited) << c.first << ".." << c.last;
    EXPECT_EQ(visited, expected) << c.first << ".." << c.last;
  }
}

}  // namespace
}  // namespace gv
