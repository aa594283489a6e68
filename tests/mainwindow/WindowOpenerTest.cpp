/*
 * Registers show and visibility callbacks under window names, opens windows by those names and
 * checks which callbacks ran. Registrations and the list of requests outlive a single call, so the
 * first test, which expects exactly its own three requests, needs the list empty when it begins.
 * The second test ends by clearing both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WindowOpener.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(WindowOpener, ShowsTheRegisteredWindowAndRecordsEveryRequest) {
  int shown = 0;
  bool visible = false;
  RegisterWindow("SETUPFORM", {[&] { ++shown; }, [&] { return visible; }});

  EXPECT_TRUE(OpenWindowByName("SETUPFORM"));
  EXPECT_FALSE(OpenWindowByName("FBdraft"));  // none registered: nothing opens
  EXPECT_FALSE(OpenWindowByName("setupform"));  // names compare exactly
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"SETUPFORM", "FBdraft", "setupform"}));

  EXPECT_FALSE(WindowVisible("SETUPFORM"));
  visible = true;
  EXPECT_TRUE(WindowVisible("SETUPFORM"));
  EXPECT_FALSE(WindowVisible("GAMEFORM"));

  UnregisterWindow("SETUPFORM");
  EXPECT_FALSE(WindowRegistered("SETUPFORM"));
  EXPECT_FALSE(OpenWindowByName("SETUPFORM"));
  EXPECT_EQ(shown, 1);
}

TEST(WindowOpener, AWindowMayReplaceItsOwnRegistrationWhileShown) {
  int first = 0, second = 0;
  RegisterWindow("GAMESETUP", {[&] {
                                 ++first;
                                 // Replaces the entry whose callback is still running, so the
                                 // opener must not rely on the old entry after the call. The next
                                 // open reaches the new callback, which leaves both counts at 1.
                                 RegisterWindow("GAMESETUP", {[&] { ++second; }, nullptr});
                               },
                               nullptr});
  EXPECT_TRUE(OpenWindowByName("GAMESETUP"));
  EXPECT_TRUE(OpenWindowByName("GAMESETUP"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  ClearRegisteredWindows();
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

}  // namespace
}  // namespace gv
