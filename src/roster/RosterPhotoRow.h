#pragma once
// The roster window's row of player photos above the roster grid: which players get a place,
// the label, number icon and frame of each place, and the photo or the role's stock picture.

namespace gv {

// Fills the photo places for the tab shown (only while the window is on the screen).
void DisplayPlayerPhotos();
// Place RosterWindow.PhotosShown for player CurrentPlayerIndex of CurrentTeamSlot: his photo
// when it passes the photo test, else his role's stock picture with the number icon.
void LoadPlayerPhoto();
// A click on photo place `place` or its name label: the player window opens on the player of
// that place (true), or nothing when the place shows no player.
bool RosterPhotoClick(int place);

}  // namespace gv
