/*
 * Lets the players name themselves before a match. init builds a box, token and prompt for each
 * seat, then places them in a second pass. Names travel through the store under
 * app::player_name_key, where the Ludo result popup reads them back, so Next passes nothing to the
 * match. The boxes report to this screen as their delegate, and the tag on a box tells which seat
 * it belongs to.
 */
#include "menus/LevelScreen_NAME.h"

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/scene_registry.h"
#include "app/store.h"
#include "engine/engine.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;

namespace {

// Box of seat i at index i - 1; a match of n seats uses the first n.
constexpr Vec2 kBoxPlaces[] = {{529, 589}, {529, 489}, {529, 389}, {529, 289}};
// Both offsets are scaled by the window's x factor. At factor 1 a box at x 529 has its token at
// 239 and its prompt at 229.
constexpr float kTokenLeftOfBox = 290;
constexpr float kPromptLeftOfBox = 300;
constexpr engine::Size kBoxSize{200, 50};
constexpr std::size_t kNameMaxLength = 15;
// Dark on the pale panel, so the prompts read easily.
constexpr engine::Color3 kPromptInk{70, 35, 125};
// Grey, as a hint is, and dark enough to read on the white box.
constexpr engine::Color3 kPlaceholderInk{110, 110, 110};

struct Match {
  int game_open;
  const char* screen_class;
};
// The hub tile last chosen decides the match; other tiles lead nowhere.
constexpr Match kMatches[] = {{1, "Ludo"}, {3, "SnakeLadder"}};

// Seat 3 becomes "Player 3".
std::string default_name(int seat) { return "Player " + std::to_string(seat); }

}  // namespace

bool LevelScreen_NAME::init() {
  set_anchor_point({0.5f, 1.0f});
  engine::log("1");
  Enable_Keyback();
  listen_to_touches();

  // Must be set before add_seat runs, which uses it to place the tokens at first.
  visible_size = engine::Engine::current().director().visible_size();
  engine::log("2");
  Vec2 centre{visible_size.width / 2, visible_size.height / 2};
  bg_sprite = screens::add_sprite(*this, "level_screen_BG.png", centre);
  engine::log("3");
  engine::log("4");
  home_button = screens::add_sprite(*this, "Home_Btn.png", {60, 964});
  engine::log("5");
  color_box_sprite = screens::add_sprite(*this, "color_box.png", centre);

  for (int seat = 1; seat <= seats(); ++seat) add_seat(seat);
  // Needs every box to exist already, since place_seat uses name_box without a null check.
  for (int seat = 1; seat <= seats(); ++seat) place_seat(seat);

  screens::Button next = screens::add_button(*this, "Next-Button.png", {384, 125}, 100, 1,
                                             [this](engine::MenuItem* sender) { next_clicked(sender); });
  next_item = next.item;
  next_menu = next.menu;
  engine::log("3.8");
  screens::Button previous =
      screens::add_button(*this, "Previous-Button.png", {-70, 120}, 100, 2,
                          [this](engine::MenuItem* sender) { previous_clicked(sender); });
  previous_item = previous.item;
  previous_menu = previous.menu;
  if (previous_item) previous_item->set_scale(-1);
  engine::log("6");

  // Entered through a fade, which switches the touch gate on when it ends.
  start_squeeze();
  return true;
}

// Keeps seat numbers inside kBoxPlaces and the five-slot arrays, whatever MAX_PLAYER holds: 6
// gives 4 seats, and -1 gives none.
int LevelScreen_NAME::seats() const { return std::clamp(MAX_PLAYER, 0, kMaxSeats); }

void LevelScreen_NAME::add_seat(int seat) {
  engine::Vec2 f = app::window_factors();
  if (auto label = engine::Label::create("ENTER         NAME", "arial.ttf", 30)) {
    label->set_alignment(engine::TextAlign::left);
    label->set_text_color(kPromptInk);
    label->set_scale(f.x, f.y);
    prompt_label[seat] = label.get();
    add_child(std::move(label), 10);
  }
  token_sprite[seat] = screens::add_sprite(*this, "cookery_" + std::to_string(seat) + ".png",
                                           {visible_size.width / 2, visible_size.height / 2});

  auto box = engine::make<engine::TextBox>(kBoxSize, "player_name_editbox.png");
  // A provisional place; place_seat moves the box to its row.
  box->set_position(400, 600);
  box->set_font("fonts/Marker Felt.ttf", 30);
  box->set_text_color({255, 0, 0});
  box->set_placeholder("Choose Name", kPlaceholderInk);
  box->set_text(default_name(seat));
  box->set_capitalize_words(true);
  box->set_max_length(kNameMaxLength);
  box->set_delegate(this);
  // editing_ended reads the seat back from this tag.
  box->set_tag(seat);
  name_box[seat] = box.get();
  add_child(std::move(box), 5);
  // Stored now because a box that is never edited sends no editing_ended; its seat would otherwise
  // keep the name from an earlier visit.
  app::store_string(app::player_name_key(seat), default_name(seat));
}

void LevelScreen_NAME::place_seat(int seat) {
  float sx = app::window_factors().x;
  // Seats count from 1 and the table from 0, so seat 2 takes index 1, at y 489.
  Vec2 at = kBoxPlaces[seat - 1];
  name_box[seat]->set_position(at);
  if (token_sprite[seat]) token_sprite[seat]->set_position(at.x - kTokenLeftOfBox * sx, at.y);
  if (prompt_label[seat]) prompt_label[seat]->set_position(at.x - kPromptLeftOfBox * sx, at.y);
}

void LevelScreen_NAME::next_clicked(engine::MenuItem*) {
  TapSound();
  if (next_item) next_item->run_action(sequence({scale_to(0.5f, 0.9f), scale_to(0.5f, 1.0f)}));
  // A GameOpen of 3 fades to SnakeLadder. A value outside the table, such as 2, gives the tap
  // sound and the pulse but no new scene.
  for (const Match& m : kMatches)
    if (GameOpen == m.game_open) screens::fade_to(app::scene_of(m.screen_class));
}

void LevelScreen_NAME::previous_clicked(engine::MenuItem*) {}

bool LevelScreen_NAME::on_touch_began(const engine::Touch& touch) {
  touch_point = convert_to_node_space(touch.location);
  if (home_button && home_button->bounding_box().contains(touch_point)) {
    TapSound();
    screens::fade_to_main_menu();
  }
  return true;
}

void LevelScreen_NAME::editing_began(engine::TextBox* box) {
  TapSound();
  engine::log("editBox %p DidBegin !", static_cast<void*>(box));
}

void LevelScreen_NAME::editing_ended(engine::TextBox* box) {
  int seat = box->tag();
  // The range check comes before name_box is indexed. The text is stored as the box returns it,
  // with no default put in for an empty one.
  if (seat >= 1 && seat <= seats()) app::store_string(app::player_name_key(seat), name_box[seat]->text());
  engine::log("editBox %p DidEnd !", static_cast<void*>(box));
}

// Nothing is stored while typing; the name is saved when the edit ends.
void LevelScreen_NAME::text_changed(engine::TextBox*, const std::string&) {}

void LevelScreen_NAME::return_pressed(engine::TextBox* box) {
  engine::log("editBox %p was returned !", static_cast<void*>(box));
}
