#pragma once
// The sound editor's logic (the window "Custom Football Sounds" only shows it): which slot of
// the sound table is shown, the sound folder's files offered for each of its ten variants,
// the choice of a variant's file, a test play of a file, the defaults and the save of the
// table file. Every change goes straight into SoundTable, so the next game sound uses it
// even before the table is saved.
#include <string>
#include <vector>

#include "narration/GameSounds.h"
#include "platform/OneBased.h"

namespace gv {

// The first line of the file lists: choosing it in a variant list stores forty "-", silence.
inline const std::string SoundListDashes(99, '-');
inline constexpr const char* SoundNameTooLongMessage = "Sound files must be 40 characters or less!";
inline constexpr const char* SoundEditorPlayer = "editor";  // the editor's own media player

struct SoundEditorState {
  // The slot shown: 0 until a caption is chosen, kept between openings of the window.
  int EditorSoundSlot = 0;
  // The sound folder's sound files ("*.mp3*;*.wav*", any case), in list order.
  std::vector<std::string> SoundFiles;
  // SoundList: the dashed line, then the files whose names have at most 40 characters.
  std::vector<std::string> SoundListItems;
  int SoundListIndex = -1;  // the line chosen in SoundList, -1 none
  // SoundOptionList(0..9): the dashed line, then every file; and the text each one shows.
  std::vector<std::string> VariantItems;
  Indexed<std::string, 0, SoundVariantCount - 1> VariantShown;
};
extern SoundEditorState SoundEditor;

// The captions of SoundEffectList, in list order (19).
const std::vector<std::string>& SoundEffectCaptions();
// The slot a caption selects; -1 for a caption bound to no slot ("Crowd - Quiet Cheer").
int SoundSlotOfCaption(const std::string& caption);

// The window's activation: lists the sound folder again and shows each variant's stored
// entry of the slot, untrimmed.
void ActivateSoundEditor();
// A caption chosen in SoundEffectList: its slot is shown (a caption without a slot keeps the
// slot shown), through DisplaySound.
void ChooseSoundEffect(const std::string& caption);
// Shows the trimmed names of variants 0 to 9 of EditorSoundSlot.
void DisplaySound();
// The line `text` chosen in variant list `variant`: the dashed line stores forty "-"; a name
// of at most 40 characters is stored trimmed; a longer one is refused with a message and
// nothing is stored.
void ChooseSoundVariant(int variant, const std::string& text);
// A double-click on SoundList line `index`: plays that file at full volume (nothing for the
// dashed line).
void TestSoundFile(int index);
// "Restore Default Sounds": asks, and on Yes refills the table with its defaults.
void RestoreDefaultSounds();
// "Save": stops the test player and writes the table as record 1 of the sound table file;
// false (with a message naming the file) when it cannot be written.
bool SaveSoundTable();

}  // namespace gv
