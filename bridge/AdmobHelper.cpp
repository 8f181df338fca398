/*
 * Passes requests from the game to the host, which looks each method up by name and calls it
 * without arguments. Apart from getScale_View, the AdmobHelper statics go through call_void and
 * ignore its answer, so a method the host lacks simply does nothing. getScale_View is the one that
 * keeps a result, in the global scale_view. All of them reach the host through the current engine,
 * so an engine with a host set must exist before the first call.
 */
#include "bridge/AdmobHelper.h"

#include "engine/engine.h"

// The extern declaration in the header gives this constant external linkage; without that include,
// a const at namespace scope would be private to this file.
const char* const AppActivityClassName = QM_APP_ACTIVITY_CLASS;
float scale_view = 1.0f;

namespace {

engine::Host& host() { return *engine::Engine::current().services().host; }

// Looks the method up afresh on every call, as the host may change.
bool call_void(const char* method) {
  // "()V" is the JNI signature for no arguments and no result. False means that nothing was
  // called.
  if (!host().has_method(AppActivityClassName, method, "()V")) return false;
  host().call_void(AppActivityClassName, method);
  return true;
}

void call_and_log(const char* method, const char* line) {
  // The answer is dropped, so the line is logged even when the host has no such method.
  call_void(method);
  engine::log("%s", line);
}

}  // namespace

void AdmobHelper::getScale_View() {
  // Leaving early keeps the scale from the last successful call.
  if (!host().has_method(AppActivityClassName, "getScaleLevel", "()F")) return;
  scale_view = host().call_float(AppActivityClassName, "getScaleLevel");
  engine::log("Get Scale Height %f", static_cast<double>(scale_view));
}

// The strings are the host's names and may differ from the C++ ones: showVideo asks for
// displayVideoAds, exitDialog for extiDialog. Changing a string on one side only turns the call
// into a silent no-op.
void AdmobHelper::showAdFullScreen() { call_and_log("showFullAd", "Android full screen called"); }
void AdmobHelper::showVideo() { call_and_log("displayVideoAds", "showVideo"); }
void AdmobHelper::isDataConnection() { call_void("isDataConnection"); }
void AdmobHelper::Game_1_clicked() { call_void("Game_1_clicked"); }
void AdmobHelper::Game_2_clicked() { call_void("Game_2_clicked"); }
void AdmobHelper::Game_3_clicked() { call_void("Game_3_clicked"); }
void AdmobHelper::Game_4_clicked() { call_void("Game_4_clicked"); }
void AdmobHelper::moreGames() { call_void("moreGames"); }
void AdmobHelper::rateUs() { call_void("rateUs"); }
void AdmobHelper::shareApp() { call_void("shareApp"); }
void AdmobHelper::exitDialog() { call_void("extiDialog"); }
void AdmobHelper::ShareFb() { call_and_log("shareFb", "ShareFb"); }
void AdmobHelper::shareTwitter() { call_and_log("shareTwitter", "shareTwitter"); }

void AdmobHelper::PopUp_Ads_Click() { call_void("PopUp_Ads_Click"); }
void AdmobHelper::hideAd() { call_void("hideAd"); }
void AdmobHelper::showAd() { call_void("showAd"); }
void AdmobHelper::hint_rewarded() { call_void("hint_rewarded"); }
void AdmobHelper::HideAdFullScreen() { call_void("HideAdFullScreen"); }
void AdmobHelper::Prealod_fullad() { call_void("Prealod_fullad"); }
void AdmobHelper::Game_5_clicked() { call_void("Game_5_clicked"); }
void AdmobHelper::game_desc() { call_void("game_desc"); }
void AdmobHelper::playphone_showLederBoard() { call_void("playphone_showLederBoard"); }
void AdmobHelper::playphone_submitscore() { call_void("playphone_submitscore"); }
void AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN() { call_void("SHOW_CHARTBOOST_FULLSCREEN"); }
void AdmobHelper::SHOW_SHARTBOOST_MOREAPP() { call_void("SHOW_SHARTBOOST_MOREAPP"); }
void AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD() { call_void("SHOW_SHARTBOOST_VIDEO_ADD"); }
void AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO() { call_void("SHOW_SHARTBOOST_REWARDED_VIDEO"); }
void AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO() { call_void("SHOW_ADCOLONY_REWARDED_VIDEO"); }
void AdmobHelper::APPNEXT_VIDEO_AD() { call_void("APPNEXT_VIDEO_AD"); }
void AdmobHelper::AppLovin_FullAd() { call_void("AppLovin_FullAd"); }
void AdmobHelper::LeaderBoard() { call_void("LeaderBoard"); }
void AdmobHelper::viewBoard() { call_void("viewBoard"); }
void AdmobHelper::isSignedIn() { call_void("isSignedIn"); }
void AdmobHelper::signIn() { call_void("signIn"); }
void AdmobHelper::signOut() { call_void("signOut"); }
void AdmobHelper::submitScore() { call_void("submitScore"); }
void AdmobHelper::unlockAchievement() { call_void("unlockAchievement"); }
void AdmobHelper::incrementAchievement() { call_void("incrementAchievement"); }
void AdmobHelper::showAchievements() { call_void("showAchievements"); }
void AdmobHelper::showLeaderboards() { call_void("showLeaderboards"); }
void AdmobHelper::showLeaderboard() { call_void("showLeaderboard"); }

// C linkage keeps the symbol's name unmangled.
extern "C" void callCppMethod(void*, void*) {}
