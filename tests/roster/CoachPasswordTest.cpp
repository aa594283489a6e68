// The coach password: how it is stored at its bytes, which typed texts pass, the gate every
// way into the plan goes through, changing and deleting under the lock, and that the stored
// text never reaches a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/RecordCodec.h"
#include "roster/CoachPassword.h"
#include "roster/RosterWindow.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// SetUp puts this team number into slot 1, and the helpers read the stored password from the coach
// record with the same index.
constexpr int Team = 5;

class CoachPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = Team;
  }
  // LockedWindowsOpenOnlyThroughTheGate registers a callback that holds a reference to a local
  // variable, so the registration must not outlive the test.
  void TearDown() override { ClearRegisteredWindows(); }
  // The record is encoded afresh on each call, so a check made after a save or delete sees the new
  // bytes.
  static std::vector<uint8_t> Bytes() { return EncodeRecord(League.CoachRecords[Team]); }
  // The password fills 12 bytes, 973 to 984, and byte 985 right after it is the lock: 1 when set,
  // 0 when not.
  static std::string Stored() {
    const auto b = Bytes();
    return std::string(b.begin() + 973, b.begin() + 985);
  }
  // Queues the Yes that the warning asks for, but no typed password. It therefore suits a team
  // without a lock; changing a locked one also needs a scripted answer.
  static void SavePassword(const std::string& text) {
    test::Messages().answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(CoachPasswordSave(text));
  }
  // Replaces whatever answers were left over with this single one, and reports whether the
  // callback ran rather than what the gate returned.
  static bool Gate(const std::string& typed) {
    CoachPassword.ScriptedAnswers = {typed};
    bool opened = false;
    CoachPasswordGate([&] { opened = true; });
    return opened;
  }
};

TEST_F(CoachPasswordTest, SavedTrimmedAndBlankPaddedWithTheLockSet) {
  SavePassword("  abc  ");
  // Three letters and nine blanks make up the fixed 12 bytes.
  EXPECT_EQ(Stored(), "abc         ");
  EXPECT_EQ(Bytes()[985], 1);
  EXPECT_EQ(test::Messages().log.back().title, "WARNING:Changing Password!");
}

TEST_F(CoachPasswordTest, TypedTextsThatPassAndThatFail) {
  SavePassword("abc");
  struct Case {
    const char* Typed;
    bool Passes;
  };
  // Typed text is trimmed before the comparison, so " abc " passes. Case counts, and both a
  // shorter and a longer text fail.
  const Case cases[] = {{"abc", true}, {" abc ", true}, {"ABC", false}, {"ab", false}, {"abcd", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Gate(c.Typed), c.Passes) << c.Typed;
  // Drops the messages of the save and of the refusals above, so the size check below counts one
  // refusal.
  test::Messages().log.clear();
  EXPECT_FALSE(Gate("ABC"));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Access Denied!");
  EXPECT_EQ(test::Messages().log[0].title, "Wrong Password!");
  EXPECT_EQ(CoachPassword.CoachPasswordOk, "N");
}

TEST_F(CoachPasswordTest, TwelveCharactersMatchAndThirteenNeverDo) {
  SavePassword("abcdefghijkl");
  EXPECT_TRUE(Gate("abcdefghijkl"));
  EXPECT_FALSE(Gate("abcdefghijklm"));
  // The two literals join into one text of 14 characters whose first 12 match the password. A
  // comparison cut off at the stored width would let it in.
  EXPECT_FALSE(Gate("abcdefghijkl "  "x"));
}

TEST_F(CoachPasswordTest, GateOpensWithoutAskingWhenUnlockedAndOncePerOpening) {
  bool opened = false;
  EXPECT_TRUE(CoachPasswordGate([&] { opened = true; }));
  EXPECT_TRUE(opened);
  SavePassword("abc");
  // An opening from inside a passed opening for the same team does not ask again.
  int inner = 0;
  // One answer serves two nested gates. If the inner gate asked as well, it would find nothing
  // typed and inner would stay 0.
  CoachPassword.ScriptedAnswers = {"abc"};
  CoachPasswordGate([&] { CoachPasswordGate([&] { ++inner; }); });
  EXPECT_EQ(inner, 1);
  EXPECT_TRUE(CoachPassword.ScriptedAnswers.empty());
  // Nothing typed: refused.
  CoachPassword.ScriptedAnswers.clear();
  // The unlocked opening above left this true, so it has to be reset before the refusal can be
  // seen.
  opened = false;
  EXPECT_FALSE(CoachPasswordGate([&] { opened = true; }));
  EXPECT_FALSE(opened);
}

TEST_F(CoachPasswordTest, LockedWindowsOpenOnlyThroughTheGate) {
  int shown = 0;
  RegisterCoachLockedWindow("RARuvur2007", [&] { ++shown; }, [] { return false; });
  SavePassword("abc");
  CoachPassword.ScriptedAnswers = {"nope"};
  OpenWindowByName("RARuvur2007");
  EXPECT_EQ(shown, 0);
  CoachPassword.ScriptedAnswers = {"abc"};
  OpenWindowByName("RARuvur2007");
  EXPECT_EQ(shown, 1);
}

TEST_F(CoachPasswordTest, ChangingAndDeletingAskForTheCurrentPassword) {
  SavePassword("abc");
  // A wrong current password changes nothing.
  CoachPassword.ScriptedAnswers = {"wrong"};
  // The result is true although the password was refused, so it does not mean that a save took
  // place. The stored bytes tell that.
  EXPECT_TRUE(CoachPasswordSave("newer"));
  EXPECT_EQ(Stored(), "abc         ");
  // The right one lets the change through.
  CoachPassword.ScriptedAnswers = {"abc"};
  // A change under the lock needs both the typed current password and the Yes to the warning.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  CoachPasswordSave("newer");
  EXPECT_EQ(Stored(), "newer       ");
  // Delete: No keeps the window open and the password.
  test::Messages().answers.push_back(MsgAnswer::No);
  // No typed password is scripted here, since the earlier one is used up. The question comes
  // before the gate, so a No ends the deletion without asking for the password.
  EXPECT_FALSE(CoachPasswordDelete());
  EXPECT_EQ(Bytes()[985], 1);
  CoachPassword.ScriptedAnswers = {"newer"};
  test::Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(CoachPasswordDelete());
  EXPECT_EQ(Bytes()[985], 0);
  EXPECT_EQ(Stored(), std::string(12, ' '));
  // Without the lock nothing is asked.
  bool opened = false;
  CoachPasswordGate([&] { opened = true; });
  EXPECT_TRUE(opened);
}

TEST_F(CoachPasswordTest, BlankSaveKeepsOrDropsTheOldPassword) {
  SavePassword("abc");
  test::Messages().answers.push_back(MsgAnswer::Yes);
  // Blanks trim to nothing, which brings up a question instead of a save. Yes keeps the old
  // password and needs no typed one.
  CoachPasswordSave("   ");
  EXPECT_EQ(Bytes()[985], 1);
  // No drops the password, and because that removes the lock, the current password must be typed
  // first.
  test::Messages().answers.push_back(MsgAnswer::No);
  CoachPassword.ScriptedAnswers = {"abc"};
  CoachPasswordSave("");
  EXPECT_EQ(test::Messages().log.back().text, "This team will not use a password");
  EXPECT_EQ(test::Messages().log.back().title, "Password not in use!");
  EXPECT_EQ(Bytes()[985], 0);
  EXPECT_EQ(Stored(), std::string(12, ' '));
}

TEST_F(CoachPasswordTest, MenuRefusedDuringAGameSession) {
  Session.GameSessionActive = "Y";
  ClearOpenedWindowRequests();
  CoachPasswordMenu();
  EXPECT_EQ(test::Messages().log.back().text, "Not available during a game!");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The same menu call is repeated with this flag as the only change, which ties the refusal to
  // the session. It also leaves the shared flag at "N".
  Session.GameSessionActive = "N";
  CoachPasswordMenu();
  // Stops the test here if nothing was requested, since the next line would index an empty list.
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "PASSWORDCHANGE");
}

