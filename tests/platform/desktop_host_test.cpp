#include "platform/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "bridge/AdmobHelper.h"

namespace {

// Method names are matched as text, so odd spellings such as extiDialog and Prealod_fullad have to
// stay as they are. A method added to the bridge that takes nothing and returns nothing belongs
// here too.
const char* const kEveryVoidMethod[] = {"showFullAd",
                                        "displayVideoAds",
                                        "isDataConnection",
                                        "Game_1_clicked",
                                        "Game_2_clicked",
                                        "Game_3_clicked",
                                        "Game_4_clicked",
                                        "moreGames",
                                        "rateUs",
                                        "shareApp",
                                        "extiDialog",
                                        "shareFb",
                                        "shareTwitter",
                                        "PopUp_Ads_Click",
                                        "hideAd",
                                        "showAd",
                                        "hint_rewarded",
                                        "HideAdFullScreen",
                                        "Prealod_fullad",
                                        "Game_5_clicked",
                                        "game_desc",
                                        "playphone_showLederBoard",
                                        "playphone_submitscore",
                                        "SHOW_CHARTBOOST_FULLSCREEN",
                                        "SHOW_SHARTBOOST_MOREAPP",
                                        "SHOW_SHARTBOOST_VIDEO_ADD",
                                        "SHOW_SHARTBOOST_REWARDED_VIDEO",
                                        "SHOW_ADCOLONY_REWARDED_VIDEO",
                                        "APPNEXT_VIDEO_AD",
                                        "AppLovin_FullAd",
                                        "LeaderBoard",
                                        "viewBoard",
                                        "isSignedIn",
                                        "signIn",
                                        "signOut",
                                        "submitScore",
                                        "unlockAchievement",
                                        "incrementAchievement",
                                        "showAchievements",
                                        "showLeaderboards",
                                        "showLeaderboard"};

TEST(DesktopHost, EveryBridgeMethodExistsWithItsSignature) {
  std::ostringstream notes;
  // The host writes to a stream that it is handed from outside, so the stream is declared first
  // and outlives it.
  platform::DesktopHost host(1.0f, notes);
  for (const char* name : kEveryVoidMethod) {
    EXPECT_TRUE(host.has_method(AppActivityClassName, name, "()V")) << name;
    // "()V" stands for no arguments and no result, "()F" for no arguments and a float. Asking for
    // the wrong one must fail, which shows that the signature is compared and not just the name.
    EXPECT_FALSE(host.has_method(AppActivityClassName, name, "()F")) << name;
  }
  EXPECT_TRUE(host.has_method(AppActivityClassName, "getScaleLevel", "()F"));
  // The scale getter is the mirror case: it exists as a float method only.
  EXPECT_FALSE(host.has_method(AppActivityClassName, "getScaleLevel", "()V"));
}

TEST(DesktopHost, ScaleIsWhatItWasGiven) {
  std::ostringstream notes;
  EXPECT_EQ(platform::DesktopHost(1.0f, notes).call_float(AppActivityClassName, "getScaleLevel"), 1.0f);
  // Exact comparison is right here, since the float is handed back without any arithmetic on it.
  EXPECT_EQ(platform::DesktopHost(0.9f, notes).call_float(AppActivityClassName, "getScaleLevel"), 0.9f);
}

TEST(DesktopHost, PhoneScreensBecomeOneLineEachAndOtherCallsNone) {
  // Pairs a method with the full text expected in the stream, line end included, so a second note
  // or a changed word fails.
  struct Case {
    const char* method;
    const char* line;
  };
  const Case cases[] = {
      {"showFullAd", "quenmarrow: a phone would show a full-screen ad (showFullAd)\n"},
      {"displayVideoAds", "quenmarrow: a phone would show a video ad (displayVideoAds)\n"},
      {"rateUs", "quenmarrow: a phone would show the app's rating page in the store (rateUs)\n"},
      {"shareFb", "quenmarrow: a phone would show the share sheet of one social network (shareFb)\n"},
      {"Game_3_clicked",
       "quenmarrow: a phone would show the store page of promoted app 3 (Game_3_clicked)\n"},
      {"moreGames", "quenmarrow: a phone would show the store page of the maker's other apps (moreGames)\n"},
      {"isDataConnection", ""},
      {"signIn", ""},
  };
  for (const Case& c : cases) {
    // A new stream and host for each case, so the text compared comes from this one call.
    std::ostringstream notes;
    platform::DesktopHost host(1.0f, notes);
    host.call_void(AppActivityClassName, c.method);
    EXPECT_EQ(notes.str(), c.line) << c.method;
  }
}

TEST(DesktopHost, ExitDialogIsAskedForOnceAndTheCallReturnsAtOnce) {
  std::ostringstream notes;
  platform::DesktopHost host(1.0f, notes);
  // No request is pending on a new host, so the true below can only come from the call.
  EXPECT_FALSE(host.take_exit_request());
  host.call_void(AppActivityClassName, "extiDialog");
  EXPECT_TRUE(host.take_exit_request());
  // Taking the request clears it: one extiDialog call yields true once and false from then on, so
  // a caller that asks repeatedly acts on it a single time.
  EXPECT_FALSE(host.take_exit_request());
  EXPECT_EQ(notes.str(), "");
}

}  // namespace
