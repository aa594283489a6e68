/*
 * Checks how a game's weather is rolled from its stadium and month, how the setup lists and boxes
 * change it by hand, and how it is shown and sent. A roll test usually writes a stadium file with
 * WriteParks, calls Roll, which clears two flags that would stop SetWeather, and reads the outcome
 * from the globals Game and GameSetup. Chances are checked over thousands of seeded rolls against
 * wide bounds. Exact draw orders use a ScriptedDiceScope, where each expected roll names its die
 * size and its answer, so adding, dropping or moving a draw in the engine breaks those tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "session/InternetLink.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "engine/GameSetupState.h"
#include "engine/GameWeather.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Gives all six month columns the same temperature, so a test that doesn't care about the month
// can ignore it. Surface 1 makes a dome in these tests, 3 an open field. The values are stored as
// bytes, so arguments must lie in 0 to 255.
ParkRecord Park(const std::string& name, int surface, int precipitation, int wind, int temp) {
  ParkRecord p;
  p.ParkName = name;
  p.Surface = static_cast<uint8_t>(surface);
  p.Precipitation = static_cast<uint8_t>(precipitation);
  p.Wind = static_cast<uint8_t>(wind);
  p.HomeAdvantage = 4;
  p.TempAugust = p.TempSeptember = p.TempOctober = p.TempNovember = p.TempDecember = p.TempJanuary =
      static_cast<uint8_t>(temp);
  return p;
}

// Writes the stadiums as records 1.. of "FBPARKS" and keeps them in memory too.
void WriteParks(const std::vector<ParkRecord>& parks) {
  MakeFolder("C:\\.gridvane");
  ChDir("C:\\.gridvane");
  Stadiums.ParkCount = static_cast<int32_t>(parks.size());
  // Stadium records count from 1, so element 0 of the vector becomes record 1 and the second
  // stadium of a list is the one Roll(2) plays at.
  for (std::size_t i = 0; i < parks.size(); ++i) Stadiums.Parks[static_cast<long>(i + 1)] = parks[i];
  // A failed assertion here leaves only this helper; the calling test goes on.
  ASSERT_TRUE(SaveParksFile());
}

// A new game's roll at stadium `park` in month `month`.
void Roll(int park, int month = 8) {
  // SetupMonthIndex counts from 0, so the default 8 is September. WeatherChosen and
  // GameSetupAccepted must both be 0, since either one makes SetWeather return without a roll.
  Game.GameParkIndex = park;
  Game.SetupMonthIndex = month;
  Game.WeatherChosen = 0;
  Game.GameSetupAccepted = 0;
  SetWeather();
}

// Stands as record 1 in most lists, the stadium that a bad index falls back to, so a test of
// record 2 would notice a wrong fallback.
const ParkRecord Neutral = Park("Neutral Park", 3, 3, 3, 60);

TEST(WeatherRoll, WetGamesAtAWetStadiumRainInSeptemberAndSnowInTheCold) {
  struct Case {
    int temp;
    bool snow;
  };
  // The temperature is the month's value plus one roll of 15 minus another, so at most 14 degrees
  // away. From 70 it stays at 56 or more, and from 10 at 24 or less, which keeps each case wholly
  // on one side of the 33 degree limit between rain and snow.
  for (const Case c : {Case{70, false}, Case{10, true}}) {
    WriteParks({Neutral, Park("Wet Field", 3, 5, 0, c.temp)});
    SeedRandom(4711);
    int wet = 0, rain = 0, snow = 0;
    constexpr int Rolls = 20000;
    for (int i = 0; i < Rolls; ++i) {
      Roll(2);
      wet += Game.RainLevel > 0 || Game.SnowLevel > 0;
      rain += Game.RainLevel > 0;
      snow += Game.SnowLevel > 0;
      ASSERT_FALSE(Game.RainLevel > 0 && Game.SnowLevel > 0);
    }
    // The share of wet games must lie between 13 and 19 percent, that is 2600 to 3800 of the 20000
    // rolls.
    EXPECT_GE(wet, Rolls * 13 / 100) << c.temp;
    EXPECT_LE(wet, Rolls * 19 / 100) << c.temp;
    EXPECT_EQ(c.snow ? snow : rain, wet) << c.temp;
  }
}

TEST(WeatherRoll, WindLevelTwoIsCalmOrLight) {
  WriteParks({Neutral, Park("Breezy Field", 3, 0, 2, 60)});
  SeedRandom(99);
  std::map<std::string, int> seen;
  constexpr int Rolls = 8000;
  for (int i = 0; i < Rolls; ++i) {
    Roll(2);
    ++seen[Game.WindText];
    const int speed = Game.WindText == "Calm" ? 0 : Game.WindText == "0-5" ? 3 : 4;
    ASSERT_EQ(Game.WindSpeed, speed) << Game.WindText;
  }
  // This must come before the lookups below, because indexing a map with an absent key would
  // insert it. The bounds are 2000, 4000 and 2000 games, each give or take 240.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen["Calm"], Rolls / 4, Rolls * 3 / 100);
  EXPECT_NEAR(seen["0-5"], Rolls / 2, Rolls * 3 / 100);
  EXPECT_NEAR(seen["0-10"], Rolls / 4, Rolls * 3 / 100);
}

TEST(WeatherRoll, ADomeHasItsAugustTemperatureAndNoWeather) {
  // Wind and precipitation are at 5 and the other months at 20, so a dome that wrongly used its
  // open-air values would show it. The loop runs through all twelve months, and 71 must come out
  // exactly, with no random spread.
  ParkRecord dome = Park("Big Dome", 1, 5, 5, 20);
  dome.TempAugust = 71;
  WriteParks({Neutral, dome});
  SeedRandom(7);
  for (int i = 0; i < 3000; ++i) {
    Roll(2, i % 12);
    ASSERT_EQ(Game.GameTemperature, 71);
    ASSERT_EQ(Game.WindText, "Dome");
    ASSERT_EQ(Game.PrecipitationText, "Dome");
    ASSERT_EQ(Game.WindSpeed, 0);
    ASSERT_EQ(Game.CrossWind, 0);
    ASSERT_EQ(Game.RainLevel + Game.SnowLevel, 0);
  }
}

TEST(WeatherRoll, MonthColumnOfTheTemperature) {
  ParkRecord p = Park("Months", 3, 0, 0, 0);
  p.TempJanuary = 20;
  p.TempAugust = 80;
  p.TempSeptember = 70;
  p.TempOctober = 60;
  p.TempNovember = 50;
  p.TempDecember = 40;
  // January's value serves months 0 to 3 and August's serves 4 to 7; from September on each month
  // has its own. An index of -1 falls back to January.
  const int expected[12] = {20, 20, 20, 20, 80, 80, 80, 80, 70, 60, 50, 40};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(StadiumMonthTemperature(p, m), expected[m]) << MonthNames[m];
  EXPECT_EQ(StadiumMonthTemperature(p, -1), 20);

  WriteParks({Neutral, p});
  for (const bool playoff : {false, true}) {
    Session.PlayoffGame = playoff ? "Y" : "N";
    // March uses January's value; a playoff game in October uses January's too.
    ScriptedDiceScope dice;
    // 20 + 9 - 4 = 25 in both runs. October's own value would give 65 in the playoff run.
    dice->ExpectRoll(15, 9).ExpectRoll(15, 4);
    // Just the temperature is under test, so the draws after the two scripted ones come from a
    // seeded generator.
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(5));
    Roll(2, playoff ? 9 : 2);
    EXPECT_EQ(Game.GameTemperature, 25) << playoff;
  }
}

// One roll, draw by draw: the lists' handlings run as the roll moves them and take their
// own levels (a rolled heavy rain of 7 becomes the list's 5).
TEST(WeatherRoll, DrawsInOrderAndTheListsTakeTheirOwnLevels) {
  WriteParks({Neutral, Park("Stormy Field", 3, 5, 5, 70)});
  // The wind label shows the wind's own text during a session; outside one it reads just "Wind".
  Session.GameSessionActive = "Y";
  ScriptedDiceScope dice;
  dice->ExpectRoll(15, 3).ExpectRoll(15, 1)   // temperature 72
      .ExpectRoll(3, 2).ExpectRoll(5, 1)      // temperature box: no clouds
      .ExpectRoll(5, 5).ExpectRoll(5, 5)      // wind 10: "40+"
      .ExpectRoll(3, 1).ExpectRoll(5, 5)      // wind list: clouds over a level-5 stadium...
      .ExpectRoll(3, 3).ExpectRoll(5, 1)      // ...one layer only
      .ExpectRoll(15, 1)                      // cross wind
      .ExpectRoll(10, 9).ExpectRoll(5, 2)     // precipitation
      .ExpectRoll(3, 1)                       // 72 is not below 33: rain
      .ExpectRoll(10, 10).ExpectRoll(3, 3)    // heavy, level 7
      .ExpectRoll(4, 1).ExpectRoll(2, 2).ExpectRoll(2, 1)  // picture 11, held to 6
      .ExpectRoll(4, 2);                      // precipitation list "Heavy Rain": rain 5
  Roll(2);
  EXPECT_EQ(Game.GameTemperature, 72);
  EXPECT_EQ(GameSetup.TempText, "72");
  EXPECT_EQ(Game.WindSpeed, 10);
  EXPECT_EQ(Game.WindText, "40+");
  // Entry 8 is the last of the nine wind entries and stands for speed 10.
  EXPECT_EQ(GameSetup.WindListIndex, 8);
  EXPECT_EQ(Game.CrossWind, 1);
  EXPECT_EQ(Game.PrecipitationText, "Heavy Rain");
  EXPECT_EQ(GameSetup.PrecipListIndex, 3);
  EXPECT_EQ(Game.RainLevel, 5);
  EXPECT_EQ(Game.SnowLevel, 0);
  EXPECT_EQ(Game.WeatherImageIndex, 6);
  EXPECT_EQ(Game.WeatherChosen, 1);
  EXPECT_TRUE(GameSetup.WeatherImageVisible);
  // The "x" after the wind text marks a cross wind, and the tooltip spells it out.
  EXPECT_EQ(GameSetup.WindLabelCaption, "40+x");
  EXPECT_EQ(GameSetup.WindLabelToolTip, " Cross Wind ");
}

TEST(WeatherRoll, NothingIsRolledOnceChosenAcceptedOrUnderWay) {
  WriteParks({Neutral, Park("Stormy Field", 3, 5, 5, 70)});
  for (int c = 0; c < 3; ++c) {
    Game.GameParkIndex = 2;
    // One condition holds per pass: weather already chosen, setup accepted, or a resumed game.
    // Each must be enough to stop the roll by itself.
    Game.WeatherChosen = c == 0;
    Game.GameSetupAccepted = c == 1;
    Game.ResumedGame = c == 2 ? "Y" : "N";
    // A roll at this stadium gives 56 to 84, so 55 can't come back by chance.
    Game.GameTemperature = 55;
    ScriptedDiceScope dice;  // no draw allowed
    SetWeather();
    EXPECT_EQ(Game.GameTemperature, 55) << c;
  }
}

TEST(WeatherRoll, StadiumOutsideTheFileUsesStadiumOne) {
  struct Case {
    std::vector<ParkRecord> parks;
    int index;
  };
  const ParkRecord cold = Park("Cold Field", 3, 0, 0, 5);
  // The bad indexes are one past a list of one, one past a list of two, zero and a negative
  // number.
  for (const Case& c : {Case{{Neutral}, 2}, Case{{Neutral, cold}, 3}, Case{{Neutral, cold}, 0}, Case{{Neutral, cold}, -4}}) {
    WriteParks(c.parks);
    ScriptedDiceScope dice;
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(3));
    Roll(c.index);
    EXPECT_EQ(Game.GameParkIndex, 1) << c.index;
    // "Neutral Park" has twelve characters; comparing just those ignores whatever may follow them
    // in the loaded name.
    EXPECT_EQ(Game.GamePark.ParkName.substr(0, 12), "Neutral Park") << c.index;
  }
}

// WriteParks is not called here. The roll must still finish, settle on stadium 1 with calm wind,
// and leave no new file behind from the attempt to read one.
TEST(WeatherRoll, MissingStadiumFileIsNotCreated) {
  SeedRandom(2);
  Roll(3);
  EXPECT_EQ(Game.GameParkIndex, 1);
  EXPECT_FALSE(FileExists(ParksFileName));
  EXPECT_EQ(Game.WindText, "Calm");
}

TEST(WeatherRoll, HuntingKeepsItsOwnClimateEvenUnderADome) {
  WriteParks({Neutral, Park("Hunting Dome", 1, 0, 0, 90)});
  ScriptedDiceScope dice;
  // A plain dome would show its August value of 90 with no spread. This one takes 48 for November
  // and the usual spread, 2 - 7 = -5, so 43, while its wind still reads "Dome".
  dice->ExpectRoll(15, 2).ExpectRoll(15, 7);  // November: 48 - 5
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(8));
  Roll(2, 10);
  EXPECT_EQ(Game.GameTemperature, 43);
  EXPECT_EQ(Game.WindText, "Dome");
}

TEST(WeatherLists, PrecipitationChoiceSetsLevelsAndMovesTheTemperature) {
  struct Case {
    int entry, before;
    const char* text;
    int rain, snow, after;
  };
  // Snow pulls a warmer game down to 35 and rain lifts a colder one up to 28; a temperature
  // already within the limit stays. The pairs 35 and 36, and 28 and 27, sit on either side of
  // those limits. "None" leaves the temperature alone.
  const Case cases[] = {{4, 50, "Light Snow", 0, 2, 35}, {5, 35, "Snow", 0, 3, 35}, {6, 36, "Heavy Snow", 0, 5, 35},
                        {1, 20, "Light Rain", 2, 0, 28}, {2, 28, "Rain", 3, 0, 28}, {3, 27, "Heavy Rain", 5, 0, 28},
                        {0, 50, "None", 0, 0, 50}};
  SeedRandom(11);
  for (const Case& c : cases) {
    // The list must first show some other entry, since choosing the shown one does nothing.
    GameSetup.PrecipListIndex = c.entry == 0 ? 3 : 0;
    Game.GameTemperature = c.before;
    GameSetup.TempText = std::to_string(c.before);
    Game.WeatherChosen = 0;
    ChoosePrecipEntry(c.entry);
    EXPECT_EQ(Game.PrecipitationText, c.text);
    EXPECT_EQ(Game.RainLevel, c.rain) << c.text;
    EXPECT_EQ(Game.SnowLevel, c.snow) << c.text;
    EXPECT_EQ(Game.GameTemperature, c.after) << c.text;
    EXPECT_EQ(GameSetup.TempText, std::to_string(c.after)) << c.text;
    EXPECT_EQ(Game.WeatherChosen, 1);
    // Rain pictures are 4 to 6 and snow pictures 7 to 9; which of the three appears is random, so
    // the range is checked.
    if (c.rain) {
      EXPECT_TRUE(Game.WeatherImageIndex >= 4 && Game.WeatherImageIndex <= 6) << c.text;
    }
    if (c.snow) {
      EXPECT_TRUE(Game.WeatherImageIndex >= 7 && Game.WeatherImageIndex <= 9) << c.text;
    }
  }
}

// A real precipitation choice sets WeatherChosen to 1, so a 0 at the end shows that all three
// handlers returned early.
TEST(WeatherLists, ChoosingTheShownEntryRunsNothing) {
  GameSetup.PrecipListIndex = 2;
  GameSetup.WindListIndex = 4;
  GameSetup.TempText = "60";
  Game.WeatherChosen = 0;
  ScriptedDiceScope dice;  // a handling would draw the clouds
  ChoosePrecipEntry(2);
  ChooseWindEntry(4);
  SetTemperatureText("60");
  EXPECT_EQ(Game.WeatherChosen, 0);
}

TEST(WeatherLists, WindChoiceSetsSpeed) {
  const int speeds[9] = {0, 3, 4, 5, 6, 7, 8, 9, 10};
  SeedRandom(12);
  // Counting down makes each choice after the first differ from the entry shown before it, so its
  // handling runs. Speeds 1 and 2 don't occur: entry 1 is already 3.
  for (int e = 8; e >= 0; --e) {
    ChooseWindEntry(e);
    EXPECT_EQ(Game.WindSpeed, speeds[e]);
    EXPECT_EQ(Game.WindText, WindEntries[e]);
  }
}

TEST(WeatherLists, TypedTemperature) {
  struct Case {
    const char* text;
    int degrees;
    const char* shown;
  };
  // Halves round to the even number, so 72.5 gives 72 and 73.5 gives 74, while the typed text
  // stays. From -30 to 100 is accepted, both ends included; beyond that the old 40 returns in
  // value and text. Text without a number counts as 0, and a leading number is read from longer
  // text.
  const Case cases[] = {{"72.5", 72, "72.5"}, {"73.5", 74, "73.5"}, {"-30", -30, "-30"}, {"100", 100, "100"},
                        {"101", 40, "40"},    {"-31", 40, "40"},    {"abc", 0, "abc"},  {"55 degrees", 55, "55 degrees"}};
  SeedRandom(13);
  for (const Case& c : cases) {
    Game.GameTemperature = 40;
    GameSetup.TempText = "40";
    SetTemperatureText(c.text);
    EXPECT_EQ(Game.GameTemperature, c.degrees) << c.text;
    EXPECT_EQ(GameSetup.TempText, c.shown) << c.text;
  }
}

TEST(WeatherPicture, CloudsOfADryGame) {
  WriteParks({Neutral, Park("Cloudy Field", 3, 3, 0, 60)});
  Game.GamePark = Park("Cloudy Field", 3, 3, 0, 60);
  Game.WindText = "0-5";
  struct Case {
    std::vector<std::pair<int, int>> draws;
    int index;
  };
  // Each layer draws a 3 and then a 5, and counts if the first is 1 and the second is no higher
  // than the stadium's precipitation level, here 3. So (1, 4) fails and (1, 3) passes. The first
  // miss ends the draws, and so does a second layer.
  const Case cases[] = {{{{2, 1}}, 0}, {{{1, 4}}, 0}, {{{1, 3}, {2, 1}}, 1}, {{{1, 1}, {1, 3}}, 2}};
  for (const Case& c : cases) {
    ScriptedDiceScope dice;
    for (auto [cloud, level] : c.draws) dice->ExpectRoll(3, cloud).ExpectRoll(5, level);
    SetWeatherIcons();
    EXPECT_EQ(Game.WeatherImageIndex, c.index);
  }
}

TEST(WeatherPicture, LabelOutsideAndDuringAGame) {
  Game.GamePark = Park("Big Dome", 1, 0, 0, 70);
  Game.WindText = "Calm";
  Game.CrossWind = 1;
  DisplayWeatherImage();
  EXPECT_TRUE(GameSetup.WeatherImageVisible);
  EXPECT_EQ(GameSetup.WindLabelCaption, "Wind");
  Session.GameSessionActive = "Y";
  DisplayWeatherImage();
  EXPECT_FALSE(GameSetup.WeatherImageVisible);
  EXPECT_FALSE(GameSetup.WindLabelVisible);
  // In a dome the picture and the wind label are both hidden during a session; on an open surface
  // the label returns. Calm wind gets no "x" even with CrossWind set.
  Game.GamePark.Surface = 3;
  DisplayWeatherImage();
  EXPECT_TRUE(GameSetup.WindLabelVisible);
  EXPECT_EQ(GameSetup.WindLabelCaption, "Calm");
  Game.CrossWind = 0;
  Game.WindText = "15+";
  DisplayWeatherImage();
  EXPECT_EQ(GameSetup.WindLabelCaption, "15+");
  EXPECT_EQ(GameSetup.WindLabelToolTip, "");
}

TEST(HomeField, Captions) {
  struct Case {
    int on, league, park;
    const char* caption;
  };
  // A league value above 0 replaces the stadium's own advantage, so 1 wins over 4, while 0 lets
  // the 4 through. When switched off, no number is shown.
  const Case cases[] = {{1, 0, 4, "Home Field Advantage: ON(4)"},
                        {1, 1, 4, "Home Field Advantage: ON(1)"},
                        {0, 3, 4, "Home Field Advantage: OFF"}};
  for (const Case& c : cases) {
    LeagueRules.HomeFieldAdvantage = static_cast<uint8_t>(c.on);
    LeagueRules.HomeField = static_cast<uint8_t>(c.league);
    Game.GameParkIndex = 2;
    Game.GamePark.HomeAdvantage = static_cast<uint8_t>(c.park);
    RebuildHomeFieldCaption();
    EXPECT_EQ(GameSetup.HomeFieldCaption, c.caption);
  }
  // The last case left 3 here, which would otherwise show as ON(3). The stadium's 4 is still in
  // place from the loop.
  LeagueRules.HomeField = 0;
  ClickHomeFieldCheck(1);
  EXPECT_EQ(LeagueRules.HomeFieldAdvantage, 1);
  EXPECT_EQ(GameSetup.HomeFieldCaption, "Home Field Advantage: ON(4)");
  ClickHomeFieldCheck(0);
  EXPECT_EQ(LeagueRules.HomeFieldAdvantage, 0);
  EXPECT_EQ(GameSetup.HomeFieldCaption, "Home Field Advantage: OFF");
}

TEST(StadiumList, SortedByNameAndChoosingRollsAnew) {
  ParkRecord dome = Park("Beta Dome", 1, 0, 0, 70);
  WriteParks({Park("Zeta Field", 3, 0, 0, 60), Park("alpha Park", 3, 0, 0, 60), dome});
  Game.GameParkIndex = 2;
  SeedRandom(21);
  FillParkList();
  // Names sort by character code, capitals before small letters, so "alpha Park" comes after "Zeta
  // Field". ParkOrder holds record numbers, while ParkListIndex is a place in that order counted
  // from 0.
  EXPECT_EQ(GameSetup.ParkOrder, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(GameSetup.ParkListIndex, 2);
  EXPECT_EQ(GameSetup.ParkLabelCaption, " alpha Park ");
  EXPECT_EQ(Game.WeatherChosen, 1);
  EXPECT_TRUE(GameSetup.WeatherFrameEnabled);
  // The weather is already chosen by now, yet picking another stadium must roll again. A dome also
  // disables the weather frame.
  ChooseParkEntry(0);
  EXPECT_EQ(Game.GameParkIndex, 3);
  EXPECT_EQ(Game.GameTemperature, 70);
  EXPECT_EQ(Game.WindText, "Dome");
  EXPECT_FALSE(GameSetup.WeatherFrameEnabled);
  EXPECT_EQ(GameSetup.ParkLabelCaption, " Beta Dome ");
  ScriptedDiceScope dice;  // the same entry again rolls nothing
  Game.WeatherChosen = 1;
  ChooseParkEntry(0);
}

TEST(SetupMonth, ActivationMonthByGameKind) {
  WriteParks({Neutral});
  Schedule.ScheduleGameCount = 1;
  Schedule.ScheduleGames[1].Week = 18;
  struct Case {
    const char* type;
    int games;
    bool scheduled;
    const char* playoff;
    int month;
  };
  // Type "E" stays in September whatever the games played. Type "L" goes by that count: 3 is still
  // September, 4 is October, 20 is January and 21 February. A scheduled game uses its week
  // instead, so week 18 gives January despite 2 games, and a playoff game is in January too.
  const Case cases[] = {{"E", 14, false, "N", 8},  {"L", 3, false, "N", 8},  {"L", 4, false, "N", 9},
                        {"L", 11, false, "N", 10}, {"L", 16, false, "N", 11}, {"L", 20, false, "N", 0},
                        {"L", 21, false, "N", 1},  {"L", 2, true, "N", 0},   {"L", 5, false, "Y", 0}};
  SeedRandom(31);
  for (const Case& c : cases) {
    Session.GameType = c.type;
    Session.PlayoffGame = c.playoff;
    League.SlotTeam[2].Wins = static_cast<uint8_t>(c.games);
    Game.ScheduledGame = c.scheduled ? "Y" : "N";
    Game.SelectedScheduleGame = c.scheduled ? 1 : 0;
    // -1 is no month, so a month left over from the last case can't pass for a result.
    Game.SetupMonthIndex = -1;
    PrepareWeatherForActivation();
    EXPECT_EQ(Game.SetupMonthIndex, c.month) << c.type << c.games << c.scheduled << c.playoff;
  }
  Game.ResumedGame = "Y";
  PrepareWeatherForActivation();
  EXPECT_FALSE(GameSetup.WeatherControlsEnabled);
  EXPECT_FALSE(GameSetup.HomeFieldEnabled);
  // Cleared so that the client flag alone must disable the weather controls.
  Game.ResumedGame = "N";
  Game.InternetClientActive = "Y";
  PrepareWeatherForActivation();
  EXPECT_FALSE(GameSetup.WeatherControlsEnabled);
}

TEST(WeatherRoll, TheHostSendsTheWeather) {
  WriteParks({Neutral});
  InternetLink.Sent.clear();
  const auto sent = [] {
    // Searching backwards from position 0 can match just at the start, so this counts messages
    // that begin with "WEATHER " and are exactly 444 characters long.
    return std::count_if(InternetLink.Sent.begin(), InternetLink.Sent.end(),
                         [](const auto& m) { return m.second.rfind("WEATHER ", 0) == 0 && m.second.size() == 444; });
  };
  SeedRandom(41);
  Roll(1);
  EXPECT_EQ(sent(), 0);
  Game.InternetHostActive = "Y";
  Roll(1);
  EXPECT_EQ(sent(), 1);
}

}  // namespace
}  // namespace gv
