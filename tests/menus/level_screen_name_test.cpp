/*
 * Checks the screen where players enter their names before a match: the boxes laid out per seat,
 * the names stored, and the ways out. name_screen opens it with a number of seats and a GameOpen
 * value; boxes and stored_name then read the two places a name lives. A typed name is in the box
 * first and reaches the store when the edit ends, so the tests stop the clock between scripted
 * events to tell the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/text_box.h"
#include "tests/flow_helpers.h"
#include "tests/menus/menu_test_helpers.h"

namespace {

using flow::trace_index;
using flow::first_time;
using flow::kFrameSlack;
using flow::times_of;

std::unique_ptr<platform::HeadlessRun> name_screen(int seats, int game_open = 1) {
  platform::HeadlessOptions o;
  o.start_class = "LevelScreen_NAME";
  o.globals = {{"MAX_PLAYER", std::to_string(seats)}, {"GameOpen", std::to_string(game_open)}};
  // Names left over from before: a seat in play must overwrite its own with the default, and a
  // seat out of play must keep it.
  o.put_strings = {{"PLAYER_3_NAME", "Earlier"}, {"PLAYER_4_NAME", "Earlier"}};
  return flow::start(o);
}

std::vector<engine::TextBox*> boxes(platform::HeadlessRun& run) {
  return flow::nodes_of<engine::TextBox>(flow::screen(run));
}

std::string stored_name(platform::HeadlessRun& run, int seat) {
  return run.store().get_string("PLAYER_" + std::to_string(seat) + "_NAME");
}

// Place of the first such trace line among all trace lines.
bool has_line_like(const platform::HeadlessRun& run, const std::string& prefix, const std::string& suffix) {
  for (const auto& l : run.output()) {
    const std::string& t = l.text;
    // The middle of the line may vary but must hold at least one character, hence the strict size
    // test, which also keeps prefix and suffix from overlapping.
    if (!l.trace && t.size() > prefix.size() + suffix.size() && t.rfind(prefix, 0) == 0 &&
        t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0)
      return true;
  }
  return false;
}

TEST(LevelScreenName, OneBoxPerSeatWithItsTokenAndPromptAndTheDefaultsStoredAtOnce) {
  const engine::Vec2 places[] = {{529, 589}, {529, 489}, {529, 389}, {529, 289}};
  for (int seats = 2; seats <= 4; ++seats) {
    SCOPED_TRACE(std::to_string(seats) + " seats");
    auto run = name_screen(seats);
    engine::Node* layer = flow::screen(*run);
    auto all = boxes(*run);
    auto prompts = flow::nodes_of<engine::Label>(layer);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(seats));
    ASSERT_EQ(prompts.size(), static_cast<std::size_t>(seats));
    for (int seat = 1; seat <= 4; ++seat) {
      SCOPED_TRACE("seat " + std::to_string(seat));
      if (seat > seats) {
        EXPECT_EQ(stored_name(*run, seat), "Earlier");
        EXPECT_FALSE(first_time(
            *run, "store PLAYER_" + std::to_string(seat) + "_NAME=Player " + std::to_string(seat), true));
        continue;
      }
      engine::Vec2 at = places[seat - 1];
      engine::TextBox* box = nullptr;
      // The box is looked up by its tag, while prompts[seat - 1] relies on the labels coming back
      // in seat order.
      for (auto* b : all)
        if (b->tag() == seat) box = b;
      ASSERT_TRUE(box);
      EXPECT_EQ(box->position(), at);
      EXPECT_EQ(box->text(), "Player " + std::to_string(seat));
      EXPECT_EQ(stored_name(*run, seat), "Player " + std::to_string(seat));
      auto* token = flow::find_sprite(layer, "cookery_" + std::to_string(seat) + ".png");
      ASSERT_TRUE(token);
      // Token and prompt are placed from the box: for seat 1 at x 529 the token is at 239 and the
      // prompt at 229.
      EXPECT_EQ(token->position(), (engine::Vec2{at.x - 290, at.y}));
      EXPECT_EQ(prompts[seat - 1]->text(), "ENTER         NAME");
      EXPECT_EQ(prompts[seat - 1]->position(), (engine::Vec2{at.x - 300, at.y}));
      // The prompt over the token, the box between them.
      EXPECT_GT(prompts[seat - 1]->local_z(), box->local_z());
      EXPECT_GT(box->local_z(), token->local_z());
    }
  }
}

TEST(LevelScreenName, BoxesLookAndLimitAsTheNameBoxesDo) {
  auto run = name_screen(2);
  for (auto* box : boxes(*run)) {
    EXPECT_EQ(box->content_size(), (engine::Size{200, 50}));
    EXPECT_EQ(box->background_picture(), "player_name_editbox.png");
    EXPECT_EQ(box->text_style().font, "fonts/Marker Felt.ttf");
    EXPECT_EQ(box->text_style().size, 30);
    EXPECT_EQ(box->text_style().color, (engine::Color3{255, 0, 0}));
    EXPECT_EQ(box->placeholder(), "Choose Name");
  }
}

TEST(LevelScreenName, AnEndedEditStoresTheTypedNameAtOnce) {
  auto run = name_screen(3);
  // Tap, text and enter fall half a second apart, so the clock can stop after each one and show
  // which of them begins the edit, changes the box and writes the store.
  run->add_events(flow::script("1 tap 529 489\n1.5 text anna\n2 enter\n"));
  run->run_until(1 + kFrameSlack);
  EXPECT_NEAR(*first_time(*run, "sound Tap.mp3", true), 1.0, kFrameSlack);
  EXPECT_TRUE(has_line_like(*run, "editBox ", " DidBegin !"));
  run->run_until(1.5 + kFrameSlack);
  // What the player typed replaced the whole default, but is not stored yet.
  EXPECT_EQ(boxes(*run)[1]->text(), "Anna");
  EXPECT_EQ(stored_name(*run, 2), "Player 2");
  run->run_until(2 + kFrameSlack);
  EXPECT_TRUE(has_line_like(*run, "editBox ", " was returned !"));
  EXPECT_TRUE(has_line_like(*run, "editBox ", " DidEnd !"));
  EXPECT_NEAR(*first_time(*run, "store PLAYER_2_NAME=Anna", true), 2.0, kFrameSlack);
  EXPECT_EQ(stored_name(*run, 2), "Anna");
  EXPECT_EQ(stored_name(*run, 1), "Player 1");
}

TEST(LevelScreenName, NamesAreCapitalisedCutToFifteenAndATapElsewhereEndsTheEdit) {
  auto run = name_screen(2);
  // No enter here: the tap at (384, 800) ends the edit. "Mary Ann Smith-" is exactly fifteen
  // characters, spaces and hyphen counted, so "jones" is dropped.
  run->add_events(flow::script("1 tap 529 589\n1.5 text mary ann smith-jones\n2 tap 384 800\n"));
  run->run_until(2.5);
  EXPECT_EQ(stored_name(*run, 1), "Mary Ann Smith-");
}

TEST(LevelScreenName, NextStartsTheMatchOfTheHubTileLastChosen) {
  struct Case {
    int game_open;
    const char* scene_line;
  };
  // Values 1 and 3 lead to a match; 2 and 0 have no scene, so the press still sounds but the
  // screen stays.
  for (Case c : {Case{1, "scene Ludo fade 1"}, Case{3, "scene SnakeLadder fade 1"}, Case{2, nullptr},
                 Case{0, nullptr}}) {
    SCOPED_TRACE(c.game_open);
    auto run = name_screen(2, c.game_open);
    engine::MenuItem* next = menu_test::find_item(flow::screen(*run), "Next-Button.png");
    ASSERT_TRUE(next);
    // The item sits in a menu that carries the position, so the place is read from the parent.
    EXPECT_EQ(next->parent()->position(), (engine::Vec2{384, 125}));
    run->add_events(flow::script("1 tap 384 125\n"));
    run->run_until(1.5);
    EXPECT_NEAR(*first_time(*run, "sound Tap.mp3", true), 1.0, kFrameSlack);
    auto scenes = flow::trace_starting(*run, "scene ");
    if (c.scene_line) {
      EXPECT_EQ(scenes, std::vector<std::string>{c.scene_line});
      // The press pulse runs on while the fade runs.
      EXPECT_NEAR(next->scale_x(), 0.9f, 0.02f);
    } else {
      EXPECT_TRUE(scenes.empty());
      EXPECT_EQ(run->engine().director().running_scene()->screen_class(), "LevelScreen_NAME");
    }
  }
}

TEST(LevelScreenName, HomeAndTheBackKeyLeaveForTheMainMenuKeepingTheNames) {
  // Gate switches until the main menu is asked for: the back key closes the
  // gate itself, home leaves that to the fade.
  std::size_t gate_offs[2] = {};
  const char* events[2] = {"tap 60 964", "back"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(events[i]);
    auto run = name_screen(2);
    run->add_events(
        flow::script(std::string("0.5 tap 529 589\n0.8 text zoe\n0.9 enter\n1 ") + events[i] + "\n"));
    run->run_until(1.5);
    EXPECT_EQ(flow::trace_starting(*run, "scene "), std::vector<std::string>{"scene Main_Screen fade 1"});
    auto trace = flow::lines(*run, true);
    // Counting stops at the scene line, so gate switches made by the fade itself stay out. The
    // edit before leaving is the same in both runs, which leaves the back key's own switch as the
    // difference of one.
    gate_offs[i] = static_cast<std::size_t>(std::count(
        trace.begin(), trace.begin() + static_cast<long>(trace_index(*run, "scene Main_Screen fade 1")),
        "gate off"));
    EXPECT_EQ(stored_name(*run, 1), "Zoe");
  }
  EXPECT_EQ(gate_offs[1], gate_offs[0] + 1);
}

// The back key closes the gate while a name is still being typed: what is
// typed and entered during the fade reaches no box and stores nothing.
TEST(LevelScreenName, TypingDuringTheFadeOutStoresNothing) {
  auto run = name_screen(2);
  run->add_events(flow::script("0.5 tap 529 589\n0.8 text zoe\n1 back\n1.2 text xy\n1.3 enter\n"));
  run->run_until(2.5);
  for (const auto& l : run->output())
    if (l.trace && l.text.rfind("store PLAYER_", 0) == 0) {
      // The defaults are stored when the screen opens, before 1.0 s, and pass; a store made from
      // the back key onward would fail.
      EXPECT_LT(l.time, 1.0) << l.text;
    }
  EXPECT_EQ(flow::running(*run), "Main_Screen");
}

TEST(LevelScreenName, ThePreviousButtonDoesNothing) {
  auto run = name_screen(2);
  engine::MenuItem* previous = menu_test::find_item(flow::screen(*run), "Previous-Button.png");
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous->parent()->position(), (engine::Vec2{-70, 120}));
  EXPECT_EQ(previous->scale_x(), -1);
  EXPECT_EQ(previous->scale_y(), -1);
  auto before = flow::lines(*run, true).size();
  // The button stands left of the screen at x = -70, so it is activated directly instead of
  // tapped.
  previous->activate();
  run->step();
  auto after = flow::lines(*run, true);
  // Only the squeeze's poll of the host.
  for (auto i = before; i < after.size(); ++i) EXPECT_EQ(after[i], "host-missing getScaleLevel");
}

}  // namespace
