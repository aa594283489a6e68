#pragma once
// The close-up ("scrimmage") view's own parts: the ball in its frame, the wide captions with
// position, name and rating, the markers around the ball, the yard ruler with its ball
// locator, and the statistics lines. They write only the game window's controls and the
// display state; the punter's figure is worked out on copies with the display's dice.
#include <string>

namespace gv {

// The ball, the captions, the markers, the ruler and the locator.
void DrawScrimmageViewParts();
// The statistics lines beside the markers.
void DrawScrimmageViewStats();

// An offensive caption: label, name and rating, the name cut with ".." when the whole is
// more than one character over the limit; no label for a name over 10 characters.
std::string ScrimmageOffenseCaption(const std::string& slotLabel, const std::string& name, const std::string& rating,
                                    int maxLength);
// A lineman's rating in the close-up: the mean of his blocking (0.8 of it when resting).
std::string ScrimmageBlockerRating(int runBlocking, int passBlocking, bool resting);
// "12/20/150 yds" for a quarterback (completions first), the others as on the upright field.
std::string ScrimmageOffenseStatText(const std::string& slotLabel, int passAttempts, int passCompletions,
                                     int passYards, int rushes, int rushYards, int receptions, int receivingYards);

}  // namespace gv
