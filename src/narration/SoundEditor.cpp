/*
 * Edits the live SoundTable through one shared selection, SoundEditor.EditorSoundSlot, which is
 * clamped wherever a name is read or stored. ActivateSoundEditor rebuilds the file lists, and
 * TestSoundFile takes its index from them, so it has to run first. Choosing a caption moves the
 * selection, after which DisplaySound copies that slot's names into VariantShown. A chosen variant
 * changes memory alone; SaveSoundTable is what puts the table on disk.
 */
#include "narration/SoundEditor.h"

#include <algorithm>
#include <utility>

#include "league/DataTree.h"
#include "league/SettingsHooks.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

SoundEditorState SoundEditor;

namespace {

struct CaptionSlot {
  const char* caption;
  int slot;
};

// The list's captions, then the rally captions the list does not offer.
constexpr CaptionSlot CaptionSlots[] = {
    {"Crowd - Background", 0},
    {"Crowd - Short Cheer", 1},
    {"Crowd - Loud Cheer", 2},
    {"Crowd - Long Cheer", 3},
    {"Crowd - Quiet Cheer", -1},
    {"Crowd - Ohh", 4},
    {"Crowd - Applause", 5},
    {"Crowd - Boo", 6},
    {"Crowd - Rally Sounds-Defense", 10},
    {"Anthem - USA", 18},
    {"Anthem - Canada", 19},
    {"Tackle", 20},
    {"Block", 21},
    {"Pass", 22},
    {"Kick", 23},
    {"Ready", 24},
    {"Set", 25},
    {"Hut", 26},
    {"Referee Whistle", 27},
    {"Crowd - Rally Sounds-1", 7},
    {"Crowd - Rally Sounds-2", 8},
    {"Crowd - Rally Sounds-3", 9},
};
// Counts the leading rows of CaptionSlots that SoundEffectCaptions offers. A row inserted among
// them needs this raised by one, or "Referee Whistle", the nineteenth, drops off the list.
constexpr int ListedCaptions = 19;

// EditorSoundSlot is a public field, so it is clamped here before it may index the table.
int ShownSlot() { return std::clamp(SoundEditor.EditorSoundSlot, 0, SoundSlotCount - 1); }

// The sound folder's files, both kinds together, in the order a file list shows them.
std::vector<std::string> SoundFolderFiles() {
  std::vector<std::string> files = ListFiles(Folders.SoundFolder, "*.mp3*");
  for (std::string& f : ListFiles(Folders.SoundFolder, "*.wav*")) files.push_back(std::move(f));
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  // A name such as "cheer.mp3.wav" can match both patterns and come twice. The sort has put the
  // copies side by side, which std::unique relies on.
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

}  // namespace

const std::vector<std::string>& SoundEffectCaptions() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> c;
    for (int i = 0; i < ListedCaptions; ++i) c.emplace_back(CaptionSlots[i].caption);
    return c;
  }();
  return captions;
}

int SoundSlotOfCaption(const std::string& caption) {
  for (const CaptionSlot& c : CaptionSlots)
    if (caption == c.caption) return c.slot;
  return -1;
}

void ActivateSoundEditor() {
  SoundEditorState& e = SoundEditor;
  RepairSoundFolder();
  e.SoundFiles = SoundFolderFiles();
  e.SoundListItems = {SoundListDashes};
  e.VariantItems = {SoundListDashes};
  // The old choice was an index into the list just replaced.
  e.SoundListIndex = -1;
  for (const std::string& file : e.SoundFiles) {
    // A name that is too long is missing here but stays in VariantItems, so one index can mean
    // different files in the two lists.
    if (file.size() <= SoundNameWidth) e.SoundListItems.push_back(file);
    e.VariantItems.push_back(file);
  }
  for (int v = 0; v < SoundVariantCount; ++v) e.VariantShown[v] = SoundTable.Name(ShownSlot(), v);
}

void ChooseSoundEffect(const std::string& caption) {
  const int slot = SoundSlotOfCaption(caption);
  if (slot >= 0) SoundEditor.EditorSoundSlot = slot;
  DisplaySound();
}

void DisplaySound() {
  for (int v = 0; v < SoundVariantCount; ++v) SoundEditor.VariantShown[v] = Trim(SoundTable.Name(ShownSlot(), v));
}

void ChooseSoundVariant(int variant, const std::string& text) {
  if (variant < 0 || variant >= SoundVariantCount) return;
  std::string name;
  // The dashed line has 99 characters, so it must be recognised before the length test, which
  // would refuse it.
  if (text == SoundListDashes) {
    name = std::string(SoundNameWidth, '-');
  } else if (text.size() > SoundNameWidth) {
    ShowMessage(SoundNameTooLongMessage);
    return;
  } else {
    name = Trim(text);
  }
  SoundTable.Name(ShownSlot(), variant) = name;
  SoundEditor.VariantShown[variant] = name;
}

void TestSoundFile(int index) {
  const std::vector<std::string>& items = SoundEditor.SoundListItems;
  if (index <= 0 || index >= static_cast<int>(items.size())) return;
  const std::string& name = items[static_cast<std::size_t>(index)];
  if (name.size() > SoundNameWidth) {
    ShowMessage(SoundNameTooLongMessage);
    return;
  }
  SoundService& sound = *Services().sound;
  sound.SetChannelVolume(SoundEditorPlayer, 100);
  sound.PlayChannelFile(SoundEditorPlayer, Folders.SoundFolder + name);
}

void RestoreDefaultSounds() {
  const char* question = "Restore Default Sounds?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
  DefaultSounds();
  // VariantShown holds copies of the names, so it must be refilled once the table has changed.
  DisplaySound();
}

bool SaveSoundTable() {
  Services().sound->StopChannel(SoundEditorPlayer);
  const std::string path = SoundTableFilePath();
  ForgetFailedWrite();
  bool saved = false, asBefore = true;
  {
    // The table's file is whole or as it was: a first save on a full disk leaves no part of it.
    SaveTransaction save(path.substr(0, path.find_last_of('\\')));
    bool written = false;
    {
      // RecordFile is destroyed at the end of this inner block, before Commit or Rollback deals
      // with the same file.
      RecordFile file(path, SoundFileRecord::RecordLength);
      // The chain stops at the first step that fails. Flush counts too, so a record that was
      // accepted but could not be flushed leads to Rollback.
      written = file.IsOpen() && file.WriteRecord(1, SoundTable) && !file.WriteFailed() && file.Flush();
    }
    if (written) {
      saved = save.Commit();
    } else {
      save.Rollback();
    }
    // Asked after the commit or rollback, while the transaction still exists; the answer picks the
    // second sentence of the message.
    asBefore = save.LeftAsBefore();
  }
  if (saved) return true;
  ShowMessage("The sound table could not be saved to " + path + WhyNotWritten() + ". " +
                  (asBefore ? "The file is as it was."
                            : "The file could not be put back yet: that is done at the next save that finds room."),
              "Custom Football Sounds", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace gv
