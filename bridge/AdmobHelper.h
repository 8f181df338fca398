#pragma once

// The name of the host activity's class, a setting of the build.
extern const char* const AppActivityClassName;
// The vertical scale the host last reported (getScale_View); 1 until then.
extern float scale_view;

// The bridge to the host activity: each static calls one static method of the
// host by name and signature. Only getScale_View brings a value back.
class AdmobHelper {
 public:
  static void getScale_View();
  static void showAdFullScreen();
  static void showVideo();
  static void isDataConnection();
  static void Game_1_clicked();
  static void Game_2_clicked();
  static void Game_3_clicked();
  static void Game_4_clicked();
  static void moreGames();
  static void rateUs();
  static void shareApp();
  static void exitDialog();
  static void ShareFb();
  static void shareTwitter();

  // Host features that no screen uses.
  static void PopUp_Ads_Click();
  static void hideAd();
  static void showAd();
  static void hint_rewarded();
  static void HideAdFullScreen();
  static void Prealod_fullad();
  static void Game_5_clicked();
  static void game_desc();
  static void playphone_showLederBoard();
  static void playphone_submitscore();
  static void SHOW_CHARTBOOST_FULLSCREEN();
  static void SHOW_SHARTBOOST_MOREAPP();
  static void SHOW_SHARTBOOST_VIDEO_ADD();
  static void SHOW_SHARTBOOST_REWARDED_VIDEO();
  static void SHOW_ADCOLONY_REWARDED_VIDEO();
  static void APPNEXT_VIDEO_AD();
  static void AppLovin_FullAd();
  static void LeaderBoard();
  static void viewBoard();
  static void isSignedIn();
  static void signIn();
  static void signOut();
  static void submitScore();
  static void unlockAchievement();
  static void incrementAchievement();
  static void showAchievements();
  static void showLeaderboards();
  static void showLeaderboard();
};

// The host activity's native callback; a call from the host has no effect.
extern "C" void callCppMethod(void* env, void* caller);
