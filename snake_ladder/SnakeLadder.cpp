/*
 * Builds one match up to the first throw: a random board picture, a random layout of snakes and
 * ladders, a hidden marker on each square, and a token, dice, panel and name for each player. init
 * fixes the window factors first, because the helpers multiply design coordinates by them, then
 * creates the players and seats them in a second pass. The turn engine works from the arrays
 * filled here: it moves tokens to the markers and finds jumps in the snake and ladder tables.
 */
#include "snake_ladder/SnakeLadder.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/store.h"
#include "engine/engine.h"

using engine::Vec2;
using namespace snake_ladder;

namespace {

constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kHomeButton{384, 950};
constexpr float kHomeButtonScale = 0.7f;
constexpr float kNameOffset = 55;
constexpr float kNameSize = 40;
constexpr unsigned char kComputerDiceOpacity = 150;

// The format must hold exactly one %d. snprintf cuts a name longer than 63 characters short
// instead of overrunning the buffer.
std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

// Ladders lie above snakes, and the tokens, at 20 or 21 from token_z, lie above both. The markers'
// 100 covers nothing, as they are hidden.
constexpr int kBoardZ = 0;
constexpr int kDiceZ = 5;
constexpr int kSnakeZ = 10;
constexpr int kLadderZ = 11;
constexpr int kLabelZ = 10;
constexpr int kHomeButtonZ = 10;
constexpr int kMarkerZ = 100;

}  // namespace

std::uint32_t SnakeLadder::random_value() { return engine::Engine::current().services().random->next_u32(); }

bool SnakeLadder::init() {
  // The seats and per-player arrays are made for two to four players.
  if (MAX_PLAYER < 2 || MAX_PLAYER > kMaxPlayers) return false;
  set_anchor_point({0.5f, 1.0f});
  Enable_Keyback();
  listen_to_touches();
  f = app::window_factors();
  avg = app::mean_factor();

  bg_sprite = add_picture("level_screen_BG.png", {kCentre.x * f.x, kCentre.y * f.y}, kBoardZ);
  add_board();
  add_layout();
  add_squares();
  for (int i = 1; i <= MAX_PLAYER; ++i) add_player(i);
  // Player 1 throws first, so only that dice and panel start at full size; the others stay at
  // scale 0 until pass_turn_to grows them. This must follow add_player, which sets both to 0.
  if (dice[1]) dice[1]->set_scale(1);
  if (turn_panel[1]) turn_panel[1]->set_scale(1);
  for (int i = 1; i <= MAX_PLAYER; ++i) seat_player(i);
  // on_touch_began rolls only a dice of opacity 255, so the dimming also keeps a touch from
  // throwing for the computer.
  if (MAX_PLAYER == 2 && IsComputerEnable && dice[2]) dice[2]->set_opacity(kComputerDiceOpacity);

  if ((home_button =
           add_picture("Setting_Menu.png", {kHomeButton.x * f.x, kHomeButton.y * f.y}, kHomeButtonZ)))
    home_button->set_scale(kHomeButtonScale * avg);
  create_playarea();
  start_squeeze();
  return true;
}

void SnakeLadder::create_playarea() {}

engine::Sprite* SnakeLadder::add_picture(const char* picture, Vec2 at, int z) {
  auto sprite = engine::Sprite::create(picture);
  if (!sprite) return nullptr;
  sprite->set_position(at);
  // The raw pointer is taken before the move, which empties the owning one; from then on the layer
  // owns the sprite.
  engine::Sprite* kept = sprite.get();
  add_child(std::move(sprite), z);
  return kept;
}

void SnakeLadder::add_board() {
  // AND 7 leaves 0 to 7, so the boards run from 1 to 8: a random value of 13 leaves 5 and picks
  // board 6. The layout is drawn separately, so any picture can go with any layout.
  std::string board = numbered("SnakeLadderBoard_%d.png", static_cast<int>(random_value() & 7) + 1);
  board_sprite = add_picture(board.c_str(), {kCentre.x * f.x, kCentre.y * f.y}, kBoardZ);
}

