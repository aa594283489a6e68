/*
 * Moves the user's internet settings between the program settings record and the values the window
 * shows. Activation fills the window from the record, the two text handlers write to both at once,
 * and Ok is the one routine here that saves.
 */
#include "internet/InternetSettingsEditing.h"

#include "league/AddressBook.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"

namespace gv {

InternetSettingsWindowValues InternetSettingsWindow;

namespace {

// Trims before cutting, so leading blanks do not use up the width.
std::string InternetSettingsCut(const std::string& text, std::size_t width) {
  std::string t = Trim(text);
  if (t.size() > width) t.resize(width);
  return t;
}

}  // namespace

void LoadInternetSettings() { LoadAddressBook(); }

void ActivateInternetSettings() {
  InternetSettingsWindowValues& w = InternetSettingsWindow;
  const ProgramSettingsRecord& s = ProgramSettings;
  w.MyScreenNameText = Trim(s.InternetScreenName);
  w.MyIpAddressText = Trim(s.MyIpAddress);
  // Any stored value other than 1 shows as unchecked, and Ok then stores it as 0.
  w.ReceiveLiveScoreUpdatesCheck = s.InternetReceiveLiveScoreUpdates == 1;
  w.SendLiveScoreUpdatesCheck = s.InternetSendLiveScoreUpdates == 1;
  w.AlwaysDisplayLiveUpdatesCheck = s.InternetAlwaysDisplayLiveUpdates == 1;
}

void InternetSettingsScreenNameChanged(const std::string& text) {
  ProgramSettings.InternetScreenName = InternetSettingsCut(text, 25);
  // The box keeps the text exactly as typed, so a blank typed between two words survives until the
  // next letter.
  InternetSettingsWindow.MyScreenNameText = text;
}

void InternetSettingsMyIpChanged(const std::string& text) {
  ProgramSettings.MyIpAddress = InternetSettingsCut(text, 23);
  InternetSettingsWindow.MyIpAddressText = text;
}

void InternetSettingsOk(bool receive, bool send, bool alwaysDisplay) {
  ProgramSettingsRecord& s = ProgramSettings;
  InternetSettingsWindow.ReceiveLiveScoreUpdatesCheck = receive;
  InternetSettingsWindow.SendLiveScoreUpdatesCheck = send;
  InternetSettingsWindow.AlwaysDisplayLiveUpdatesCheck = alwaysDisplay;
  s.InternetReceiveLiveScoreUpdates = receive ? 1 : 0;
  s.InternetSendLiveScoreUpdates = send ? 1 : 0;
  s.InternetAlwaysDisplayLiveUpdates = alwaysDisplay ? 1 : 0;
  SaveProgramSettings();
}


}  // namespace gv