TEST_F(CoachPasswordTest, NoMessageHoldsTheStoredText) {
  // An unusual text, so that a match in a message could not come from ordinary wording. The log
  // then covers a save, a refused and a passed gate, and a declined deletion.
  SavePassword("Zq9secret");
  Gate("wrong");
  Gate("Zq9secret");
  test::Messages().answers.push_back(MsgAnswer::No);
  CoachPasswordDelete();
  for (const auto& m : test::Messages().log) {
    EXPECT_EQ(m.text.find("Zq9secret"), std::string::npos);
    EXPECT_EQ(m.title.find("Zq9secret"), std::string::npos);
  }
}

TEST_F(CoachPasswordTest, RosterCoachItemsOpenTheirWindows) {
  struct Case {
    const char* Item;
    const char* Window;
  };
  for (const Case c : {Case{"GamePlanMENU", "RARuvur2007"}, Case{"QuickDefenseMENU", "FbCustomQuickDefense"},
                       Case{"PasswordMENU", "PASSWORDCHANGE"}}) {
    // Requests pile up across calls, so each item starts from an empty list.
    ClearOpenedWindowRequests();
    EXPECT_TRUE(RunRosterMenuItem(c.Item)) << c.Item;
    ASSERT_EQ(OpenedWindowRequests().size(), 1u) << c.Item;
    EXPECT_EQ(OpenedWindowRequests()[0], c.Window);
  }
  // Stays false both when the item is missing and when its caption differs, so one check covers
  // both.
  bool captioned = false;
  for (const RosterMenuItem& item : RosterMenuItems())
    if (std::string(item.Name) == "QuickDefenseMENU") captioned = std::string(item.Caption) == "Quick Defense";
  EXPECT_TRUE(captioned);
}

TEST_F(CoachPasswordTest, RosterTwoBackListPassesTheGate) {
  // Starts at a value other than the clicked 1, so a refused click can be told from one that went
  // through.
  League.GamePlans[Team].DefaultRbSet = 0;
  SavePassword("abc");
  CoachPassword.ScriptedAnswers = {"nope"};
  DefaultRbsetListClick(1);
  EXPECT_EQ(League.GamePlans[Team].DefaultRbSet, 0);
  CoachPassword.ScriptedAnswers = {"abc"};
  DefaultRbsetListClick(1);
  EXPECT_EQ(League.GamePlans[Team].DefaultRbSet, 1);
}

}  // namespace
}  // namespace gv