// The pictures get their scale before place runs, because mirroring negates the x scale already
// set: with f.x at 0.9 a mirrored one ends at -0.9. Scaling afterwards would undo the flip. The
// layout's arrays count from 0 and the match's from 1, so the first snake of layout 1 gives
// snake_head[1] = 29 and snake_tail[1] = 8.
void SnakeLadder::add_layout() {
  for (int k = 1; k <= kSnakes; ++k) {
    if ((image_SNAKE[k] = add_picture(numbered("Snake_%d.png", k).c_str(), {}, kSnakeZ)))
      image_SNAKE[k]->set_scale(f.x, f.y);
    if ((image_LADDER[k] = add_picture(numbered("Ladder_%d.png", k).c_str(), {}, kLadderZ)))
      image_LADDER[k]->set_scale(f.x, f.y);
  }
  int number = static_cast<int>(random_value() % kLayouts) + 1;
  engine::log("Rand_playArea=%d", number);
  const Layout& l = layout(number);
  auto place = [this](engine::Sprite* picture, const Placement& p) {
    if (!picture) return;
    // A centred picture flipped about its centre keeps its box.
    if (p.mirrored) picture->set_scale_x(-picture->scale_x());
    picture->set_position(p.centre.x * f.x, p.centre.y * f.y);
  };
  for (int k = 1; k <= kSnakes; ++k) {
    place(image_SNAKE[k], l.snake_pictures[k - 1]);
    snake_head[k] = l.snakes[k - 1].from;
    snake_tail[k] = l.snakes[k - 1].to;
  }
  for (int k = 1; k <= kLadders; ++k) {
    place(image_LADDER[k], l.ladder_pictures[k - 1]);
    ladder_foot[k] = l.ladders[k - 1].from;
    ladder_top[k] = l.ladders[k - 1].to;
  }
}

// The turn engine uses the markers' positions as the places to jump to, and their boxes to test
// where a token stands. Slot 0 stays null.
void SnakeLadder::add_squares() {
  for (int n = 1; n <= kLastSquare; ++n)
    if ((square_marker[n] = add_picture("Dummy_Step.png", square_centre(n, f), kMarkerZ)))
      square_marker[n]->set_visible(false);
}

void SnakeLadder::add_player(int i) {
  token_sprite[i] = add_picture(numbered("cookery_%d.png", i).c_str(), {}, token_z(i, MAX_PLAYER));
  if ((dice[i] = add_picture("dice_1.png", {}, kDiceZ))) dice[i]->set_scale(0);
  // stepup is also the next square to enter, so a waiting token's first step leads to square 1.
  stepup[i] = 1;
  started[i] = false;
  if ((turn_panel[i] = add_picture("PA_Panel_0.png", {}, kBoardZ))) {
    turn_panel[i]->set_scale(0);
    turn_panel[i]->set_anchor_point({0.8f, 1});
  }
  auto label =
      engine::Label::create(app::stored_string(app::player_name_key(i)), "fonts/Marker Felt.ttf", kNameSize);
  label->set_text_color({255, 255, 255});
  name_label[i] = label.get();
  add_child(std::move(label), kLabelZ);
}

// The panel's mirror is a flip of its picture only: the engine flips by a
// negative scale, which would swing an off-centre anchored panel away from
// its dice and be undone by the first scale action, so the panel keeps the
// box the seat table gives it.
void SnakeLadder::seat_player(int i) {
  const Seat& s = seat(i);
  Vec2 dice_at{s.dice_centre.x * f.x, s.dice_centre.y * f.y};
  if (token_sprite[i]) token_sprite[i]->set_position(s.token_start.x * f.x, s.token_start.y * f.y);
  if (dice[i]) dice[i]->set_position(dice_at);
  if (turn_panel[i]) {
    turn_panel[i]->set_anchor_point(s.panel_anchor);
    turn_panel[i]->set_position(s.panel_position.x * f.x, s.panel_position.y * f.y);
  }
  // A negative scale on both axes turns the name by half a turn rather than mirroring it, so it
  // stays readable from the top edge.
  if (s.name_from_top) name_label[i]->set_scale(-f.x, -f.y);
  // With f.y at 1, seat 1's name goes to 98 - 55 = 43, below its dice, and seat 2's to 923 + 55 =
  // 978, above it.
  float offset = (s.name_from_top ? kNameOffset : -kNameOffset) * f.y;
  name_label[i]->set_position(dice_at.x, dice_at.y + offset);
}
