#include "platform/ControlModel.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gv
