/*
 * Ends a match: LadderTouch calls LEVEL_COMPLETE once a token touches the last square, which halts
 * the turn engine and puts a popup over the board. The popup layer must exist first, because the
 * background, panel, title, winner's token and buttons are added to it and grow with it. The two
 * buttons lead to the chooser or to a new match.
 */
#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "screens/node_builders.h"
#include "snake_ladder/SnakeLadder.h"
#include "snake_ladder/Snake_LevelScreen.h"

using namespace engine::act;
using engine::Vec2;

namespace {

constexpr Vec2 kPopupCentre{384, 512};
constexpr Vec2 kTitle{384, 600};
constexpr float kWinnerX = 384;
constexpr float kWinnerY = 450;
constexpr float kWinnerScale = 2;
constexpr Vec2 kLevelButton{230, 412};
constexpr Vec2 kReplayButton{538, 412};
constexpr float kGrowTime = 1.0f;
constexpr int kPopupZ = 100;

}  // namespace

void SnakeLadder::LEVEL_COMPLETE(float) {
  // After a win nobody rolls and no turn passes; the pending TouchOn of the
  // last step stays, so the popup's buttons answer.
  unschedule(&SnakeLadder::LadderTouch);
  // A pending isIntersect would grow the next player's dice and could start the computer's throw
  // behind the popup.
  unschedule(&SnakeLadder::isIntersect);
  unschedule(&SnakeLadder::DiceAnim);
  unschedule(&SnakeLadder::computerEnableDice);
  for (int i = 1; i <= MAX_PLAYER; ++i) {
    if (token_sprite[i]) token_sprite[i]->stop_all_actions();
    if (dice[i]) dice[i]->stop_all_actions();
  }
  add_popup_layer();
  popup_bg_item =
      add_popup_button("black_bg.png", kPopupCentre, &popup_bg_menu, &SnakeLadder::Popup_BG_clicked);
  popup_panel_item = add_popup_button("Level_complete_popup.png", kPopupCentre, &popup_panel_menu,
                                      &SnakeLadder::Popup_BG_clicked);
  if (auto title = engine::Sprite::create("Level-sompleted.png")) {
    title->set_position(kTitle.x * f.x, kTitle.y * f.y);
    complete_title = title.get();
    popup_layer->add_child(std::move(title));
  }
  add_winner_token();
  popup_level_item =
      add_popup_button("Setting_Menu.png", kLevelButton, &popup_level_menu, &SnakeLadder::Level_clicked);
  popup_replay_item =
      add_popup_button("Setting_Retry.png", kReplayButton, &popup_replay_menu, &SnakeLadder::Replay_clicked);
}

// Growing the layer from 0 to avg makes its children appear together, so they need no growth of
// their own. popup_layer is stored before the move, while the shared pointer still holds the
// layer.
void SnakeLadder::add_popup_layer() {
  auto layer =
      std::make_shared<engine::ColorLayer>(engine::Color4{0, 0, 0, 0}, engine::Size{768 * f.x, 1024 * f.y});
  layer->set_position(0, 0);
  layer->set_scale(0);
  layer->run_action(sequence({delay(0), bounce_out(scale_to(kGrowTime, avg))}));
  popup_layer = layer.get();
  add_child(std::move(layer), kPopupZ);
}

// Gives back two nodes, the item as the result and its menu through the pointer, which must not be
// null. The item can be null, so its scale is set only after a test. The lambda binds the member
// callback to this match.
engine::MenuItem* SnakeLadder::add_popup_button(const char* picture, Vec2 at, engine::Menu** menu,
                                                void (SnakeLadder::*callback)(engine::MenuItem*)) {
  auto button = screens::add_button(*popup_layer, picture, {at.x * f.x, at.y * f.y}, 0, engine::kNoTag,
                                  [this, callback](engine::MenuItem* sender) { (this->*callback)(sender); });
  if (button.item) button.item->set_scale(avg);
  *menu = button.menu;
  return button.item;
}

// The winner is found by exact position, which works because the jump in Step ends on the marker's
// own position. The first match is taken; if there is none, or the picture cannot be made,
// winner_token stays null and the popup goes without it.
void SnakeLadder::add_winner_token() {
  if (!square_marker[kLastSquare]) return;
  for (int i = 1; i <= MAX_PLAYER; ++i) {
    if (!token_sprite[i] || token_sprite[i]->position() != square_marker[kLastSquare]->position()) continue;
    auto token = engine::Sprite::create("cookery_" + std::to_string(i) + ".png");
    if (!token) return;
    token->set_position(kWinnerX, kWinnerY * f.y);
    token->set_scale(0);
    token->run_action(bounce_in_out(scale_to(kGrowTime, kWinnerScale)));
    winner_token = token.get();
    popup_layer->add_child(std::move(token));
    return;
  }
}

// A tap on the dark background or the panel does nothing; only the two buttons lead on.
void SnakeLadder::Popup_BG_clicked(engine::MenuItem*) {}

void SnakeLadder::Level_clicked(engine::MenuItem*) {
  TapSound();
  TapEffect(popup_level_item);
  screens::fade_to(Snake_LevelScreen::scene());
}

// The new scene draws another board and layout, while MAX_PLAYER and IsComputerEnable keep their
// values, so the same kind of match is played again.
void SnakeLadder::Replay_clicked(engine::MenuItem*) {
  TapSound();
  TapEffect(popup_replay_item);
  screens::fade_to(SnakeLadder::scene());
}
