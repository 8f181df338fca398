/*
 * Starts matches with chosen random values, player counts and stored names, and checks the scene
 * they build before anyone rolls. Expected positions come either from the layout tables, which
 * other tests pin, or from literal numbers. Whatever set-up reads, such as names, the touch gate
 * or the view scale, has to be in place before start() is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/store.h"
#include "tests/snake_ladder/match_fixture.h"

namespace {

using snake_ladder_test::MatchTest;

class SnakeLadderSetUp : public MatchTest {};

TEST_F(SnakeLadderSetUp, BoardAndLayoutComeFromTwoRandomValues) {
  struct Case {
    std::uint32_t board, layout;
    const char* picture;
    int layout_number;
  };
  // The board is the low three bits plus 1 and the layout is the value modulo 5 plus 1: 0xFFFFFFF9
  // gives 1 + 1 = 2, and 13 gives 3 + 1 = 4. 0xFFFFFFFF must be taken as unsigned, where the
  // remainder is 0 and the layout 1; as a signed -1 it would give 0.
  const Case cases[] = {{0, 0, "SnakeLadderBoard_1.png", 1},
                        {7, 4, "SnakeLadderBoard_8.png", 5},
                        {0xFFFFFFF9u, 13, "SnakeLadderBoard_2.png", 4},
                        {0x12345673u, 0xFFFFFFFFu, "SnakeLadderBoard_4.png", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    SnakeLadder* m = start(2, false, c.board, c.layout);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->board_sprite->picture(), c.picture);
    EXPECT_EQ(log_.lines().back(), "Rand_playArea=" + std::to_string(c.layout_number));
    const auto& l = snake_ladder::layout(c.layout_number);
    // The match's own arrays start at 1 and the layout's at 0, hence the k - 1.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(m->snake_head[k], l.snakes[k - 1].from);
      EXPECT_EQ(m->snake_tail[k], l.snakes[k - 1].to);
      EXPECT_EQ(m->ladder_foot[k], l.ladders[k - 1].from);
      EXPECT_EQ(m->ladder_top[k], l.ladders[k - 1].to);
      EXPECT_EQ(m->image_SNAKE[k]->position(), l.snake_pictures[k - 1].centre);
      // A mirrored picture is drawn with a negative x scale, which leaves its centre in place.
      EXPECT_EQ(m->image_SNAKE[k]->scale_x(), l.snake_pictures[k - 1].mirrored ? -1 : 1);
      EXPECT_EQ(m->image_LADDER[k]->scale_x(), l.ladder_pictures[k - 1].mirrored ? -1 : 1);
      EXPECT_EQ(m->image_LADDER[k]->local_z(), 11);
    }
  }
}

TEST_F(SnakeLadderSetUp, SquaresAreInvisibleMarkersOnTheirCentres) {
  SnakeLadder* m = start(4, false, 0, 0);
  for (int n = 1; n <= 100; ++n) {
    ASSERT_TRUE(m->square_marker[n]);
    EXPECT_EQ(m->square_marker[n]->position(), snake_ladder::square_centre(n, {1, 1}));
    EXPECT_FALSE(m->square_marker[n]->visible());
  }
}

TEST_F(SnakeLadderSetUp, TwoPlayersAgainstTheComputer) {
  store_.set_string("PLAYER_1_NAME", "Ann");
  // An empty stored name must stay empty and not turn into a default.
  store_.set_string("PLAYER_2_NAME", "");
  SnakeLadder* m = start(2, true, 0, 0);
  EXPECT_FALSE(m->token_sprite[3] || m->dice[3] || m->turn_panel[3] || m->name_label[3]);
  EXPECT_EQ(m->name_label[1]->text(), "Ann");
  EXPECT_EQ(m->name_label[1]->position(), (engine::Vec2{130, 43}));
  EXPECT_EQ(m->name_label[2]->text(), "");
  EXPECT_EQ(m->name_label[2]->position(), (engine::Vec2{130, 978}));
  // Flipping both axes turns the name by half a turn, so it reads correctly from the top of the
  // screen.
  EXPECT_EQ(m->name_label[2]->scale_x(), -1);
  EXPECT_EQ(m->name_label[2]->scale_y(), -1);
  EXPECT_EQ(m->dice[2]->opacity(), 150);
  EXPECT_EQ(m->dice[1]->opacity(), 255);
  EXPECT_EQ(m->dice[1]->scale_x(), 1);
  // Waiting seats keep their dice and panel in the scene, shrunk to nothing; only the seat whose
  // turn it is shows them at full scale.
  EXPECT_EQ(m->dice[2]->scale_x(), 0);
  EXPECT_EQ(m->turn_panel[1]->scale_x(), 1);
  EXPECT_EQ(m->turn_panel[2]->scale_x(), 0);
  EXPECT_EQ(m->token_sprite[1]->position(), (engine::Vec2{19, 188}));
  EXPECT_EQ(m->token_sprite[2]->position(), (engine::Vec2{20, 222}));
  EXPECT_EQ(m->token_sprite[1]->local_z(), 21);
  EXPECT_EQ(m->token_sprite[2]->local_z(), 20);
}

TEST_F(SnakeLadderSetUp, FourSeatsAroundTheBoard) {
  SnakeLadder* m = start(4, false, 0, 0);
  EXPECT_EQ(m->token_sprite[3]->local_z(), 21);
  EXPECT_EQ(m->token_sprite[4]->position(), (engine::Vec2{43, 228}));
  EXPECT_EQ(m->dice[3]->position(), (engine::Vec2{645, 923}));
  // No computer plays here, so the dice stay fully opaque.
  EXPECT_EQ(m->dice[4]->opacity(), 255);
  EXPECT_EQ(m->turn_panel[4]->anchor_point(), (engine::Vec2{0.8f, 1}));
  EXPECT_EQ(m->turn_panel[2]->anchor_point(), (engine::Vec2{0.3f, 0}));
  EXPECT_EQ(m->name_label[3]->position(), (engine::Vec2{645, 978}));
  EXPECT_EQ(m->name_label[4]->position(), (engine::Vec2{646, 43}));
  EXPECT_FLOAT_EQ(m->home_button->scale_x(), 0.7f);
  EXPECT_EQ(m->current_player, 0);
}

TEST_F(SnakeLadderSetUp, OnlyTwoToFourPlayersMakeAMatch) {
  // For a refused count, start() finds no SnakeLadder in the running scene and returns null. These
  // counts come first, while no earlier match exists that could be found instead.
  for (int players : {0, 1, 5}) EXPECT_FALSE(start(players, false, 0, 0)) << players;
  for (int players : {2, 3, 4}) EXPECT_TRUE(start(players, false, 0, 0)) << players;
}

// The match arrives through a transition, which owns the gate.
TEST_F(SnakeLadderSetUp, LeavesTheTouchGateAlone) {
  // Stands in for a transition that has closed the gate; set-up and the first half second must not
  // open it.
  engine_->events().set_enabled(false);
  start(2, false, 0, 0);
  run_until(0.5);
  EXPECT_FALSE(gate_on());
}

TEST_F(SnakeLadderSetUp, SqueezesAtOnceWhenTheScaleIsKnown) {
  // Set after the fixture has reset the globals and before the match is built, so the scale is
  // already known at set-up. Only the height is squeezed.
  scale_view = 0.9f;
  SnakeLadder* m = start(2, false, 0, 0);
  run_until(0.1);
  EXPECT_EQ(m->scale_x(), 1);
  EXPECT_FLOAT_EQ(m->scale_y(), 0.9f);
}

}  // namespace
