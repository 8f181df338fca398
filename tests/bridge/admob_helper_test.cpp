/*
 * Calls the static bridge functions on a headless host and checks which host method is reached,
 * what is logged and what happens when the host lacks the method. Both the host and the log come
 * from EngineTest and record what they receive.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "bridge/AdmobHelper.h"
#include "tests/engine/engine_fixture.h"

namespace {

class Bridge : public EngineTest {
 protected:
  // scale_view is a global that outlives the fixture, so a scale stored by one test would
  // otherwise reach the next.
  void SetUp() override { app::reset_globals(); }
};

TEST_F(Bridge, EachStaticCallsItsHostMethodAndLogsWhereItShould) {
  struct Case {
    void (*call)();
    // Not always the function's own name: showVideo calls displayVideoAds and exitDialog calls
    // extiDialog.
    const char* method;
    // Null means that the call must log nothing.
    const char* log;
  };
  const Case cases[] = {
      {&AdmobHelper::showAdFullScreen, "showFullAd", "Android full screen called"},
      {&AdmobHelper::showVideo, "displayVideoAds", "showVideo"},
      {&AdmobHelper::isDataConnection, "isDataConnection", nullptr},
      {&AdmobHelper::Game_3_clicked, "Game_3_clicked", nullptr},
      {&AdmobHelper::moreGames, "moreGames", nullptr},
      {&AdmobHelper::rateUs, "rateUs", nullptr},
      {&AdmobHelper::shareApp, "shareApp", nullptr},
      {&AdmobHelper::exitDialog, "extiDialog", nullptr},
      {&AdmobHelper::ShareFb, "shareFb", "ShareFb"},
      {&AdmobHelper::shareTwitter, "shareTwitter", "shareTwitter"},
      {&AdmobHelper::showLeaderboard, "showLeaderboard", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    for (bool present : {true, false}) {
      host_.set_missing(present ? std::set<std::string>{} : std::set<std::string>{c.method});
      // The recordings carry over from case to case, so only their growth is compared.
      std::size_t calls = host_.calls().size(), logs = log_.lines().size();
      c.call();
      EXPECT_EQ(host_.calls().size(), calls + (present ? 1 : 0));
      if (present) {
        EXPECT_EQ(host_.calls().back(), c.method);
      }
      // Lines logged "on every call" come whether or not the host has the method.
      EXPECT_EQ(log_.lines().size(), logs + (c.log ? 1 : 0));
      if (c.log) {
        EXPECT_EQ(log_.lines().back(), c.log);
      }
    }
  }
}

// The first call finds no scale on the host and must leave the 1.0 alone; after set_scale() the
// same call stores 0.9 and logs it with six decimals.
TEST_F(Bridge, ScaleIsStoredAndLoggedOnlyWhenTheHostHasTheMethod) {
  AdmobHelper::getScale_View();
  EXPECT_FLOAT_EQ(scale_view, 1.0f);
  EXPECT_TRUE(log_.lines().empty());
  host_.set_scale(0.9f);
  AdmobHelper::getScale_View();
  EXPECT_FLOAT_EQ(scale_view, 0.9f);
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{"Get Scale Height 0.900000"}));
}

// Null arguments must be accepted without any host call.
TEST_F(Bridge, HostCallbackDoesNothing) {
  callCppMethod(nullptr, nullptr);
  EXPECT_TRUE(host_.calls().empty());
  EXPECT_STRNE(AppActivityClassName, "");
}

}  // namespace
