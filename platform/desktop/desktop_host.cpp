/*
 * Answers the game's calls to host methods by name, standing in for a phone. Void calls either
 * raise the exit flag, which take_exit_request() later collects, or look the name up in a table
 * and print a note. The class name passed to each call is ignored.
 */
#include "platform/desktop/desktop_host.h"

#include <map>
#include <ostream>

namespace platform {

namespace {

// What a phone's host would put on the screen for each method.
const std::map<std::string, std::string>& shown_on_a_phone() {
  // Built on the first call and looked up by exact, case-sensitive name.
  static const std::map<std::string, std::string> table = {
      {"showFullAd", "a full-screen ad"},
      {"displayVideoAds", "a video ad"},
      {"showAd", "a banner ad"},
      {"PopUp_Ads_Click", "an ad"},
      {"hint_rewarded", "a rewarded video ad"},
      {"SHOW_CHARTBOOST_FULLSCREEN", "a full-screen ad"},
      {"SHOW_SHARTBOOST_VIDEO_ADD", "a video ad"},
      {"SHOW_SHARTBOOST_REWARDED_VIDEO", "a rewarded video ad"},
      {"SHOW_ADCOLONY_REWARDED_VIDEO", "a rewarded video ad"},
      {"APPNEXT_VIDEO_AD", "a video ad"},
      {"AppLovin_FullAd", "a full-screen ad"},
      {"rateUs", "the app's rating page in the store"},
      {"shareApp", "the share sheet for the app"},
      {"shareFb", "the share sheet of one social network"},
      {"shareTwitter", "the share sheet of another social network"},
      {"moreGames", "the store page of the maker's other apps"},
      {"SHOW_SHARTBOOST_MOREAPP", "the store page of the maker's other apps"},
      {"Game_1_clicked", "the store page of promoted app 1"},
      {"Game_2_clicked", "the store page of promoted app 2"},
      {"Game_3_clicked", "the store page of promoted app 3"},
      {"Game_4_clicked", "the store page of promoted app 4"},
      {"Game_5_clicked", "the store page of promoted app 5"},
  };
  return table;
}

}  // namespace

DesktopHost::DesktopHost(float scale, std::ostream& notes) : scale_(scale), notes_(notes) {}

// The name is not checked against the table: an unknown name with "()V" is reported as present.
// The scale method exists only as "()F", so asking for it with "()V" gives false.
bool DesktopHost::has_method(const std::string&, const std::string& name, const std::string& signature) {
  return signature == (name == kScaleMethod ? "()F" : "()V");
}

void DesktopHost::call_void(const std::string&, const std::string& name) {
  if (name == kExitDialogMethod) {
    exit_requested_ = true;
    return;
  }
  const auto& table = shown_on_a_phone();
  // Names outside the table are ignored silently. std::endl flushes, so the note appears at once.
  if (auto it = table.find(name); it != table.end())
    notes_ << "quenmarrow: a phone would show " << it->second << " (" << name << ")" << std::endl;
}

float DesktopHost::call_float(const std::string&, const std::string& name) {
  // Any other name gets zero.
  return name == kScaleMethod ? scale_ : 0.0f;
}

bool DesktopHost::take_exit_request() {
  // Reading clears the flag, so several requests made between two reads count as one.
  const bool asked = exit_requested_;
  exit_requested_ = false;
  return asked;
}

}  // namespace platform
