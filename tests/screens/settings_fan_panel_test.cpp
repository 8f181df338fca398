/*
 * Steps the two settings panels, Baby_setting_panel and Setting_Playarea, frame by frame on the
 * fixture's scene and checks how their five buttons fan out, lock, pulse and act. Two ways of
 * pressing matter here: tap sends a touch that a locked menu ignores, while press calls the panel
 * directly and gets through even then. The panels depend on process-wide globals for direction and
 * sound, which the fixture resets before each test. Positions belong to the menu around a button,
 * and the press pulse to the button itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/globals.h"
#include "menus/Baby_setting_panel.h"
#include "jigsaw/Setting_Playarea.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Vec2;

// Resting place of all five menus within the panel; with the panel at the origin it is also the
// place to tap button 1.
constexpr Vec2 kSpot{100, 100};
// Relative moves add up frame by frame; allow for the float sums.
constexpr float kNear = 0.01f;

class FanPanelTest : public EngineTest {
 protected:
  // Runs before any panel exists, because a panel reads the sound state while it is being set up.
  FanPanelTest() { app::reset_globals(); }

  template <class Panel>
  Panel* add_panel(Vec2 at = {0, 0}) {
    auto panel = Panel::create();
    EXPECT_TRUE(panel);
    // The raw pointer is taken before ownership moves to the scene; it stays usable until the
    // panel is removed from its parent.
    Panel* kept = panel.get();
    panel->set_position(at);
    scene_->add_child(std::move(panel), 100);
    return kept;
  }
  // Sixty frames make a second. Rounding keeps a product that falls just under a whole number from
  // losing a frame.
  void run_for(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
  static engine::Node* menu_of(SettingsFanPanel* panel, int tag) { return panel->button(tag)->parent(); }
  // Bypasses the menu and therefore its lock, as a press from outside the panel does.
  static void press(SettingsFanPanel* panel, int tag) { panel->panel_clicked(panel->button(tag)); }
  long taps() const { return std::count(audio_.effects().begin(), audio_.effects().end(), "Tap.mp3"); }
  void expect_all_on_spot(SettingsFanPanel* panel) {
    for (int i = 1; i <= 5; ++i) {
      Vec2 at = menu_of(panel, i)->position();
      EXPECT_NEAR(at.x, kSpot.x, kNear) << "button " << i;
      EXPECT_NEAR(at.y, kSpot.y, kNear) << "button " << i;
    }
  }
};

// Covers the four directions and two values, 0 and 7, that name none. Those leave the buttons on
// the spot, yet the panel still switches between open and closed.
TEST_F(FanPanelTest, FansOutInEachDirectionAndAlwaysGathersBackOnTheSpot) {
  struct Case {
    int direction;
    Vec2 unit;
  };
  const Case cases[] = {{1, {0, -1}}, {2, {0, 1}}, {3, {1, 0}}, {4, {-1, 0}}, {0, {0, 0}}, {7, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    auto* panel = add_panel<Setting_Playarea>();
    // Set after the panel is made, since making a Setting_Playarea itself sets the mode to 3.
    setting_panel_open_mode = c.direction;

    press(panel, 1);
    run_for(1.5);
    EXPECT_TRUE(panel->fan_open());
    for (int i = 1; i <= 5; ++i) {
      Vec2 at = menu_of(panel, i)->position();
      // Button i travels i - 1 steps of 100: in direction 3, button 5 ends at 100 + 400 = 500, and
      // button 1 stays where it is.
      EXPECT_NEAR(at.x, kSpot.x + c.unit.x * 100 * (i - 1), kNear) << "button " << i;
      EXPECT_NEAR(at.y, kSpot.y + c.unit.y * 100 * (i - 1), kNear) << "button " << i;
    }
    press(panel, 1);
    run_for(1.5);
    EXPECT_FALSE(panel->fan_open());
    expect_all_on_spot(panel);

    // Closing one second after opening, while buttons 4 and 5 still move.
    press(panel, 1);
    run_for(1.0);
    press(panel, 1);
    run_for(2.0);
    EXPECT_FALSE(panel->fan_open());
    expect_all_on_spot(panel);
    panel->remove_from_parent();
  }
}

TEST_F(FanPanelTest, ButtonsSettleOneAfterAnotherEachOvershootingFirst) {
  // The mode is left at 0 here, and this class fans out to the right all the same; the distances
  // below rely on that.
  auto* panel = add_panel<Baby_setting_panel>();
  press(panel, 1);
  // Index 0 is unused, so the arrays can be addressed by button number.
  float farthest[6] = {};
  double settled[6] = {};
  for (int frame = 1; frame <= 100; ++frame) {
    frames(1);
    for (int i = 1; i <= 5; ++i) {
      float x = menu_of(panel, i)->position().x;
      farthest[i] = std::max(farthest[i], x);
      // An overshooting button passes its target before it settles. Leaving the target clears the
      // time again, so what remains is the first frame of the final rest.
      bool at_rest = std::fabs(x - (kSpot.x + 100 * (i - 1))) < kNear;
      if (!at_rest)
        settled[i] = 0;
      else if (settled[i] == 0)
        settled[i] = frame / 60.0;
    }
  }
  EXPECT_FLOAT_EQ(farthest[1], kSpot.x);
  for (int i = 2; i <= 5; ++i) {
    // Each button rests 0.2 s after the one before it: button 2 at 0.7 s and button 5 at 1.3 s,
    // give or take a frame and a half.
    EXPECT_NEAR(settled[i], 0.5 + 0.2 * (i - 1), 1.5 / 60) << "button " << i;
    EXPECT_GT(farthest[i], kSpot.x + 100 * (i - 1) + 1) << "button " << i;
  }
}

TEST_F(FanPanelTest, NoButtonAnswersForOneSecondAfterAnyPress) {
  auto* panel = add_panel<Baby_setting_panel>();
  Vec2 settings_button = kSpot;  // button 1 never moves
  tap(settings_button);
  ASSERT_TRUE(panel->fan_open());
  ASSERT_EQ(taps(), 1);

  run_for(0.9);
  // Still inside the second that the first tap began: neither the fan nor the sound count may
  // change.
  tap(settings_button);
  EXPECT_TRUE(panel->fan_open());
  EXPECT_EQ(taps(), 1);

  run_for(0.1);
  tap(settings_button);
  EXPECT_FALSE(panel->fan_open());
  EXPECT_EQ(taps(), 2);

  // A press from outside locks too, and every press starts the second afresh.
  run_for(1.1);
  press(panel, 1);
  run_for(0.6);
  press(panel, 1);
  run_for(0.7);
  // The second press came 0.6 s after the first and 0.7 s before this tap. Counted from the first
  // press, 1.3 s have passed and the tap would be answered; the count staying at 4 shows that the
  // lock runs from the latest press.
  tap(settings_button);
  EXPECT_EQ(taps(), 4);
  run_for(0.3);
  tap(settings_button);
  EXPECT_EQ(taps(), 5);
}

TEST_F(FanPanelTest, OffScreenPanelPressedFromOutsideTapsLocksAndOpens) {
  // So far to the right that no touch can reach it, which leaves the direct call as the way to
  // open it.
  auto* panel = add_panel<Setting_Playarea>({999990, 870});
  press(panel, 1);
  EXPECT_EQ(taps(), 1);
  EXPECT_TRUE(panel->fan_open());
  // The lock is the menus' enabled flag, cleared on all five at once and not just on the pressed
  // one.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(static_cast<engine::Menu*>(menu_of(panel, i))->enabled());
  run_for(1.0);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(static_cast<engine::Menu*>(menu_of(panel, i))->enabled());
}

TEST_F(FanPanelTest, SetUpStacksTheButtonsWithTheClassPicturesAndTheSoundState) {
  auto* baby = add_panel<Baby_setting_panel>();
  EXPECT_EQ(setting_panel_open_mode, 0);
  auto* play = add_panel<Setting_Playarea>();
  EXPECT_EQ(setting_panel_open_mode, 3);
  // Indexed by button number. Entry 2 is null because that picture differs between the classes and
  // is checked separately at the end.
  const char* common[] = {nullptr,
                          "Setting_Setting.png",
                          nullptr,
                          "Setting_Sound-On.png",
                          "Setting_More.png",
                          "Setting_Share.png"};
  for (auto* panel : {static_cast<SettingsFanPanel*>(baby), static_cast<SettingsFanPanel*>(play)}) {
    for (int i = 1; i <= 5; ++i) {
      if (common[i]) {
        EXPECT_EQ(panel->button(i)->normal_picture(), common[i]);
      }
      EXPECT_EQ(menu_of(panel, i)->position(), kSpot);
      EXPECT_EQ(panel->button(i)->tag(), i);
    }
    // Button 1 was made last and lies on top of the stack.
    EXPECT_EQ(panel->children().back().get(), menu_of(panel, 1));
  }
  EXPECT_EQ(baby->button(2)->normal_picture(), "Setting_Rate-Us.png");
  EXPECT_EQ(play->button(2)->normal_picture(), "Setting_Menu.png");
}

TEST_F(FanPanelTest, SoundSwitchSetsVolumesAndPicturesAndNewPanelsApplyIt) {
  // Music is left paused on purpose: setting up the panel is expected to resume it and apply the
  // volumes.
  audio_.play_music("mainmenu.mp3", true);
  audio_.pause_music();
  auto* panel = add_panel<Baby_setting_panel>();
  EXPECT_FALSE(audio_.music_paused());
  EXPECT_FLOAT_EQ(audio_.music_volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio_.effects_volume(), 1.0f);

  press(panel, 3);
  EXPECT_FALSE(is_music_on);
  EXPECT_FLOAT_EQ(audio_.music_volume(), 0);
  EXPECT_FLOAT_EQ(audio_.effects_volume(), 0);
  // Switching off silences the music by volume and lets it play on, so nothing has to be restarted
  // later.
  EXPECT_TRUE(audio_.music_playing() && !audio_.music_paused());
  EXPECT_EQ(panel->button(3)->normal_picture(), "Setting_Sound-Off.png");
  EXPECT_EQ(panel->button(3)->pressed_picture(), "Setting_Sound-Off.png");
  EXPECT_EQ(taps(), 1);

  // A panel made while the sound is off has to pick that up from is_music_on, in its picture as
  // well as in the volumes.
  auto* silent = add_panel<Setting_Playarea>();
  EXPECT_EQ(silent->button(3)->normal_picture(), "Setting_Sound-Off.png");
  EXPECT_FLOAT_EQ(audio_.music_volume(), 0);
  EXPECT_FLOAT_EQ(audio_.effects_volume(), 0);

  run_for(1.0);
  press(panel, 3);
  EXPECT_TRUE(is_music_on);
  EXPECT_FLOAT_EQ(audio_.music_volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio_.effects_volume(), 1.0f);
  EXPECT_EQ(panel->button(3)->normal_picture(), "Setting_Sound-On.png");
  EXPECT_EQ(panel->button(3)->pressed_picture(), "Setting_Sound-On.png");
  // The press's tap, then the confirming one at full volume.
  EXPECT_EQ(taps(), 3);
  EXPECT_FLOAT_EQ(audio_.effects_volume(), 1.0f);
}

// One press on a newly made panel and everything it should cause: log lines, host calls, tap
// sounds and the pulse.
struct PressCase {
  const char* panel;
  int button;
  std::vector<std::string> logs;
  std::vector<std::string> host_calls;
  long taps;
  // (seconds after the press, scale of the pressed button)
  std::vector<std::pair<double, float>> pulse;
};

// Serves as both the printed value and the test name, so it keeps to letters, digits and
// underscores, as in Baby_setting_panel_button_2.
std::string name_of(const PressCase& c) {
  return std::string(c.panel) + "_button_" + std::to_string(c.button);
}
void PrintTo(const PressCase& c, std::ostream* os) { *os << name_of(c); }

// FanPanelTest is already a test fixture, so the parameter comes in through WithParamInterface and
// not through a second fixture base.
class FanPanelPressTest : public FanPanelTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FanPanelPressTest, EachButtonPulsesAndActsAsItsClassSays) {
  const PressCase& c = GetParam();
  SettingsFanPanel* panel = std::string(c.panel) == "Baby_setting_panel"
                                ? static_cast<SettingsFanPanel*>(add_panel<Baby_setting_panel>())
                                : static_cast<SettingsFanPanel*>(add_panel<Setting_Playarea>());
  press(panel, c.button);
  // Checked before any frame has run: the log, the host call and the sounds have to happen within
  // the press itself.
  EXPECT_EQ(log_.lines(), c.logs);
  EXPECT_EQ(host_.calls(), c.host_calls);
  EXPECT_EQ(taps(), c.taps);
  double now = 0;
  for (auto [at, scale] : c.pulse) {
    // The times count from the press, so just the difference is run: for 0.3, 0.6 and 0.8 s that
    // is 18, 18 and 12 frames.
    run_for(at - now);
    now = at;
    EXPECT_NEAR(panel->button(c.button)->scale_x(), scale, 0.03) << "at " << at << " s";
    EXPECT_FLOAT_EQ(menu_of(panel, c.button)->scale_x(), 1.0f);
  }
  // None of the buttons 2 to 5 opens the fan; that is left to button 1.
  EXPECT_FALSE(panel->fan_open());
}

// Shrinks to half size, swells past full size and settles; kLight and kShare go back to full size
// without the swell.
const std::vector<std::pair<double, float>> kDeep = {{0.3, 0.5f}, {0.6, 1.2f}, {0.8, 1.0f}};
const std::vector<std::pair<double, float>> kLight = {{0.2, 0.9f}, {0.4, 1.0f}};
const std::vector<std::pair<double, float>> kShare = {{0.2, 0.5f}, {0.4, 1.0f}};

// The same button can differ by class: button 5 logs nothing and taps twice on Baby_setting_panel,
// but logs a line and taps once on Setting_Playarea.
INSTANTIATE_TEST_SUITE_P(
    BothPanels, FanPanelPressTest,
    ::testing::Values(
        PressCase{"Baby_setting_panel", 2, {"RATE US"}, {"rateUs"}, 1, kDeep},
        PressCase{"Setting_Playarea", 2, {}, {}, 1, kLight},
        PressCase{"Baby_setting_panel", 3, {}, {}, 1, kDeep},
        PressCase{"Setting_Playarea", 3, {}, {}, 1, kLight},
        PressCase{"Baby_setting_panel", 4, {"More_games"}, {"moreGames"}, 1, kDeep},
        PressCase{
            "Setting_Playarea", 4, {"More_games"}, {"moreGames"}, 1, {{0.3, 0.5f}, {0.6, 1.0f}, {0.8, 1.0f}}},
        PressCase{"Baby_setting_panel", 5, {}, {"shareApp"}, 2, kShare},
        PressCase{"Setting_Playarea", 5, {"SHARE IT"}, {"shareApp"}, 1, kShare}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return name_of(info.param); });

}  // namespace
