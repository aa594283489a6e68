#pragma once
// The user's internet identity and live-score options (window FBInternetSettings). The
// screen name and own address change in memory on every keystroke; the three live-score
// options only on "Ok", which also writes the settings.
#include <string>

namespace gv {

struct InternetSettingsWindowValues {
  std::string MyScreenNameText;
  std::string MyIpAddressText;
  bool ReceiveLiveScoreUpdatesCheck = false;
  bool SendLiveScoreUpdatesCheck = false;
  bool AlwaysDisplayLiveUpdatesCheck = false;
};
extern InternetSettingsWindowValues InternetSettingsWindow;

// The window's first showing: the league's address book is read.
void LoadInternetSettings();
// Every showing: the boxes show the settings.
void ActivateInternetSettings();
// The name (25 characters kept) and address (23) boxes changed.
void InternetSettingsScreenNameChanged(const std::string& text);
void InternetSettingsMyIpChanged(const std::string& text);
// "Ok": the check boxes become the settings and the settings are written.
void InternetSettingsOk(bool receive, bool send, bool alwaysDisplay);

}  // namespace gv
