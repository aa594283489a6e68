#pragma once
// What the announcer and the home crowd add around a shown play: the spoken introductions
// before it (a drive's start, the opening kickoff, a punter, a field-goal try), the spoken
// synopsis after the lines, the short comments after the play video, the crowd's cheer or
// boo, the home team's big-play banner on the scoreboard and its song after a cheered
// touchdown. None of it is written into the narration lines, and every draw here is the
// display's (PresentationRoll): a shown game plays as the same game played instantly.
#include <string>

namespace gv {

struct AnnouncerState {
  // 1 when the home crowd cheered the play just shown (decided after every shown play, not
  // while an earlier play is reviewed); the synopsis and the fight song read it.
  int HomeCrowdCheered = 0;
  // The text last handed to the speech (before its translation), for the record.
  std::string LastRemarkText;
};
extern AnnouncerState Announcer;

// Before a shown play: speaks the introductions whose conditions hold, each at once and
// waiting until it is spoken. Only with the pre-play narrator setting on, full play-by-play
// speech off, a human coach in the game, the game window shown and no play being reviewed.
void SpeakPrePlayIntroductions();
// After the lines: speaks the play's synopsis and waits 0.07 s a character, 2 s more after a
// penalty and 0.5 s more for a challengeable call, at most 2 s.
void SpeakPlaySynopsis();
// After the play video: the return, the gain or loss, "incomplete", "touchdown", "first
// down", the flag and the injury, spoken in that order.
void SpeakVideoComments();

// Decides whether the home crowd cheers or boos the play (first row that holds) and asks for
// the sound: a cheer (code 60, 61 for a touchdown of more than 50 yards) when the action
// sounds are on and loud enough, a boo (code 90) whenever they are on. Either cuts the
// narration lines to 50.
void PlayCrowdReaction();
// Flashes "Touchdown ...!", "First Down ...!", an interception or a fumble of the home team
// on the scoreboard's banner for 1500 ms (not in manual entry).
void ShowHomeBigPlay();
// After a cheered home touchdown, plays the home team's song on the effect player.
void PlayFightSong();

}  // namespace gv
